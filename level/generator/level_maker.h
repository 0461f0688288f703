// Making one level to a plan: a board outline cut into tiles, checked by the solver and
// measured by the difficulty figure.
#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "level/generator/level_plan.h"
#include "level/generator/random.h"
#include "level/puzzle/difficulty.h"
#include "level/puzzle/layout.h"
#include "level/puzzle/puzzle_identity.h"
#include "level/puzzle/records.h"

namespace trigon::levelgen {

struct MadeLevel {
  puzzle::Layout layout;
  puzzle::LevelRecord record;
  std::string outline;  // the silhouette's name, for the log
  double wPlus = 0;     // as measured while making it
  double guesses = 0;
};

// What a new level must not repeat: the outlines and boards of the levels just before it, and
// every puzzle made so far.
struct Avoid {
  std::vector<std::string> outlines;
  std::vector<std::vector<puzzle::Cell>> boards;  // outline keys
  std::set<puzzle::PuzzleKey> puzzles;
};

// Runs body(0) .. body(count - 1), in any order and at once if it likes; the results may not
// depend on the order. The level tool hands in one that uses every core; the default runs them
// one after another (the daily puzzle, made in the browser, has one thread).
using ParallelFor = std::function<void(int count, const std::function<void(int)>& body)>;

// The teaching level every player starts on.
MadeLevel firstLevel();

// Outlines are tried in a random order; each is cut up to the plan's number of times, and the
// first cut with one solution whose W+ lands on the plan's aim is kept. When none lands, the
// nearest one seen. Each cut draws from a random source of its own, seeded from `random`, so
// the level is the same however the cuts are shared out.
std::optional<MadeLevel> makeLevel(const LevelPlan& plan, const Avoid& avoid, Random& random,
                                   const ParallelFor& parallel = {});

// Only these outlines (by name), in this order; for the daily puzzle, which tries the outlines
// that give a person something to think about.
std::optional<MadeLevel> makeLevelFrom(const LevelPlan& plan,
                                       const std::vector<std::string>& outlineNames,
                                       Random& random);

}  // namespace trigon::levelgen
