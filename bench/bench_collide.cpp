// One physics step of a level (a 100-cell board, 8 tiles of 6 cells, one tile being dragged):
// our contact world against the same overlaps found by Box2D sensor fixtures.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <map>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "level/puzzle/geometry.h"
#include "level/puzzle/lattice.h"
#include "platform/collide/overlap.h"
#include "platform/collide/world.h"
#include "scenes/board_templates.h"

namespace {
using trigon::Affine2;
using trigon::Vec2;
namespace collide = trigon::collide;

constexpr int kBoardRows = 10, kBoardColumns = 10;
// The game's own cell shapes and lattice.
constexpr float kCircleRadius = trigon::kCellContactRadius;
constexpr float kX = trigon::geometry::kXOffset, kY = trigon::geometry::kYOffset;
constexpr float kStepSeconds = 0.02f;
const Vec2 kBoardOrigin{-1.35f, 1.0f};

const collide::Polygon kTriangle = collide::makePolygon(trigon::cellTriangle());

struct Place {
  Vec2 at;
  float degrees;
};

Place latticePlace(int row, int column) {
  return {{kBoardOrigin.x + kX * float(column), kBoardOrigin.y + kY * float(row)},
          trigon::puzzle::isUpright(row, column) ? 0.0f : 180.0f};
}

// A tile is two rows of three cells; its reference cell sits at the tile's origin.
std::vector<Place> tileCells() {
  std::vector<Place> cells;
  for (int r = 0; r < 2; ++r)
    for (int c = 0; c < 3; ++c)
      cells.push_back(
          {{kX * float(c), kY * float(r)}, trigon::puzzle::isUpright(r, c) ? 0.0f : 180.0f});
  return cells;
}

// Four tiles placed edge to edge on the board, three waiting in the tray below it, and the last
// one dragged about over the board.
std::vector<Vec2> restingTiles() {
  std::vector<Vec2> tiles;
  for (auto [r, c] : {std::pair{0, 0}, {2, 0}, {0, 4}, {4, 6}})
    tiles.push_back(latticePlace(r, c).at);
  for (int i = 0; i < 3; ++i) tiles.push_back({-1.0f + 2.0f * float(i), -2.0f});
  return tiles;
}

Vec2 draggedTileAt(int step) {
  const float t = float(step) * kStepSeconds;
  return {kBoardOrigin.x + 1.2f + 1.7f * std::sin(t * 1.3f),
          kBoardOrigin.y + 2.0f + 2.6f * std::sin(t * 0.7f + 0.5f)};
}

Affine2 placeTransform(const Place& p) {
  return Affine2::trs(p.at, p.degrees, {1, 1});
}

struct Counter : collide::ContactListener {
  long touchingReports = 0, stoppedReports = 0;
  std::vector<std::pair<uint64_t, uint64_t>>* pairs = nullptr;  // collected only when checking
  void touching(uint64_t a, uint64_t b) override {
    ++touchingReports;
    if (pairs) pairs->emplace_back(std::min(a, b), std::max(a, b));
  }
  void stopped(uint64_t, uint64_t) override { ++stoppedReports; }
};

class OurLevel {
 public:
  OurLevel() {
    uint64_t group = 1;
    for (int r = 0; r < kBoardRows; ++r)
      for (int c = 0; c < kBoardColumns; ++c)
        add(kTriangle, placeTransform(latticePlace(r, c)), group++);
    std::vector<Vec2> tiles = restingTiles();
    tiles.push_back(draggedTileAt(0));
    for (Vec2 at : tiles)
      for (const Place& cell : tileCells()) {
        const Affine2 m = Affine2::translation(at) * placeTransform(cell);
        add(kTriangle, m, group);
        add(collide::Circle{{0, 0}, kCircleRadius}, m, group++);
      }
  }
  void dragTo(Vec2 at) {
    const std::vector<Place>& cells = cells_;
    const size_t first = shapes_.size() - 2 * cells.size();
    for (size_t k = 0; k < cells.size(); ++k) {
      const Affine2 m = Affine2::translation(at) * placeTransform(cells[k]);
      for (size_t j = first + 2 * k; j < first + 2 * k + 2; ++j) {
        transforms_[j] = m;
        world_.setTransform(shapes_[j], m);
      }
    }
  }
  // What the scene glue does before each step: every shape gets its transform again.
  void syncEveryShape() {
    for (size_t i = 0; i < shapes_.size(); ++i) world_.setTransform(shapes_[i], transforms_[i]);
  }
  void step(Counter& c) { world_.step(c); }
  collide::Geometry geometry(uint64_t user) const { return world_.worldGeometry(shapes_[user]); }

