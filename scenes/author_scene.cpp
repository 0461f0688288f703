// Assembles the authoring scene: the board of a chosen level, the level caption, the recorder's
// markers and the controls a level designer works with.
#include "scenes/author_scene.h"

#include <string>

#include "artwork/icons.h"
#include "game/level_codes.h"
#include "level/levels_generator.h"
#include "level/puzzle/geometry.h"
#include "level/puzzle/palette.h"
#include "level/solution_generator.h"
#include "level/tile_placement.h"
#include "platform/draw/picture.h"
#include "platform/facilities/engine_facilities.h"
#include "platform/facilities/uses.h"
#include "platform/input/camera.h"
#include "platform/log/log.h"
#include "scenes/board_templates.h"
#include "scenes/ui_kit.h"

namespace trigon {
namespace {

namespace col = ui::colours;

// The board is shown larger than in the game, so that every cell is easy to hit with the
// mouse: the widest board (columns -8 .. 8) just fills the design width.
constexpr float kZoom = 1.5f;
// The world point at the screen's centre: boards span world y -0.25 .. 3.25, and this puts
// them between the tile caption and the status line.
constexpr Vec2 kViewCenter{0, 0.46f};

// The colour buttons' row.
constexpr float kColourRowY = -380;
constexpr float kColourSpacing = 124;
// With centres 124 apart, this leaves a gap of 16 between neighbouring buttons.
constexpr float kColourDiameter = 108;

// Colours count from 1, and 4.5 is the middle of 1 to 8: colour 1 stands at -3.5 * 124 = -434 and
// colour 8 at 434. The ring uses the same function, so it lands exactly on its button.
float colourButtonX(int colour) {
  return (float(colour) - 4.5f) * kColourSpacing;
}

// Keeps the ring on the chosen colour and the status line in step with the recorder.
class AuthorStatus : public ComponentOf<AuthorStatus> {
 public:
  TRIGON_COMPONENT(AuthorStatus)
  using Facilities = Uses<DeviceLinks>;
  Ref<SolutionGenerator> recorder;
  ObjectRef ring;
  Ref<TextLabel> status;
  Ref<LevelsGenerator> levels;
  Ref<TextLabel> code;  // the code of the level saved last, which is also put on the clipboard

  void update() override {
    // The recorder is polled every frame; once it is gone, the ring and texts stay as they were.
    const SolutionGenerator* r = recorder.get();
    if (!r) return;
    const size_t saved = r->TotalData1 ? r->TotalData1->size() : 0;
    // A change in the number of records triggers the code, so the clipboard is written once per
    // change and not every frame. With records present at the first update, the last one's code is
    // shown at once, because coded_ starts at 0.
    if (saved != coded_) {
      coded_ = saved;
      if (saved > 0) showCode(r->TotalData1->back());
    }
    if (SceneObject* o = ring.get()) {
      // Any index outside the palette hides the ring, so colourButtonX() is never asked for a
      // button that does not exist.
      const bool known = r->ColorIndex >= 1 && r->ColorIndex <= geometry::kColourCount;
      o->setActive(known);
      if (known) o->setLocalPosition({colourButtonX(r->ColorIndex), kColourRowY, 0});
    }
    if (TextLabel* l = status.get()) l->text = describe(*r);
  }

 private:
  void showCode(const TilesPerLevel& record) {
    TextLabel* label = code.get();
    const LevelsGenerator* boards = levels.get();
    // Both the label and the level source are needed; without either, nothing is copied or logged.
    if (!label || !boards) return;
    std::string why;
    std::optional<std::string> text;
    // A failure reaches `why` in two ways, filled in by codeOfLevel() or taken from an exception.
    // Either ends as text in the label, so a level that cannot be coded does not break the frame's
    // update.
    try {
      text = codeOfLevel(boards->layoutOf(record.levelNo), record, &why);
    } catch (const std::exception& e) {
      why = e.what();
    }
    if (!text) {
      label->text = "level " + std::to_string(record.levelNo) + " has no code: " + why;
      return;
    }
    // The code is shown and logged even when copying fails; only the "(copied)" note depends on
    // the result.
    const bool copied = use<DeviceLinks>().copyText(*text);
    label->text = "code: " + *text + (copied ? "  (copied)" : "");
    log::info("level " + std::to_string(record.levelNo) + " code: " + *text);
  }
  size_t coded_ = 0;

