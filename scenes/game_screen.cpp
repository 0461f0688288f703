// The game screen's chrome: caption, hint, sound, restart and reload, home and back, the
// background selector, the diamond counter, and the level-complete, daily and rate panels.
#include "artwork/background_swatches.h"
#include "artwork/icons.h"
#include "game/background_choice.h"
#include "game/celebration.h"
#include "game/daily_play.h"
#include "game/game_manager.h"
#include "game/ui_manager.h"
#include "platform/ui/button.h"
#include "platform/ui/pointer_blocker.h"
#include "platform/ui/spent_look.h"
#include "scenes/game_bars.h"
#include "scenes/main_scene.h"
#include "scenes/ui_kit.h"

namespace trigon {

namespace {

// The background selector is a sheet that rests below the screen and slides up over the
// bottom bar; closed, it stays below even the tallest phone's canvas.
constexpr Vec2 kSelectorSize{1040, 600};
// The sheet is 600 high and placed by its centre, so at -660 it spans -960 to -360 and its lower
// edge meets the bottom of the 1920 high reference canvas.
constexpr float kSelectorOpenY = -660;
// The closed sheet's top edge lies at -2100 + 300 = -1800, which keeps it out of sight while half
// the canvas height stays under 1800.
constexpr float kSelectorClosedY = -2100;
// Both panels rest off the right edge of the screen, past the widest desktop window, and
// slide in to x = 0.
constexpr float kPanelRestX = 5000;
// Used for both the level-complete and the daily card, through endPanel. Their contents are placed
// from the card's centre, so they have to fit within 450 to either side and 390 above and below.
constexpr Vec2 kCompletedSize{900, 780};
constexpr Vec2 kRateSize{900, 720};

// Marks the swatch of the background on show, whichever way it was chosen.
class SwatchMarks : public ComponentOf<SwatchMarks> {
 public:
  TRIGON_COMPONENT(SwatchMarks)
  ObjectRef backgrounds;
  // Parallel to the children of `backgrounds`: marks[i] belongs to child i.
  // buildBackgroundSelector fills it in that order.
  std::vector<ObjectRef> marks;
  // Takes the choice from which background object is active, not from a click, so a background
  // switched by other code is marked too.
  void update() override {
    SceneObject* bgs = backgrounds.get();
    if (!bgs) return;
    // Stops at the shorter of the two lists, so a mark without a background keeps its state.
    // setActive is called just where the two states differ, which leaves unchanged marks alone.
    for (int i = 0; i < int(marks.size()) && i < bgs->childCount(); ++i)
      if (SceneObject* m = marks[size_t(i)].get();
          m && m->activeSelf() != bgs->child(i).activeSelf())
        m->setActive(bgs->child(i).activeSelf());
  }
};

// The caption becomes a sibling of its button, not a child. It therefore has to join the bottom
// bar as an item of its own, which its y position brings about in buildGameScreen.
SceneObject& smallCaption(Scene& scene, SceneObject& parent, const char* text, Vec2 at) {
  SceneObject& c = ui::object(scene, &parent, std::string("Caption ") + text, at);
  ui::label(c, text, 34, ui::colours::kSoftText, true);
  return c;
}

// Puts the controls directly under `screen` at their places on the reference canvas, because
// buildGameScreen sorts the screen's children into bars by their y. The click handlers capture a
// Ref by value, as they run long after this function's parameters are gone.
void buildHud(Scene& scene, SceneObject& screen, GameManager& gm, Celebration& celebration,
              BackgroundChoice& backgrounds) {
  using draw::IconId;
  namespace col = ui::colours;

  // Top bar: home, the level caption, sound.
  ui::iconButton(scene, &screen, "HomeButton", {-430, 830}, IconId::Home, 130, col::kButton,
                 [gm = Ref<GameManager>(gm)] { gm->GotoMenu(); });
  SceneObject& caption = ui::object(scene, &screen, "LevelCaption", {0, 830});
  gm.levelText = ui::label(caption, "Level 1", 88, col::kText, true);
  gm.SoundBtn = ui::soundSwitch(scene, &screen, "SoundButton", {430, 830}, 130,
                                [gm = Ref<GameManager>(gm)] { gm->SoundToogle(); });

  // Second row: the diamond counter and the hint button with its points.
  SceneObject& counter = ui::object(scene, &screen, "DiamondCounter", {-380, 680});
  ui::panel(counter, {250, 100}, Color{0, 0, 0, 0.25f}, 50, 0, false);
  SceneObject& gem = ui::object(scene, &counter, "Gem", {-75, 0});
  gem.addComponent<IconView>(draw::makeIcon(draw::IconId::Diamond), Vec2{80, 80},
                             Color::rgb(0x4fd6ff))
      .layer = Layer::Ui;
  SceneObject& count = ui::object(scene, &counter, "Count", {35, 0});
  ui::label(count, "0", 56, col::kText, true);
  celebration.diamondUICounterPos = counter;

  // Centred at 400 and 130 wide, the hint button covers x 335 to 465. Undo, at 240, covers 175 to
  // 305, which leaves 30 units between them.
  SceneObject& hint =
      ui::iconButton(scene, &screen, "HintButton", {400, 680}, IconId::Hint, 130, col::kAccent,
                     [gm = Ref<GameManager>(gm)] { gm->HintClicked(); });
  gm.HintBtn = hint.getComponent<Button>();
  auto& hintLook = hint.addComponent<SpentLook>();
  SceneObject& points = ui::object(scene, &hint, "Points", {52, 48});
  auto& badge = points.addComponent<Picture>(Picture::circle(34), col::kBadge);
  badge.layer = Layer::Ui;
  // Order 2 puts the badge beneath its number, which is drawn at order 3.
  badge.order = 2;
  SceneObject& pointsText = ui::object(scene, &points, "Text", {0, 2});
  gm.HintText = ui::label(pointsText, "3", 40, col::kText, true, 3);
  // Spent, the count still reads: white on a deep grey badge rather than grey on grey.
  hintLook.spentAs(badge, col::kBadgeSpent);
  // Dereferences gm.HintText, so it has to come after the label has been created and stored above.
  hintLook.spentAs(*gm.HintText, col::kBadgeSpentInk);

  // Beside the hint: undo, which takes the last placed tile back.
  SceneObject& undo = ui::iconButton(scene, &screen, "UndoButton", {240, 680}, IconId::Undo, 130,
                                     col::kButton, [gm = Ref<GameManager>(gm)] { gm->Undo(); });
  gm.UndoBtn = undo.getComponent<Button>();
  // A fresh board has no placed tile to take back, so undo starts disabled. The pointer is used
  // unchecked: iconButton must have put a Button on the object it returned.
  gm.UndoBtn->interactable = false;
  undo.addComponent<SpentLook>();

  // Bottom bar: back to the stage, restart in place, reload the scene, backgrounds.
  const float y = -840;
  ui::iconButton(scene, &screen, "StageButton", {-390, y}, IconId::Back, 132, col::kButton,
                 [gm = Ref<GameManager>(gm)] { gm->GotoSelection(); });
  // 92 below the button's centre is -932. That clears the button's lower edge at -906 and stays
  // above the canvas edge at -960.
  smallCaption(scene, screen, "levels", {-390, y - 92});
  ui::iconButton(scene, &screen, "RestartButton", {-130, y}, IconId::Restart, 132, col::kButton,
                 [gm = Ref<GameManager>(gm)] { gm->Restart(); });
  smallCaption(scene, screen, "restart", {-130, y - 92});
  ui::iconButton(scene, &screen, "ReloadButton", {130, y}, IconId::Reload, 132, col::kButton,
                 [gm = Ref<GameManager>(gm)] { gm->RestartCurrentLevel(); });
  smallCaption(scene, screen, "reload", {130, y - 92});
  ui::iconButton(scene, &screen, "BackgroundButton", {390, y}, IconId::Background, 132,
                 col::kButton, [choice = Ref<BackgroundChoice>(backgrounds)] {
                   choice->OpenCloseBgSelector(kSelectorOpenY);
                 });
  smallCaption(scene, screen, "scenery", {390, y - 92});
}

// Builds the sheet in its closed place. OpenCloseBgSelector is given the height to go to: the
// scenery button passes the open one, Done the closed one. choice.GameBGsParents has to be set
// before this runs, since the swatch marks take it over at the end.
void buildBackgroundSelector(Scene& scene, SceneObject& screen, BackgroundChoice& choice) {
  namespace col = ui::colours;
  SceneObject& panel = ui::object(scene, &screen, "BackgroundSelector", {0, kSelectorClosedY});
  ui::panel(panel, kSelectorSize, col::kPanel, 56, 10);
  // Same size and order as the sheet, so a touch between the swatches does not reach the bottom
  // bar underneath.
  panel.addComponent<PointerBlocker>(kSelectorSize, Layer::Ui, 10);
  SceneObject& title = ui::object(scene, &panel, "Title", {0, 220});
  ui::label(title, "Choose a scenery", 58, col::kPanelInk, true, 12);
  auto& marks = panel.addComponent<SwatchMarks>();
  const int n = gameBackgroundCount();
  const float step = 190;
  const Vec2 swatchSize{160, 230};
  for (int i = 0; i < n; ++i) {
    // Centres the row on the sheet. With n = 5 the swatches stand at -380, -190, 0, 190 and 380,
    // and the outermost ring ends at 380 + 91 = 471, inside the sheet's half width of 520. A sixth
    // would push the ends to 475 + 91 = 566, past the edge, so more backgrounds need a smaller
    // step or a wider sheet.
    const float x = (float(i) - float(n - 1) / 2) * step;
    SceneObject& swatch = ui::object(scene, &panel, "Choice " + std::to_string(i), {x, 10});
    // A small picture of the background: its two ends and one of its floating triangles.
    SceneObject& mark = ui::object(scene, &swatch, "Chosen");
    // 22 larger than the swatch both ways and one order below it, so 11 units of it show as a
    // frame around the face.
    auto& ring = mark.addComponent<Picture>(
        Picture::roundedRect(swatchSize.x + 22, swatchSize.y + 22, 34), col::kButton);
    ring.layer = Layer::Ui;
    ring.order = 11;
    marks.marks.push_back(mark);
    SceneObject& face = ui::object(scene, &swatch, "Face");
    // The rim and the three pictures after it share order 12, so the order in which they are added
    // is all that tells them apart. Keep it from back to front: rim, lower colour, upper colour,
    // triangle.
    auto& rim = face.addComponent<Picture>(Picture::roundedRect(swatchSize.x, swatchSize.y, 26),
                                           Color::rgb(0xd8dcf0));
    rim.layer = Layer::Ui;
    rim.order = 12;
    const Swatch sw = gameBackgroundSwatch(i);
    auto& bottom = face.addComponent<Picture>(
        Picture::roundedRect(swatchSize.x - 16, swatchSize.y - 16, 20), sw.bottom);
    bottom.layer = Layer::Ui;
    bottom.order = 12;
    // The inner face is 214 high. This part is 0.55 of that, 117.7, and is raised by 48.15, so its
    // top edge falls at 107, flush with the inner face, and its lower edge at -10.7.
    auto& top = face.addComponent<Picture>(
        Picture::roundedRect(swatchSize.x - 16, (swatchSize.y - 16) * 0.55f, 20,
                             {0, (swatchSize.y - 16) * 0.225f}),
        sw.top);
    top.layer = Layer::Ui;
    top.order = 12;
    // Reaches from -50 to 8 and so crosses the line between the two colours at -10.7; being partly
    // transparent, it lets both show through.
    auto& tri = face.addComponent<Picture>(std::vector<Vec2>{{-34, -50}, {34, -50}, {0, 8}},
                                           sw.shapes.withAlpha(0.55f));
    tri.layer = Layer::Ui;
    tri.order = 12;
    // The index is captured by value and is the same one that places the mark, so swatch i, mark i
    // and background i have to stay in step.
    swatch.addComponent<Button>(swatchSize)
        .addListener([choice = Ref<BackgroundChoice>(choice), i] { choice->Selectbackground(i); });
  }
  // Covers y -266 to -134, between the rings' lower edge at -116 and the sheet's at -300.
  ui::textButton(
      scene, &panel, "Done", {250, -200}, {380, 132}, "Done", col::kButton,
      [choice = Ref<BackgroundChoice>(choice)] { choice->OpenCloseBgSelector(kSelectorClosedY); },
      int(draw::IconId::Check), 11);
  choice.BGselectorPanel = panel;
  marks.backgrounds = choice.GameBGsParents;
}

// The white card a finished level's panel is drawn on; it takes the touches that land on it.
SceneObject& endPanel(Scene& scene, SceneObject& screen, std::string name) {
  // `screen` is the Panels group here, so the position is local to it. Sliding to x = 0 brings the
  // card to wherever GameBars has put the group, at the group's scale.
  SceneObject& panel = ui::object(scene, &screen, std::move(name), {kPanelRestX, 120});
  ui::panel(panel, kCompletedSize, ui::colours::kPanel, 60, 20);
  panel.addComponent<PointerBlocker>(kCompletedSize, Layer::Ui, 20);
  return panel;
}

// A panel's Share button and the note under it that says what sharing did.
void addShare(Scene& scene, SceneObject& panel, GameManager& gm, Vec2 pos, Vec2 size) {
  namespace col = ui::colours;
  ui::textButton(
      scene, &panel, "ShareButton", pos, size, "Share", col::kButton,
      [gm = Ref<GameManager>(gm)] { gm->ShareLevel(); }, int(draw::IconId::Share), 21);
  // Sits between the buttons' lower edge at -305 and the card's at -390. It starts empty and
  // hidden.
  SceneObject& note = ui::object(scene, &panel, "ShareNote", {0, -345});
  // Added to a list because this runs once for the level-complete panel and once for the daily
  // one, and both notes belong to the same GameManager.
  gm.ShareNotes.push_back(ui::label(note, "", 40, col::kPanelInk, true, 22));
  note.setActive(false);
}

void buildCompletedPanel(Scene& scene, SceneObject& screen, GameManager& gm) {
  namespace col = ui::colours;
  SceneObject& panel = endPanel(scene, screen, "CompletedPanel");
  SceneObject& star = ui::object(scene, &panel, "Star", {0, 210});
  star.addComponent<IconView>(draw::makeIcon(draw::IconId::Star), Vec2{240, 240}, col::kAccent)
      .layer = Layer::Ui;
  star.getComponent<IconView>()->order = 21;
  SceneObject& title = ui::object(scene, &panel, "Title", {0, 20});
  ui::label(title, "Level complete!", 84, col::kPanelInk, true, 22);
  SceneObject& sub = ui::object(scene, &panel, "Subtitle", {0, -70});
  ui::label(sub, "Beautifully done", 48, Color::rgb(0x6b7190), false, 22);
  // Next covers x -370 to 10 and Share 40 to 390, a gap of 30.
  ui::textButton(
      scene, &panel, "NextButton", {-180, -230}, {380, 150}, "Next", col::kGood,
      [gm = Ref<GameManager>(gm)] { gm->NextLevel(); }, int(draw::IconId::Play), 21);
  addShare(scene, panel, gm, {215, -230}, {350, 150});
  gm.CompletedPanel = panel;
}

// The daily's own panel: its date, the streak and the week up to it, back to the menu or share.
void buildDailyPanel(Scene& scene, SceneObject& screen, GameManager& gm, DailyPlay& daily) {
  namespace col = ui::colours;
  SceneObject& panel = endPanel(scene, screen, "DailyPanel");
  SceneObject& title = ui::object(scene, &panel, "Title", {0, 290});
  ui::label(title, "Daily solved!", 80, col::kPanelInk, true, 22);
  SceneObject& date = ui::object(scene, &panel, "Date", {0, 200});
  // The date, the streak and the day letters are built empty; their labels are handed to DailyPlay
  // through its Panel.
  daily.Panel.date = ui::label(date, "", 48, Color::rgb(0x5b6180), false, 22);
  SceneObject& streak = ui::object(scene, &panel, "Streak", {0, 110});
  daily.Panel.streak = ui::label(streak, "", 60, col::kPanelInk, true, 22);
  SceneObject& week = ui::object(scene, &panel, "Week", {0, -20});
  for (int i = 0; i < 7; ++i) {
    // Seven days at a step of 112 run from -336 to 336. With a radius of 42 the outer circles end
    // at 378, inside the card's half width of 450.
    SceneObject& day =
        ui::object(scene, &week, "Day" + std::to_string(i), {(float(i) - 3) * 112, 0});
    auto& mark = day.addComponent<Picture>(Picture::circle(42), col::kDayMissed);
    mark.layer = Layer::Ui;
    mark.order = 21;
    SceneObject& tick = ui::object(scene, &day, "Tick");
    auto& icon =
        tick.addComponent<IconView>(draw::makeIcon(draw::IconId::Check), Vec2{56, 56}, col::kText);
    icon.layer = Layer::Ui;
    icon.order = 22;
    SceneObject& letter = ui::object(scene, &day, "Letter", {0, -72});
    daily.Panel.days[size_t(i)] = {day, ui::label(letter, "", 40, col::kPanelInk, true, 22)};
  }
  // Calls the same NextLevel as the level-complete panel's Next button, so a change to that method
  // affects the way out of the daily as well.
  ui::textButton(
      scene, &panel, "MenuButton", {-195, -230}, {370, 150}, "Menu", col::kGood,
      [gm = Ref<GameManager>(gm)] { gm->NextLevel(); }, int(draw::IconId::Home), 21);
  addShare(scene, panel, gm, {195, -230}, {370, 150});
  daily.Panel.solvedColour = col::kDaySolved;
  daily.Panel.missedColour = col::kDayMissed;
  daily.Panel.panel = panel;
}

// Uses orders 30 to 32, above the 20 to 22 of the two end panels, so it covers them if it is shown
// while one of them is still in place.
void buildRatePanel(Scene& scene, SceneObject& screen, GameManager& gm) {
  namespace col = ui::colours;
  SceneObject& panel = ui::object(scene, &screen, "RatePanel", {kPanelRestX, 120});
  ui::panel(panel, kRateSize, col::kPanel, 60, 30);
  panel.addComponent<PointerBlocker>(kRateSize, Layer::Ui, 30);
  SceneObject& stars = ui::object(scene, &panel, "Stars", {0, 190});
  for (int i = 0; i < 5; ++i) {
    // The stars are plain pictures without a Button; the answer comes from the two buttons below,
    // which pass 1 or 0 to RatingClick.
    SceneObject& s =
        ui::object(scene, &stars, "Star" + std::to_string(i), {(float(i) - 2) * 130, 0});
    auto& iv =
        s.addComponent<IconView>(draw::makeIcon(draw::IconId::Star), Vec2{110, 110}, col::kAccent);
    iv.layer = Layer::Ui;
    iv.order = 31;
  }
  SceneObject& title = ui::object(scene, &panel, "Title", {0, 40});
  ui::label(title, "Enjoying Trigon?", 76, col::kPanelInk, true, 32);
  SceneObject& sub = ui::object(scene, &panel, "Subtitle", {0, -50});
  ui::label(sub, "A rating helps a lot", 46, Color::rgb(0x6b7190), false, 32);
  ui::textButton(
      scene, &panel, "RateButton", {200, -210}, {360, 130}, "Rate", col::kAccent,
      [gm = Ref<GameManager>(gm)] { gm->RatingClick(1); }, int(draw::IconId::Star), 31);
  ui::textButton(
      scene, &panel, "LaterButton", {-210, -210}, {360, 130}, "Not now", Color::rgb(0x9aa0b8),
      [gm = Ref<GameManager>(gm)] { gm->RatingClick(0); }, -1, 31);
  gm.RatePanel = panel;
}

}  // namespace

// Uses the canvas, game, celebration, backgrounds, daily and ui of `parts` unchecked, so all of
// them must be filled in first. buildMainScene relies on the result too: it parents the world to
// ui->Game and looks up "SkipPrompt" by name.
void buildGameScreen(Scene& scene, MainSceneParts& parts) {
  GameManager& gm = *parts.game;
  SceneObject& screen = ui::object(scene, parts.canvas, "Game");
  buildHud(scene, screen, gm, *parts.celebration, *parts.backgrounds);
  // The bars follow the screen's top and bottom edges, or stand beside a landscape board.
  auto& bars = screen.addComponent<GameBars>();
  // Has to run while the HUD controls are the screen's sole children. The selector's closed height
  // of -2100 would pass the bottom bar's test, and GameBars would then place it as a control.
  for (SceneObject* item : screen.children()) {
    const float y = item->localPosition().y;
    // The top rows stand at 830 and 680, the bottom buttons and captions at -840 and -932. A
    // control built between -700 and 600 joins neither bar and stays where it was built.
    if (y >= 600) bars.add(*item, true);
    if (y <= -700) bars.add(*item, false);
  }
  // Said while the celebration runs: a tap goes straight to the level-complete panel.
  SceneObject& prompt = ui::object(scene, &screen, "SkipPrompt", {0, -600});
  ui::label(prompt, "Tap to continue", 56, ui::colours::kText, true, 25);
  prompt.setActive(false);
  // Reads the prompt's y as its distance below the panels, here 600. With a half height of 960
  // that holds; with 500 GameBars shortens it to 500 - 70 = 430, before scaling.
  bars.setPrompt(prompt);
  buildBackgroundSelector(scene, screen, *parts.backgrounds);
  // Groups the three panels so that GameBars can move and scale them through one object while each
  // slides on its own within it.
  SceneObject& panels = ui::object(scene, &screen, "Panels");
  buildCompletedPanel(scene, panels, gm);
  buildDailyPanel(scene, panels, gm, *parts.daily);
  buildRatePanel(scene, panels, gm);
  bars.setPanels(panels);
  // The flying diamond, a template kept out of the live scene.
  SceneObject& diamond = scene.createTemplate("FlyingDiamond");
  auto& gem = diamond.addComponent<IconView>(draw::makeIcon(draw::IconId::Diamond), Vec2{90, 90},
                                             Color::rgb(0x4fd6ff));
  // Drawn on the overlay layer, unlike the cards and controls above, which are on the Ui layer.
  gem.layer = Layer::Overlay;
  parts.celebration->diamondUITemplate = diamond;
  parts.ui->Game = screen;
}

}  // namespace trigon
