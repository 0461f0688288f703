// The catalogue of board outlines the generator draws boards from.
#pragma once

#include <string>
#include <vector>

#include "level/puzzle/layout.h"

namespace trigon::levelgen {

struct Silhouette {
  std::string name;
  int minRows = 2;
  int maxRows = 5;
  // The board of `rows` rows at size step `size` (bigger steps give more cells); empty when
  // the outline does not exist at that size.
  puzzle::Layout (*build)(int rows, int size) = nullptr;
};

const std::vector<Silhouette>& silhouettes();

// Cells of a layout.
int cellCount(const puzzle::Layout& layout);

}  // namespace trigon::levelgen
