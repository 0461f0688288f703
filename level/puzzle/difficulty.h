// How hard a level feels: the guesses a person who plays every forced move, and only guesses
// when none is left, can expect to take back before the board is full.
#pragma once

#include <cstdint>
#include <vector>

#include "level/puzzle/board.h"
#include "level/puzzle/tile_shape.h"

namespace trigon::puzzle {

// The player's rules, repeated until the board is full:
//  - dead end: a tile has no legal place, or a free cell is covered by no legal place: take
//    back everything since the last guess and try its next option;
//  - forced move: a tile with exactly one legal place, or a free cell that exactly one legal
//    place covers: play it (a person sees it, it costs nothing);
//  - guess: on the free cell with the fewest covering legal places (lowest row, then lowest
//    column), try its places in a random order.
// A legal place lies on free cells of matching orientation; with the area rule it must also
// leave every free region a size that some of the remaining tiles add up to. Tiles of one
// shape and orientation are interchangeable and count once.
struct Difficulty {
  // Expected guesses taken back before solving: each wrong option at a guess point comes before
  // the right one with probability 1/2 and then costs 1 plus every guess made while exhausting
  // it. With several right options, each wrong one comes first with probability 1/(right + 1).
  double w = 0;      // without the area rule
  double wPlus = 0;  // with the area rule
  double g = 0;      // guess points on the way to the solution, with the area rule
  bool solvable = false;
  // False when the board does not fit the measure's masks or the search ran past its budget;
  // the figures then mean nothing.
  bool known = false;
};

// How hard a puzzle feels in marks, as the game shows it: none when forced moves and region
// counting solve it, one below two guesses taken back, two below four, three from four on.
constexpr int difficultyMarks(double wPlus) {
  return wPlus <= 0 ? 0 : wPlus < 2 ? 1 : wPlus < 4 ? 2 : 3;
}
inline constexpr int kMostDifficultyMarks = 3;

// Each of the two searches stops after this many positions looked at.
constexpr std::int64_t kDifficultyBudget = 400'000;

Difficulty measureDifficulty(const Board& board, const std::vector<TileShape>& tiles,
                             std::int64_t budget = kDifficultyBudget);

// One of the two players alone, for the generator, which often needs only W+.
struct PlayerFigure {
  double expectedTakeBacks = 0;
  double guessPoints = 0;
  bool solvable = false;
  bool known = false;
  std::int64_t positions = 0;  // positions looked at
};
PlayerFigure measurePlayer(const Board& board, const std::vector<TileShape>& tiles, bool areaRule,
                           std::int64_t budget = kDifficultyBudget);

}  // namespace trigon::puzzle