 private:
  void add(const collide::Geometry& g, const Affine2& m, uint64_t group) {
    shapes_.push_back(world_.create(g, shapes_.size(), group));
    transforms_.push_back(m);
    world_.setTransform(shapes_.back(), m);
  }
  collide::World world_;
  std::vector<collide::ShapeId> shapes_;
  std::vector<Affine2> transforms_;
  std::vector<Place> cells_ = tileCells();
};

// Box2D gives every polygon a skin of b2_polygonRadius, which would round off the acute corners
// of our cells, and counts shapes that share an edge as overlapping. Its sensors only ever test
// overlap, so the skin is dropped, and every edge is pulled in by half our tolerance and every
// circle shrunk by as much: then it finds the same pairs as our strict test.
constexpr float kHalfTolerance = 0.5f * collide::kTouchTolerance;

// Moves every edge outwards by `by` (inwards when negative), keeping the corners sharp.
collide::Polygon offsetPolygon(const collide::Polygon& p, float by) {
  const size_t n = size_t(p.count);
  float area2 = 0;
  for (size_t i = 0; i < n; ++i) area2 += trigon::cross(p.points[i], p.points[(i + 1) % n]);
  const float sign = area2 > 0 ? 1.0f : -1.0f;
  std::array<Vec2, collide::kMaxPolygonVertices> normal;
  std::array<float, collide::kMaxPolygonVertices> offset;
  for (size_t i = 0; i < n; ++i) {
    const Vec2 e = p.points[(i + 1) % n] - p.points[i];
    normal[i] = Vec2{e.y, -e.x} * (sign / std::sqrt(trigon::lengthSquared(e)));
    offset[i] = trigon::dot(normal[i], p.points[i]) + by;
  }
  collide::Polygon out = p;
  for (size_t i = 0; i < n; ++i) {
    const Vec2 a = normal[(i + n - 1) % n], b = normal[i];
    const float oa = offset[(i + n - 1) % n], ob = offset[i], det = trigon::cross(a, b);
    out.points[i] = {(oa * b.y - ob * a.y) / det, (a.x * ob - b.x * oa) / det};
  }
  return out;
}

collide::Geometry grown(const collide::Geometry& g, float by) {
  if (const auto* c = std::get_if<collide::Circle>(&g))
    return collide::Circle{c->center, c->radius + by};
  return offsetPolygon(std::get<collide::Polygon>(g), by);
}

b2PolygonShape box2dPolygon(const collide::Polygon& local, const Affine2& m) {
  const collide::Polygon p =
      offsetPolygon(std::get<collide::Polygon>(collide::transformed(local, m)), -kHalfTolerance);
  std::array<b2Vec2, collide::kMaxPolygonVertices> points;
  for (size_t i = 0; i < size_t(p.count); ++i) points[i].Set(p.points[i].x, p.points[i].y);
  b2PolygonShape shape;
  shape.Set(points.data(), p.count);
  shape.m_radius = 0;
  return shape;
}

struct ContactCounter : b2ContactListener {
  long begins = 0, ends = 0;
  void BeginContact(b2Contact*) override { ++begins; }
  void EndContact(b2Contact*) override { ++ends; }
};

class Box2dLevel {
 public:
  Box2dLevel() : world_(b2Vec2(0, 0)) {
    world_.SetContactListener(&counter_);
    b2BodyDef boardDef;
    b2Body* board = world_.CreateBody(&boardDef);
    for (int r = 0; r < kBoardRows; ++r)
      for (int c = 0; c < kBoardColumns; ++c) {
        b2PolygonShape cell = box2dPolygon(kTriangle, placeTransform(latticePlace(r, c)));
        sensor(board, cell);
      }
    std::vector<Vec2> tiles = restingTiles();
    tiles.push_back(draggedTileAt(0));
    for (Vec2 at : tiles) {
      // Static and kinematic bodies never pair with each other, so tiles are dynamic bodies
      // without gravity; the resting ones fall asleep, as they would in a game.
      b2BodyDef def;
      def.type = b2_dynamicBody;
      def.position.Set(at.x, at.y);
      b2Body* tile = world_.CreateBody(&def);
      for (const Place& cell : tileCells()) {
        b2PolygonShape poly = box2dPolygon(kTriangle, placeTransform(cell));
        sensor(tile, poly);
        b2CircleShape circle;
        circle.m_p.Set(cell.at.x, cell.at.y);
        circle.m_radius = kCircleRadius - kHalfTolerance;
        sensor(tile, circle);
      }
      dragged_ = tile;
    }
  }
  void dragTo(Vec2 at) {
    dragged_->SetTransform(b2Vec2(at.x, at.y), 0);
    dragged_->SetAwake(true);
  }
  // Box2D reports only beginnings and ends; the pairs touching at this step come from its
  // contact list, which is what a game would walk to get a report at every step.
  long step() {
    world_.Step(kStepSeconds, 8, 3);
    long touching = 0;
    for (b2Contact* c = world_.GetContactList(); c; c = c->GetNext()) touching += c->IsTouching();
    return touching;
  }
  const ContactCounter& counter() const { return counter_; }
  std::vector<std::pair<uint64_t, uint64_t>> touchingPairs() {
    std::vector<std::pair<uint64_t, uint64_t>> pairs;
    for (b2Contact* c = world_.GetContactList(); c; c = c->GetNext())
      if (c->IsTouching()) {
        const uint64_t a = c->GetFixtureA()->GetUserData().pointer;
        const uint64_t b = c->GetFixtureB()->GetUserData().pointer;
        pairs.emplace_back(std::min(a, b), std::max(a, b));
      }
    std::sort(pairs.begin(), pairs.end());
    return pairs;
  }