  // With one saved level and an open record of three tiles of four cells each, this gives "saved:
  // 1 level   open record: 3 tiles, 12 cells". A missing list counts as 0 levels.
  static std::string describe(const SolutionGenerator& r) {
    const size_t saved = r.TotalData1 ? r.TotalData1->size() : 0;
    std::string text = "saved: " + std::to_string(saved) + (saved == 1 ? " level" : " levels");
    if (!r.tilesPerLevel) return text + "   no open record";
    size_t cells = 0;
    // Cells are stored in rows per tile, so the total adds up the row lengths.
    for (const TilesInLevel& t : r.tilesPerLevel->Tiles)
      for (const auto& row : t.coord) cells += row.size();
    return text + "   open record: " + std::to_string(r.tilesPerLevel->Tiles.size()) + " tiles, " +
           std::to_string(cells) + " cells";
  }
};

// Zooms the camera in for the authoring scene and gives the game's view back when it goes.
class AuthorCamera : public ComponentOf<AuthorCamera> {
 public:
  TRIGON_COMPONENT(AuthorCamera)
  using Facilities = Uses<Camera>;
  void awake() override {
    Camera& camera = use<Camera>();
    // Must be read before setCenter() below, or onDestroy() would restore the authoring view's
    // centre.
    previousCenter_ = camera.center();
    // Dividing the visible world size by 1.5 shows two thirds of it in each direction, which
    // enlarges everything by 1.5.
    camera.setDesignViewport(geometry::kViewWidth / kZoom, geometry::kViewHeight / kZoom);
    camera.setCenter(kViewCenter);
  }
  void onDestroy() override {
    Camera& camera = use<Camera>();
    // The size goes back to the game's constants, while the centre goes back to the value found in
    // awake().
    camera.setDesignViewport(geometry::kViewWidth, geometry::kViewHeight);
    camera.setCenter(previousCenter_);
  }

