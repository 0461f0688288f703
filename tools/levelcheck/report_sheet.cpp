// SVG drawing of the level set: boards on a fixed scale so sizes compare at a glance, and
// curves of tiles, cells, search effort and the guesses a person takes back (W+, with W
// behind it), so the difficulty ramp is visible.
#include "tools/levelcheck/report_sheet.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>

#include "level/puzzle/difficulty_curve.h"
#include "level/puzzle/geometry.h"
#include "level/puzzle/palette.h"

namespace trigon::levelcheck {
namespace {

using puzzle::Cell;

// Builds one SVG document as text: a grid of small boards on top, four charts below. reportSheet
// makes a single pass over the level statistics, drawing each board while collecting one number
// per level for every curve, then passes those lists to the charts. The drawing helpers share
// nothing but the stream they append to, so call order decides what lies on top, as SVG paints
// later shapes over earlier ones. Positions are in pixels from the top left corner, with y growing
// downwards.
constexpr int kColumns = 10;
constexpr double kPanelWidth = 210;
constexpr double kPanelHeight = 130;
constexpr double kScale = 36;  // pixels per world unit
constexpr double kChartHeight = 120;
constexpr double kChartGap = 36;
constexpr double kDifficultyHeight = 220;

// The mask keeps the number to six digits, so the text with its # and closing zero fills the eight
// bytes exactly.
std::string hex(std::uint32_t rgb) {
  char text[8];
  std::snprintf(text, sizeof text, "#%06X", rgb & 0xFFFFFFu);
  return text;
}

// Takes each channel to three fifths and puts it back in place, so an outline keeps the hue of its
// fill. Multiplying before dividing matters in whole numbers, where 3 / 5 alone would be 0. The
// grey 0xD0D0D0 becomes 0x7C7C7C: 208 * 3 / 5 = 124.
std::uint32_t darker(std::uint32_t rgb) {
  const auto scale = [](std::uint32_t channel) { return channel * 3 / 5; };
  return (scale(rgb >> 16 & 0xFF) << 16) | (scale(rgb >> 8 & 0xFF) << 8) | scale(rgb & 0xFF);
}

void drawBoard(std::ostringstream& svg, double left, double top, int levelNo,
               const puzzle::Layout& layout, const puzzle::LevelRecord* record,
               const puzzle::LevelStats& stats) {
  // Which tile covers each cell, from the solution the check found.
  std::map<Cell, int> colourOf;
  // Without a record or a solution the map stays empty and the whole board is drawn grey.
  // Positions in the solution pair with the record's tiles by index, so both must be in the same
  // order and the solution must cover every tile.
  if (record && stats.solution) {
    for (std::size_t t = 0; t < record->tiles.size(); ++t) {
      const Cell reference = (*stats.solution)[t];
      const auto& coord = record->tiles[t].coord;
      for (std::size_t r = 0; r < coord.size(); ++r) {
        for (int c : coord[r]) {
          // A tile's coordinates are relative to its reference cell: the outer index adds to the
          // row, the listed values to the column.
          colourOf[{reference.row + static_cast<int>(r), reference.col + c}] =
              record->tiles[t].color;
        }
      }
    }
  }
  const double halfWidth = geometry::kXOffset * kScale;
  const double height = geometry::kYOffset * kScale;
  const double centreX = left + kPanelWidth / 2;
  const double rows = static_cast<double>(layout.size());
  // Centres the board in the space under a 24 pixel strip kept for the level number, then lifts it
  // by 4. With rows adding up to 60 pixels, the bottom edge is at top + 24 + (106 + 60) / 2 - 4 =
  // top + 103.
  const double bottom = top + 24 + (kPanelHeight - 24 + rows * height) / 2 - 4;
  svg << "<text x='" << left + 6 << "' y='" << top + 16
      << "' font-family='DejaVu Sans' font-size='14' font-weight='bold' fill='#333'>" << levelNo
      << "</text>\n";
  for (std::size_t r = 0; r < layout.size(); ++r) {
    for (int c : layout[r]) {
      const Cell cell{static_cast<int>(r), c};
      // Columns count from the middle of the panel and may be negative. Neighbours are half a
      // triangle's width apart, so upright and inverted triangles interlock.
      const double x = centreX + c * halfWidth;
      // Row 0 is the lowest: higher rows are subtracted because y grows downwards.
      const double base = bottom - r * height;
      const bool upright = puzzle::isUpright(cell);
      const double flat = upright ? base : base - height;
      const double apex = upright ? base - height : base;
      auto found = colourOf.find(cell);
      const std::uint32_t fill =
          found == colourOf.end() ? 0xD0D0D0 : puzzle::tileColour(found->second);
      svg << "<polygon points='" << x - halfWidth << ',' << flat << ' ' << x + halfWidth << ','
          << flat << ' ' << x << ',' << apex << "' fill='" << hex(fill) << "' stroke='"
          << hex(darker(fill)) << "' stroke-width='1'/>\n";
    }
  }
}

// topValue must already be on the drawn scale, so its logarithm when logScale is set. The highest
// value lands 22 pixels below the frame's top, clear of the title, and zero 6 above its bottom. On
// a log scale with topValue 4, a value of 1000 gives 3 / 4 * 92 = 69, so y is top + 45. An empty
// list never reaches the division by its size.
void drawLine(std::ostringstream& svg, double left, double top, double width,
              const std::vector<double>& values, double topValue, bool logScale,
              const std::string& colour, double strokeWidth) {
  // Values below 1 count as 1, since the logarithm of 0 has no place on the chart.
  auto scaled = [logScale](double v) { return logScale ? std::log10(std::max(1.0, v)) : v; };
  svg << "<polyline fill='none' stroke='" << colour << "' stroke-width='" << strokeWidth
      << "' points='";
  for (std::size_t i = 0; i < values.size(); ++i) {
    // Each value gets an equal slot of the width and sits in its middle; the number labels use the
    // same formula to stay under their points.
    const double x = left + (i + 0.5) * width / values.size();
    const double y = top + kChartHeight - 6 - scaled(values[i]) / topValue * (kChartHeight - 28);
    svg << x << ',' << y << ' ';
  }
  svg << "'/>\n";
}

// `behind`, when given, is drawn first as a thin grey line on the same scale.
void drawChart(std::ostringstream& svg, double left, double top, double width,
               const std::string& title, const std::vector<double>& values, bool logScale,
               const std::string& colour, const std::vector<double>& behind = {}) {
  auto scaled = [logScale](double v) { return logScale ? std::log10(std::max(1.0, v)) : v; };
  double largest = 1;
  for (double v : values) largest = std::max(largest, v);
  for (double v : behind) largest = std::max(largest, v);
  // Scaling can turn the floor of 1 into 0, as log10(1) is 0, so the limit is applied again to
  // keep drawLine from dividing by zero.
  const double topValue = std::max(scaled(largest), 1.0);
  svg << "<rect x='" << left << "' y='" << top << "' width='" << width << "' height='"
      << kChartHeight << "' fill='white' stroke='#999'/>\n";
  svg << "<text x='" << left + 8 << "' y='" << top + 16
      << "' font-family='DejaVu Sans' font-size='14' font-weight='bold' fill='#333'>" << title
      << " (max " << largest << ")</text>\n";
  if (!behind.empty()) drawLine(svg, left, top, width, behind, topValue, logScale, "#AAAAAA", 1);
  drawLine(svg, left, top, width, values, topValue, logScale, colour, 2);
  // Index 9 is the tenth value, so the labels read 10, 20, 30 and so on.
  for (std::size_t i = 9; i < values.size(); i += 10) {
    const double x = left + (i + 0.5) * width / values.size();
    svg << "<text x='" << x << "' y='" << top + kChartHeight + 14
        << "' font-family='DejaVu Sans' font-size='11' fill='#555' text-anchor='middle'>" << i + 1
        << "</text>\n";
  }
}

// W+ per level on a scale of whole guesses with a line at each, W behind it in grey (cut off
// at the top of the scale), and the block of each ten marked by its median.
void drawDifficultyChart(std::ostringstream& svg, double left, double top, double width,
                         const std::vector<double>& wPlus, const std::vector<double>& w) {
  double largest = 1;
  for (double v : wPlus) largest = std::max(largest, v);
  // Only W+ sets the scale, rounded up to a whole guess: a largest value of 3.2 gives a top of 4.
  const double topValue = std::ceil(largest);
  const double plotTop = top + 24, plotHeight = kDifficultyHeight - 34;
  auto yOf = [&](double v) {
    // The cap puts a W above the scale on the top line instead of outside the frame. With a top of
    // 4, a value of 1 lies 186 / 4 = 46.5 pixels above the zero line.
    return plotTop + plotHeight - std::min(v, topValue) / topValue * plotHeight;
  };
  auto xOf = [&](std::size_t i) { return left + (i + 0.5) * width / wPlus.size(); };
  svg << "<rect x='" << left << "' y='" << top << "' width='" << width << "' height='"
      << kDifficultyHeight << "' fill='white' stroke='#999'/>\n";
  svg << "<text x='" << left + 8 << "' y='" << top + 16
      << "' font-family='DejaVu Sans' font-size='14' font-weight='bold' fill='#333'>W+ per level: "
         "guesses a person can expect to take back, with forced moves and region counting "
         "(grey: W, without region counting; dashes: median of each ten)</text>\n";
  for (int g = 0; g <= int(topValue); ++g) {
    svg << "<line x1='" << left << "' x2='" << left + width << "' y1='" << yOf(g) << "' y2='"
        << yOf(g) << "' stroke='#E4E4E4'/>\n";
    svg << "<text x='" << left + 4 << "' y='" << yOf(g) - 2
        << "' font-family='DejaVu Sans' font-size='10' fill='#777'>" << g << "</text>\n";
  }
  auto line = [&](const std::vector<double>& values, const char* colour, double strokeWidth) {
    svg << "<polyline fill='none' stroke='" << colour << "' stroke-width='" << strokeWidth
        << "' points='";
    for (std::size_t i = 0; i < values.size(); ++i) svg << xOf(i) << ',' << yOf(values[i]) << ' ';
    svg << "'/>\n";
  };
  line(w, "#BBBBBB", 1);
  line(wPlus, "#CC79A7", 2.5);
  for (std::size_t from = 0; from < wPlus.size(); from += 10) {
    // The last block may be shorter: with 95 levels it starts at index 90, holds 5 values, and its
    // dashes end at index 94.
    std::vector<double> block(wPlus.begin() + long(from),
                              wPlus.begin() + long(std::min(wPlus.size(), from + 10)));
    const double m = puzzle::median(block);
    svg << "<line x1='" << xOf(from) << "' x2='" << xOf(from + block.size() - 1) << "' y1='"
        << yOf(m) << "' y2='" << yOf(m) << "' stroke='#333' stroke-width='1.5' "
        << "stroke-dasharray='5,4'/>\n";
  }
  for (std::size_t i = 9; i < wPlus.size(); i += 10)
    svg << "<text x='" << xOf(i) << "' y='" << top + kDifficultyHeight + 14
        << "' font-family='DejaVu Sans' font-size='11' fill='#555' text-anchor='middle'>" << i + 1
        << "</text>\n";
}

}  // namespace

std::string reportSheet(const std::map<int, puzzle::Layout>& levels,
                        const std::vector<puzzle::LevelRecord>& records,
                        const puzzle::LevelSetReport& report) {
  const int count = static_cast<int>(report.stats.size());
  // Rounds up so a part-filled row still gets its space: 95 levels need (95 + 9) / 10 = 10 rows.
  const int gridRows = (count + kColumns - 1) / kColumns;
  const double width = kColumns * kPanelWidth;
  const double chartsTop = gridRows * kPanelHeight + 20;
  // Every chart brings a gap below it, which holds its level labels. For 100 levels the charts
  // start at 1320 and the sheet is 1320 + 3 * 156 + 256 = 2044 high.
  const double height = chartsTop + 3 * (kChartHeight + kChartGap) + kDifficultyHeight + kChartGap;
  std::ostringstream svg;
  svg << "<svg xmlns='http://www.w3.org/2000/svg' width='" << width << "' height='" << height
      << "' viewBox='0 0 " << width << ' ' << height << "'>\n"
      << "<rect width='100%' height='100%' fill='#F4F1EA'/>\n";
  // All five lists grow together, one entry per level, which lets the W curve share the x
  // positions worked out from W+.
  std::vector<double> tiles, cells, nodes, wPlus, w;
  for (int i = 0; i < count; ++i) {
    const puzzle::LevelStats& stats = report.stats[i];
    const double left = (i % kColumns) * kPanelWidth;
    const double top = (i / kColumns) * kPanelHeight;
    svg << "<rect x='" << left + 3 << "' y='" << top + 3 << "' width='" << kPanelWidth - 6
        << "' height='" << kPanelHeight - 6 << "' rx='8' fill='#FFFFFF' stroke='#DDD'/>\n";
    const auto layout = levels.find(stats.levelNo);
    // Records are found by position, so they must be in level order starting with level 1, and
    // level numbers must be at least 1. A level past the end of the records gets null and a grey
    // board.
    const puzzle::LevelRecord* record =
        stats.levelNo <= static_cast<int>(records.size()) ? &records[stats.levelNo - 1] : nullptr;
    // A level without a layout leaves its panel blank but still counts in the charts.
    if (layout != levels.end())
      drawBoard(svg, left, top, stats.levelNo, layout->second, record, stats);
    tiles.push_back(stats.tiles);
    cells.push_back(stats.cells);
    nodes.push_back(static_cast<double>(stats.searchNodes));
    wPlus.push_back(stats.difficulty.wPlus);
    w.push_back(stats.difficulty.w);
  }
  const double chartWidth = width - 40;
  drawChart(svg, 20, chartsTop, chartWidth, "tiles per level", tiles, false, "#0072B2");
  drawChart(svg, 20, chartsTop + kChartHeight + kChartGap, chartWidth, "board cells per level",
            cells, false, "#009E73");
  drawChart(svg, 20, chartsTop + 2 * (kChartHeight + kChartGap), chartWidth,
            "solver search nodes per level (log scale)", nodes, true, "#D55E00");
  drawDifficultyChart(svg, 20, chartsTop + 3 * (kChartHeight + kChartGap), chartWidth, wPlus, w);
  svg << "</svg>\n";
  return svg.str();
}

}  // namespace trigon::levelcheck
