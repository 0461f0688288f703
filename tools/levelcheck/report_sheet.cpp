// SVG drawing of the level set: boards on a fixed scale so sizes compare at a glance, and
// curves of tiles, cells, search effort and the guesses a person takes back (W+, with W
// behind it), so the difficulty ramp is visible.
#include "tools/levelcheck/report_sheet.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>

#include "level/puzzle/geometry.h"
#include "level/puzzle/palette.h"

namespace trigon::levelcheck {
namespace {

using puzzle::Cell;

constexpr int kColumns = 10;
constexpr double kPanelWidth = 210;
constexpr double kPanelHeight = 130;
constexpr double kScale = 36;  // pixels per world unit
constexpr double kChartHeight = 120;
constexpr double kChartGap = 36;

std::string hex(std::uint32_t rgb) {
  char text[8];
  std::snprintf(text, sizeof text, "#%06X", rgb & 0xFFFFFFu);
  return text;
}

std::uint32_t darker(std::uint32_t rgb) {
  const auto scale = [](std::uint32_t channel) { return channel * 3 / 5; };
  return (scale(rgb >> 16 & 0xFF) << 16) | (scale(rgb >> 8 & 0xFF) << 8) | scale(rgb & 0xFF);
}

void drawBoard(std::ostringstream& svg, double left, double top, int levelNo,
               const puzzle::Layout& layout, const puzzle::LevelRecord* record,
               const puzzle::LevelStats& stats) {
  // Which tile covers each cell, from the solution the check found.
  std::map<Cell, int> colourOf;
  if (record && stats.solution) {
    for (std::size_t t = 0; t < record->tiles.size(); ++t) {
      const Cell reference = (*stats.solution)[t];
      const auto& coord = record->tiles[t].coord;
      for (std::size_t r = 0; r < coord.size(); ++r) {
        for (int c : coord[r]) {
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
  const double bottom = top + 24 + (kPanelHeight - 24 + rows * height) / 2 - 4;
  svg << "<text x='" << left + 6 << "' y='" << top + 16
      << "' font-family='DejaVu Sans' font-size='14' font-weight='bold' fill='#333'>" << levelNo
      << "</text>\n";
  for (std::size_t r = 0; r < layout.size(); ++r) {
    for (int c : layout[r]) {
      const Cell cell{static_cast<int>(r), c};
      const double x = centreX + c * halfWidth;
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

void drawLine(std::ostringstream& svg, double left, double top, double width,
              const std::vector<double>& values, double topValue, bool logScale,
              const std::string& colour, double strokeWidth) {
  auto scaled = [logScale](double v) { return logScale ? std::log10(std::max(1.0, v)) : v; };
  svg << "<polyline fill='none' stroke='" << colour << "' stroke-width='" << strokeWidth
      << "' points='";
  for (std::size_t i = 0; i < values.size(); ++i) {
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
  const double topValue = std::max(scaled(largest), 1.0);
  svg << "<rect x='" << left << "' y='" << top << "' width='" << width << "' height='"
      << kChartHeight << "' fill='white' stroke='#999'/>\n";
  svg << "<text x='" << left + 8 << "' y='" << top + 16
      << "' font-family='DejaVu Sans' font-size='14' font-weight='bold' fill='#333'>" << title
      << " (max " << largest << ")</text>\n";
  if (!behind.empty()) drawLine(svg, left, top, width, behind, topValue, logScale, "#AAAAAA", 1);
  drawLine(svg, left, top, width, values, topValue, logScale, colour, 2);
  for (std::size_t i = 9; i < values.size(); i += 10) {
    const double x = left + (i + 0.5) * width / values.size();
    svg << "<text x='" << x << "' y='" << top + kChartHeight + 14
        << "' font-family='DejaVu Sans' font-size='11' fill='#555' text-anchor='middle'>" << i + 1
        << "</text>\n";
  }
}

}  // namespace

std::string reportSheet(const std::map<int, puzzle::Layout>& levels,
                        const std::vector<puzzle::LevelRecord>& records,
                        const puzzle::LevelSetReport& report) {
  const int count = static_cast<int>(report.stats.size());
  const int gridRows = (count + kColumns - 1) / kColumns;
  const double width = kColumns * kPanelWidth;
  const double chartsTop = gridRows * kPanelHeight + 20;
  const double height = chartsTop + 4 * (kChartHeight + kChartGap) + 10;
  std::ostringstream svg;
  svg << "<svg xmlns='http://www.w3.org/2000/svg' width='" << width << "' height='" << height
      << "' viewBox='0 0 " << width << ' ' << height << "'>\n"
      << "<rect width='100%' height='100%' fill='#F4F1EA'/>\n";
  std::vector<double> tiles, cells, nodes, wPlus, w;
  for (int i = 0; i < count; ++i) {
    const puzzle::LevelStats& stats = report.stats[i];
    const double left = (i % kColumns) * kPanelWidth;
    const double top = (i / kColumns) * kPanelHeight;
    svg << "<rect x='" << left + 3 << "' y='" << top + 3 << "' width='" << kPanelWidth - 6
        << "' height='" << kPanelHeight - 6 << "' rx='8' fill='#FFFFFF' stroke='#DDD'/>\n";
    const auto layout = levels.find(stats.levelNo);
    const puzzle::LevelRecord* record =
        stats.levelNo <= static_cast<int>(records.size()) ? &records[stats.levelNo - 1] : nullptr;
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
  drawChart(svg, 20, chartsTop + 3 * (kChartHeight + kChartGap), chartWidth,
            "W+ per level: guesses a person takes back, ruling out unfillable regions "
            "(grey: W, without that)",
            wPlus, false, "#CC79A7", w);
  svg << "</svg>\n";
  return svg.str();
}

}  // namespace trigon::levelcheck
