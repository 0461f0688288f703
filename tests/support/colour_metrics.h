// Colour measures for the readability checks: simulated colour-vision deficiencies, the
// CIEDE2000 colour difference and the relative-luminance contrast ratio of text.
#pragma once
#include "platform/math/vec.h"

namespace trigon::colour {

enum class Vision { Normal, Protanopia, Deuteranopia, Tritanopia };
inline constexpr Vision kVisions[] = {Vision::Normal, Vision::Protanopia, Vision::Deuteranopia,
                                      Vision::Tritanopia};
const char* visionName(Vision v);

struct Lab {
  double L, a, b;
};

// `c` as seen with vision `v` (full-severity simulation in linear light), alpha ignored.
Color simulate(Color c, Vision v);
Lab toLab(Color c);
double ciede2000(Lab x, Lab y);
// The difference of two colours as seen with vision `v`.
double difference(Color x, Color y, Vision v);
// `top` with its alpha laid over the opaque `below`.
Color over(Color top, Color below);
double relativeLuminance(Color c);
// Between 1 and 21; text needs at least 4.5 against its background.
double contrastRatio(Color x, Color y);

}  // namespace trigon::colour