 private:
  Vec2 previousCenter_{};
};

// Returns the object, so a caller can fetch its TextLabel or hide it as a whole.
SceneObject& caption(Scene& scene, SceneObject& parent, const char* name, Vec2 at, std::string text,
                     float size, Color color, bool bold = false) {
  SceneObject& o = ui::object(scene, &parent, name, at);
  ui::label(o, std::move(text), size, color, bold);
  return o;
}

void buildControls(Scene& scene, SceneObject& canvas, LevelsGenerator& levelsRef,
                   SolutionGenerator& recorderRef, TilePlacement& placementRef) {
  // The click handlers run long after this function has returned, so each captures its own copy of
  // a Ref.
  const Ref<LevelsGenerator> levels = levelsRef;
  const Ref<SolutionGenerator> recorder = recorderRef;
  const Ref<TilePlacement> placement = placementRef;
  SceneObject& controls = ui::object(scene, &canvas, "Controls");

  ui::iconButton(scene, &controls, "NextLevelButton", {420, 830}, draw::IconId::Play, 130,
                 col::kButton, [levels] { levels->DebugNextLevel(); });
  caption(scene, controls, "Caption next", {420, 740}, "next", 34, col::kSoftText, true);

  caption(scene, controls, "Caption colour", {0, kColourRowY + 95}, "tile colour", 34,
          col::kSoftText, true);
  SceneObject& ring = ui::object(scene, &controls, "ColourRing", {colourButtonX(1), kColourRowY});
  // The fill is fully transparent, so only the edge shows. The radius is 54 + 12 = 66, while the
  // next button's face begins 124 - 54 = 70 from this centre. Order -1 puts the ring beneath UI
  // pictures of order 0.
  auto& ringPicture =
      ring.addComponent<Picture>(Picture::circle(kColourDiameter / 2 + 12), Color{1, 1, 1, 0.0f});
  ringPicture.layer = Layer::Ui;
  ringPicture.order = -1;
  ringPicture.edgeColor = col::kText;
  ringPicture.edgeWidth = 7;
  // `k` is captured by value, so each button passes on its own number, the same one that is
  // printed on it and that places the ring.
  for (int k = 1; k <= geometry::kColourCount; ++k) {
    const Color face = Color::rgb(puzzle::tileColour(k));
    ui::textButton(scene, &controls, "Colour" + std::to_string(k), {colourButtonX(k), kColourRowY},
                   {kColourDiameter, kColourDiameter}, std::to_string(k), face,
                   [recorder, k] { recorder->AddColor(k); });
  }

  const Vec2 wide{460, 116};
  ui::textButton(
      scene, &controls, "NewTileButton", {-245, -560}, wide, "New tile", col::kAccent,
      [recorder] { recorder->AddTileInstance2(); }, int(draw::IconId::Play));
  ui::textButton(
      scene, &controls, "SaveLevelButton", {245, -560}, wide, "Save level", col::kGood,
      [recorder] { recorder->newTilePerLevel(); }, int(draw::IconId::Check));
  ui::textButton(scene, &controls, "SaveAllButton", {-245, -710}, wide, "Save all", col::kButton,
                 [recorder] { recorder->SaveAll(); });
  ui::textButton(scene, &controls, "TestBoardButton", {245, -710}, wide, "genrateTile",
                 col::kButton, [placement] { placement->Test(); });

  auto& status = scene.create("AuthorStatus", &controls).addComponent<AuthorStatus>();
  status.recorder = recorder;
  status.ring = ring;
  // Starts empty because AuthorStatus rewrites it on every update; the code label below stays
  // blank until there is a record to show.
  status.status =
      caption(scene, canvas, "Status", {0, -205}, "", 34, col::kSoftText).getComponent<TextLabel>();
  status.levels = levels;
  status.code = caption(scene, canvas, "LevelCode", {0, -262}, "", 28, col::kSoftText)
                    .getComponent<TextLabel>();
}

}  // namespace

// Order -5 lies between the board cell's pictures at -10 and -9 and the tile cells at 0.
SceneObject& makeMarkerTemplate(Scene& scene) {
  SceneObject& marker = scene.createTemplate("Marker");
  // A little smaller than a cell, so the board's own edge frames every recorded cell.
  addColourVariants(scene, marker, shrunk(cellTriangle(), 0.78f), 0.02f, -5);
  return marker;
}

void buildAuthorScene(Scene& scene, int startLevel) {
  SceneObject& canvas = scene.create("Canvas");
  SceneObject& backdrop = ui::object(scene, &canvas, "Backdrop");
  ui::backdrop(backdrop, Color::rgb(0x2b3a8c), Color::rgb(0x141a3f), Color::rgb(0xaab8ff), 31);

  SceneObject& levelCaption =
      caption(scene, canvas, "LevelCaption", {0, 830}, "", 88, col::kText, true);
  caption(scene, canvas, "Help", {0, 745}, "New tile, then its cells: lowest row first", 34,
          col::kSoftText);
  SceneObject& tileSet =
      caption(scene, canvas, "TileSet", {0, 610}, "Tile set: 0", 60, col::kAccent, true);
  tileSet.setActive(false);
  caption(scene, canvas, "Order", {0, -850},
          "Save level stores the level on screen: save, then step to the next", 30, col::kSoftText);

  // The board and the markers stand at the world origin, so that their positions are the
  // lattice's own world positions.
  SceneObject& world = scene.create("World");
  // Tied to the World object, so the zoom is undone when that object goes.
  world.addComponent<AuthorCamera>();
  SceneObject& board = scene.create("Board", &world);
  SceneObject& markers = scene.create("EditTiles", &world);

  SceneObject& systems = scene.create("GameSystems");
  auto& placement = systems.addComponent<TilePlacement>();
  // Lattice geometry and templates are set here, before the level generator and the recorder are
  // given this builder.
  configurePlacement(scene, placement);

  auto& levels = systems.addComponent<LevelsGenerator>();
  levels.placement = placement;
  levels.GridBackground = board;
  levels.DebugLevels = true;
  levels.startLevel = startLevel;
  // The caption was created without text; the level generator receives its label here.
  levels.DebugLevelText = levelCaption.getComponent<TextLabel>();

  auto& recorder = systems.addComponent<SolutionGenerator>();
  // Both members take the same builder, which is also the level generator's, so recorded cells and
  // the board share one lattice.
  recorder.tilePlacement = placement;
  recorder.placement = placement;
  recorder.DebugLevels = true;
  recorder.EditTileHoldersParent = markers;
  recorder.TileTemplate = makeMarkerTemplate(scene);
  recorder.TileSet = tileSet;
  recorder.lvlGen = levels;

  // Comes last because the handlers and the status line need all three components to exist.
  buildControls(scene, canvas, levels, recorder, placement);
}

}  // namespace trigon
