// The picture reads at a glance: tile colours stay apart under the common colour-vision
// deficiencies, an empty board cell reads as a hole, button texts are legible and every
// control is big enough for a finger on a phone.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>

#include "artwork/background_swatches.h"
#include "level/puzzle/palette.h"
#include "platform/draw/picture.h"
#include "platform/ui/button.h"
#include "scenes/board_templates.h"
#include "tests/scenes/screen_fixture.h"
#include "tests/support/colour_metrics.h"

namespace trigon::testing {
namespace {

using colour::Vision;

constexpr double kMinDifference = 20;  // CIEDE2000
constexpr double kMinTextContrast = 4.5;
constexpr float kMinControlPoints = 44;

std::string hex(Color c) {
  char s[8];
  std::snprintf(s, sizeof s, "%02X%02X%02X", int(c.r * 255 + 0.5f), int(c.g * 255 + 0.5f),
                int(c.b * 255 + 0.5f));
  return s;
}

// What an empty board cell shows over `behind`: its pictures laid over one another in their
// draw order, once for the face and once for its lighter centre.
std::vector<Color> emptyCellFaces(const SceneObject& cellTemplate, Color behind) {
  std::vector<const Picture*> pictures;
  for (const auto& c : cellTemplate.components())
    if (auto* p = dynamic_cast<const Picture*>(c.get())) pictures.push_back(p);
  std::stable_sort(pictures.begin(), pictures.end(),
                   [](const Picture* a, const Picture* b) { return a->order < b->order; });
  std::vector<Color> faces;
  Color shown = behind;
  for (const Picture* p : pictures) {
    shown = colour::over(p->color, shown);
    faces.push_back(shown);
  }
  return faces;
}

TEST(Palette, TileColoursStayApartUnderEveryVision) {
  for (Vision v : colour::kVisions)
    for (size_t i = 0; i < std::size(puzzle::kTilePalette); ++i)
      for (size_t j = i + 1; j < std::size(puzzle::kTilePalette); ++j) {
        const Color a = Color::rgb(puzzle::kTilePalette[i]),
                    b = Color::rgb(puzzle::kTilePalette[j]);
        const double d = colour::difference(a, b, v);
        std::printf("%-12s colours %zu/%zu  %5.1f\n", colour::visionName(v), i + 1, j + 1, d);
        EXPECT_GE(d, kMinDifference) << colour::visionName(v) << ": colour " << i + 1 << " ("
                                     << hex(a) << ") and " << j + 1 << " (" << hex(b) << ")";
      }
}

// The level generator keeps touching tiles apart by the palette's table of least differences.
TEST(Palette, EveryTileReadsAtThreeToOneOnEveryBackgroundByItsFaceOrItsRim) {
  for (size_t k = 0; k < std::size(puzzle::kTilePalette); ++k) {
    const Color face = Color::rgb(puzzle::kTilePalette[k]);
    const Color rim = tileEdgeColour(face);
    for (int bg = 0; bg < gameBackgroundCount(); ++bg) {
      const Swatch sw = gameBackgroundSwatch(bg);
      for (float t = 0; t <= 1.0f; t += 0.25f) {
        const Color behind = mix(sw.bottom, sw.top, t);
        const double best =
            std::max(colour::contrastRatio(face, behind), colour::contrastRatio(rim, behind));
        EXPECT_GE(best, kTileContrast) << "colour " << k + 1 << " (" << hex(face)
                                       << ") on background " << bg << " (" << hex(behind) << ")";
      }
    }
  }
}

TEST(Palette, TheTableOfLeastDifferencesMatchesTheSimulations) {
  for (size_t i = 0; i < std::size(puzzle::kTilePalette); ++i)
    for (size_t j = 0; j < std::size(puzzle::kTilePalette); ++j) {
      double least = 1e9;
      for (Vision v : colour::kVisions)
        least = std::min(least, colour::difference(Color::rgb(puzzle::kTilePalette[i]),
                                                   Color::rgb(puzzle::kTilePalette[j]), v));
      EXPECT_NEAR(puzzle::kLeastColourDifference[i][j], least, 0.06)
          << "colours " << i + 1 << " and " << j + 1;
    }
}

// The measures themselves, against published reference pairs.
TEST(ColourMetrics, MatchReferenceValues) {
  struct Pair {
    colour::Lab x, y;
    double expected;
  };
  // Sharma, Wu and Dalal's CIEDE2000 test data (rows 1, 7, 17, 25 and 34).
  const Pair pairs[] = {
      {{50, 2.6772, -79.7751}, {50, 0, -82.7485}, 2.0425},
      {{50, 0, 0}, {50, -1, 2}, 2.3669},
      {{50, 2.5, 0}, {73, 25, -18}, 27.1492},
      {{60.2574, -34.0099, 36.2677}, {60.4626, -34.1751, 39.4387}, 1.2644},
      {{2.0776, 0.0795, -1.1350}, {0.9033, -0.0636, -0.5514}, 0.9082},
  };
  for (const Pair& p : pairs) EXPECT_NEAR(colour::ciede2000(p.x, p.y), p.expected, 1e-4);
  EXPECT_NEAR(colour::contrastRatio(Color::rgb(0xffffff), Color::rgb(0x000000)), 21.0, 1e-9);
  EXPECT_NEAR(colour::contrastRatio(Color::rgb(0x777777), Color::rgb(0xffffff)), 4.48, 0.01);
  // A pure red and a pure green are hard to tell apart without red cones, easy with them.
  const Color red = Color::rgb(0xd03020), green = Color::rgb(0x5a8a00);
  EXPECT_LT(colour::difference(red, green, Vision::Deuteranopia),
            colour::difference(red, green, Vision::Normal) / 2);
}

// A phone 390 points wide, drawn at one pixel per point.
class PhoneScreens : public ScreenFixture {
 protected:
  PhoneScreens() : ScreenFixture(HeadlessConfig{390, 844}) {}