 private:
  void sensor(b2Body* body, const b2Shape& shape) {
    b2FixtureDef def;
    def.shape = &shape;
    def.isSensor = true;
    def.userData.pointer = nextUser_++;  // the same numbers as our shapes' users
    body->CreateFixture(&def);
  }
  b2World world_;
  ContactCounter counter_;
  b2Body* dragged_ = nullptr;
  uintptr_t nextUser_ = 0;
};

// Steps both worlds along the same drag and compares the pairs they find at every step. The
// two can only differ on pairs that lie within our tolerance of touching (Box2D's corners are
// pulled in a little further than its edges); any other difference is a fault.
struct Agreement {
  bool same = true;
  int steps = 0;
  long touching = 0, ends = 0, box2dEnds = 0, borderline = 0;
  std::string firstDifference;
};

using PairList = std::vector<std::pair<uint64_t, uint64_t>>;

const Agreement& agreement() {
  static const Agreement result = [] {
    Agreement a;
    OurLevel ours;
    Box2dLevel theirs;
    Counter c;
    PairList ourPairs, differing;
    c.pairs = &ourPairs;
    for (int i = 1; i <= 3000; ++i) {
      ours.dragTo(draggedTileAt(i));
      theirs.dragTo(draggedTileAt(i));
      ourPairs.clear();
      ours.step(c);
      theirs.step();
      std::sort(ourPairs.begin(), ourPairs.end());
      const PairList boxPairs = theirs.touchingPairs();
      ++a.steps;
      differing.clear();
      std::set_symmetric_difference(ourPairs.begin(), ourPairs.end(), boxPairs.begin(),
                                    boxPairs.end(), std::back_inserter(differing));
      for (auto [x, y] : differing) {
        const float t = collide::kTouchTolerance;
        const collide::Geometry gx = ours.geometry(x), gy = ours.geometry(y);
        if (collide::overlaps(grown(gx, t), grown(gy, t)) !=
            collide::overlaps(grown(gx, -t), grown(gy, -t))) {
          ++a.borderline;
          continue;
        }
        if (!a.same) continue;
        a.same = false;
        a.firstDifference = "step " + std::to_string(i) + ": only one world finds " +
                            std::to_string(x) + "-" + std::to_string(y);
      }
    }
    c.pairs = nullptr;
    a.touching = c.touchingReports;
    a.ends = c.stoppedReports;
    a.box2dEnds = theirs.counter().ends;
    return a;
  }();
  return result;
}

bool requireAgreement(benchmark::State& state) {
  if (agreement().same) return true;
  state.SkipWithError(("Box2D finds other pairs: " + agreement().firstDifference).c_str());
  return false;
}

void BM_OurWorld(benchmark::State& state) {
  if (!requireAgreement(state)) return;
  OurLevel level;
  Counter c;
  int step = 0;
  for (auto _ : state) {
    level.dragTo(draggedTileAt(++step));
    level.step(c);
  }
  state.counters["touching/step"] = double(c.touchingReports) / double(step);
}
BENCHMARK(BM_OurWorld);

void BM_OurWorldSyncingEveryShape(benchmark::State& state) {
  if (!requireAgreement(state)) return;
  OurLevel level;
  Counter c;
  int step = 0;
  for (auto _ : state) {
    level.dragTo(draggedTileAt(++step));
    level.syncEveryShape();
    level.step(c);
  }
  state.counters["touching/step"] = double(c.touchingReports) / double(step);
}
BENCHMARK(BM_OurWorldSyncingEveryShape);

void BM_Box2dSensors(benchmark::State& state) {
  if (!requireAgreement(state)) return;
  Box2dLevel level;
  long touching = 0;
  int step = 0;
  for (auto _ : state) {
    level.dragTo(draggedTileAt(++step));
    touching += level.step();
  }
  state.counters["touching/step"] = double(touching) / double(step);
}
BENCHMARK(BM_Box2dSensors);

// Keeps each run's time per step so that the ratio can be printed at the end.
class SummaryReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& r : runs)
      if (!r.error_occurred && (r.aggregate_name.empty() || r.aggregate_name == "mean"))
        nanoseconds[r.run_name.function_name] = r.GetAdjustedRealTime();
    ConsoleReporter::ReportRuns(runs);
  }
  std::map<std::string, double> nanoseconds;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  const Agreement& a = agreement();
  if (a.same)
    std::printf(
        "agreement: over %d steps Box2D found the same pairs as ours (%ld touching reports; ends: "
        "ours %ld, Box2D %ld) except %ld pair-steps within the tolerance of touching\n",
        a.steps, a.touching, a.ends, a.box2dEnds, a.borderline);
  else
    std::printf("agreement: FAILED at %s\n", a.firstDifference.c_str());
  SummaryReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  auto& ns = reporter.nanoseconds;
  const double box = ns.count("BM_Box2dSensors") ? ns["BM_Box2dSensors"] : 0;
  for (const char* name : {"BM_OurWorld", "BM_OurWorldSyncingEveryShape"})
    if (ns.count(name) && box > 0)
      std::printf("summary: %s %.0f ns per step, Box2D %.0f ns per step, Box2D / ours = %.2f\n",
                  name, ns[name], box, box / ns[name]);
  benchmark::Shutdown();
  return a.same ? 0 : 1;
}