  void eachButton(const std::function<void(SceneObject&, Button&)>& visit) {
    std::function<void(SceneObject&)> walk = [&](SceneObject& o) {
      if (auto* b = o.getComponent<Button>()) visit(o, *b);
      for (SceneObject* c : o.children()) walk(*c);
    };
    for (SceneObject* root : engine().scene().roots()) walk(*root);
  }

  // Opens the level-select screen so that its grid of level buttons exists.
  void openEveryScreen() {
    launchToMenu();
    tap("Canvas/Menu/StartButton");
    ASSERT_TRUE(runUntil([&] { return shown("Stage"); }, 2));
    host.frames(30);
  }
};

TEST_F(PhoneScreens, AnEmptyCellIsFarFromEveryTileColourOnEveryBackground) {
  launch();
  const SceneObject& cell = makeBoardCellTemplate(engine().scene());
  for (int bg = 0; bg < gameBackgroundCount(); ++bg) {
    const Swatch s = gameBackgroundSwatch(bg);
    // The board spans a good part of the backdrop's gradient: test it end to end.
    for (float t = 0; t <= 1.0f; t += 0.25f) {
      for (Color empty : emptyCellFaces(cell, mix(s.bottom, s.top, t))) {
        for (Vision v : colour::kVisions) {
          double closest = 1e9;
          for (size_t k = 0; k < std::size(puzzle::kTilePalette); ++k) {
            const Color tile = Color::rgb(puzzle::kTilePalette[k]);
            const double d = colour::difference(tile, empty, v);
            closest = std::min(closest, d);
            EXPECT_GE(d, kMinDifference)
                << colour::visionName(v) << ": colour " << k + 1 << " (" << hex(tile)
                << ") against an empty cell (" << hex(empty) << ") on background " << bg;
          }
          if (t == 0.5f)
            std::printf("%-12s background %d  nearest tile colour to an empty cell %5.1f\n",
                        colour::visionName(v), bg, closest);
        }
      }
    }
  }
}

// The last opaque picture on the text's own object or the nearest object above it.
const Picture* faceBehind(SceneObject& textObject, const SceneObject& button) {
  for (SceneObject* o = &textObject; o; o = o->parent()) {
    const Picture* face = nullptr;
    for (const auto& c : o->components())
      if (auto* p = dynamic_cast<const Picture*>(c.get()); p && p->color.a >= 0.9f) face = p;
    if (face) return face;
    if (o == &button) break;
  }
  return nullptr;
}

TEST_F(PhoneScreens, EveryButtonTextHasContrastEnough) {
  openEveryScreen();
  int texts = 0;
  eachButton([&](SceneObject& o, Button& b) {
    std::vector<TextLabel*> labels;
    std::function<void(SceneObject&)> gather = [&](SceneObject& s) {
      for (const auto& c : s.components())
        if (auto* l = dynamic_cast<TextLabel*>(c.get())) labels.push_back(l);
      for (SceneObject* ch : s.children()) gather(*ch);
    };
    gather(o);
    for (TextLabel* l : labels) {
      const Picture* face = faceBehind(l->object(), b.object());
      ASSERT_NE(face, nullptr) << "no face behind \"" << l->text << "\" on " << o.name();
      const double ratio = colour::contrastRatio(l->color, face->color);
      std::printf("%-16s \"%s\" %s on %s  %.2f : 1\n", o.name().c_str(), l->text.c_str(),
                  hex(l->color).c_str(), hex(face->color).c_str(), ratio);
      EXPECT_GE(ratio, kMinTextContrast) << "\"" << l->text << "\" on " << o.name();
      ++texts;
    }
  });
  EXPECT_GT(texts, 0) << "no button texts were found: the scan itself is broken";
}

TEST_F(PhoneScreens, EveryControlIsBigEnoughForAFinger) {
  openEveryScreen();
  const Camera& camera = engine().camera();
  eachButton([&](SceneObject& o, Button& b) {
    const Vec2 c = o.position().xy();
    const Vec2 lo = camera.canvasToScreen(c - b.size * 0.5f);
    const Vec2 hi = camera.canvasToScreen(c + b.size * 0.5f);
    const float w = std::fabs(hi.x - lo.x), h = std::fabs(hi.y - lo.y);
    EXPECT_GE(std::min(w, h), kMinControlPoints - 0.01f)
        << o.name() << " is " << w << " x " << h << " points";
  });
}

// The count on the hint's badge reads whether the hint can be pressed or is spent, when
// the whole button turns grey.
TEST_F(PhoneScreens, TheHintCountReadsOnItsBadgeWhetherTheHintIsFreeOrSpent) {
  launchToMenu();
  tap("Canvas/Menu/DailyButton");
  ASSERT_TRUE(shown("Game"));
  const Picture& badge = *get("Canvas/Game/HintButton/Points").getComponent<Picture>();
  const TextLabel& count = *gm().HintText;
  const Color below = gameBackgroundSwatch(0).top;
  for (bool spent : {false, true}) {
    gm().HintBtn->interactable = !spent;
    host.frames(2);
    const Color face = colour::over(badge.color, below);
    const double ratio = colour::contrastRatio(colour::over(count.color, face), face);
    std::printf("hint badge %-6s %s on %s  %.2f : 1\n", spent ? "spent" : "free",
                hex(count.color).c_str(), hex(face).c_str(), ratio);
    EXPECT_GE(ratio, 3.0) << (spent ? "spent" : "free");
  }
}

}  // namespace
}  // namespace trigon::testing
