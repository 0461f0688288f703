// Colour measures for the readability checks.
#include "tests/support/colour_metrics.h"

#include <algorithm>
#include <cmath>

namespace trigon::colour {
namespace {

// Turns colours into numbers that tell how well they can be told apart. difference() sends both
// colours through simulate(), toLab() and ciede2000(), while contrastRatio() compares two relative
// luminances; both paths decode sRGB with toLinear() first. Alpha plays no part in either measure,
// so a translucent colour has to be flattened with over() beforehand. The functions keep no state.
constexpr double kPi = 3.14159265358979323846;

// Decodes one sRGB channel from 0..1 to linear light, with a straight segment near black and a
// power curve above it: 0.5 becomes about 0.214.
double toLinear(double v) {
  return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

// Full-severity dichromat matrices on linear RGB (Machado, Oliveira and Fernandes, 2009).
constexpr double kProtanopia[3][3] = {{0.152286, 1.052583, -0.204868},
                                      {0.114503, 0.786281, 0.099216},
                                      {-0.003882, -0.048116, 1.051998}};
// Each row sums to 1 within rounding, as in the other two matrices, so greys and white pass
// through unchanged.
constexpr double kDeuteranopia[3][3] = {{0.367322, 0.860646, -0.227968},
                                        {0.280085, 0.672501, 0.047413},
                                        {-0.011820, 0.042940, 0.968881}};
constexpr double kTritanopia[3][3] = {{1.255528, -0.076749, -0.178779},
                                      {-0.078411, 0.930809, 0.147602},
                                      {0.004733, 0.691367, 0.303900}};

// The cube root gives way to a straight line near zero, where its slope would grow without bound.
// Both branches give 6/29 at the joint.
double labF(double t) {
  constexpr double d = 6.0 / 29.0;
  return t > d * d * d ? std::cbrt(t) : t / (3 * d * d) + 4.0 / 29.0;
}

// atan2 yields -180 to 180 degrees, but the hue formulas expect 0 to 360: -90 becomes 270.
double degrees(double rad) {
  double d = rad * 180.0 / kPi;
  return d < 0 ? d + 360.0 : d;
}
double radians(double deg) {
  return deg * kPi / 180.0;
}

}  // namespace

const char* visionName(Vision v) {
  switch (v) {
    case Vision::Normal:
      return "normal";
    case Vision::Protanopia:
      return "protanopia";
    case Vision::Deuteranopia:
      return "deuteranopia";
    case Vision::Tritanopia:
      return "tritanopia";
  }
  return "?";
}

Color simulate(Color c, Vision v) {
  const double(*m)[3] = v == Vision::Protanopia     ? kProtanopia
                        : v == Vision::Deuteranopia ? kDeuteranopia
                        : v == Vision::Tritanopia   ? kTritanopia
                                                    : nullptr;
  // Normal vision has no matrix, and the colour returns exactly as it came, without a round trip
  // through linear light.
  if (!m) return c;
  const double lin[3] = {toLinear(c.r), toLinear(c.g), toLinear(c.b)};
  double out[3];
  for (int i = 0; i < 3; ++i) {
    const double s = m[i][0] * lin[0] + m[i][1] * lin[1] + m[i][2] * lin[2];
    // Negative coefficients can push a channel out of range: pure blue under protanopia gives red
    // -0.204868, which becomes 0.
    const double l = std::clamp(s, 0.0, 1.0);
    out[i] = l <= 0.0031308 ? 12.92 * l : 1.055 * std::pow(l, 1 / 2.4) - 0.055;
  }
  return {float(out[0]), float(out[1]), float(out[2]), c.a};
}

Lab toLab(Color c) {
  const double r = toLinear(c.r), g = toLinear(c.g), b = toLinear(c.b);
  // sRGB to XYZ under D65, then to CIELAB with the D65 white.
  const double x = (0.4124564 * r + 0.3575761 * g + 0.1804375 * b) / 0.95047;
  const double y = 0.2126729 * r + 0.7151522 * g + 0.0721750 * b;
  const double z = (0.0193339 * r + 0.1191920 * g + 0.9503041 * b) / 1.08883;
  const double fx = labF(x), fy = labF(y), fz = labF(z);
  // White has fx, fy and fz all at 1, which gives L 100 and a and b 0, within rounding.
  return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

double ciede2000(Lab x, Lab y) {
  const double c1 = std::hypot(x.a, x.b), c2 = std::hypot(y.a, y.b);
  const double cMean = (c1 + c2) / 2;
  const double c7 = std::pow(cMean, 7);
  // Stretches the a axis by up to half for dull colours and hardly at all for vivid ones; two
  // greys give g = 0.5.
  const double g = 0.5 * (1 - std::sqrt(c7 / (c7 + std::pow(25.0, 7))));
  const double a1 = (1 + g) * x.a, a2 = (1 + g) * y.a;
  const double cp1 = std::hypot(a1, x.b), cp2 = std::hypot(a2, y.b);
  // A grey has no hue, so 0 stands in for it; the mean hue below relies on that.
  const double hp1 = (a1 == 0 && x.b == 0) ? 0 : degrees(std::atan2(x.b, a1));
  const double hp2 = (a2 == 0 && y.b == 0) ? 0 : degrees(std::atan2(y.b, a2));

  const double dL = y.L - x.L, dC = cp2 - cp1;
  double dh = 0;
  if (cp1 * cp2 != 0) {
    // Takes the short way round the circle: hues 350 and 10 give -340, which becomes 20.
    dh = hp2 - hp1;
    if (dh > 180) dh -= 360;
    if (dh < -180) dh += 360;
  }
  const double dH = 2 * std::sqrt(cp1 * cp2) * std::sin(radians(dh / 2));

  const double lMean = (x.L + y.L) / 2, cpMean = (cp1 + cp2) / 2;
  // If either colour is grey the sum stays as it is, being the other colour's hue plus 0.
  // Otherwise the mean also goes the short way: 350 and 10 give 0, not 180.
  double hMean = hp1 + hp2;
  if (cp1 * cp2 != 0) {
    if (std::fabs(hp1 - hp2) <= 180)
      hMean /= 2;
    else
      hMean = hMean < 360 ? (hMean + 360) / 2 : (hMean - 360) / 2;
  }
  const double t = 1 - 0.17 * std::cos(radians(hMean - 30)) + 0.24 * std::cos(radians(2 * hMean)) +
                   0.32 * std::cos(radians(3 * hMean + 6)) -
                   0.20 * std::cos(radians(4 * hMean - 63));
  const double dTheta = 30 * std::exp(-std::pow((hMean - 275) / 25, 2));
  const double cp7 = std::pow(cpMean, 7);
  const double rc = 2 * std::sqrt(cp7 / (cp7 + std::pow(25.0, 7)));
  const double sl = 1 + 0.015 * std::pow(lMean - 50, 2) / std::sqrt(20 + std::pow(lMean - 50, 2));
  const double sc = 1 + 0.045 * cpMean;
  const double sh = 1 + 0.015 * cpMean * t;
  // Couples chroma and hue differences, most strongly for vivid colours around hue 275, so the
  // root below isn't a plain sum of squares.
  const double rt = -std::sin(radians(2 * dTheta)) * rc;
  const double l = dL / sl, c = dC / sc, h = dH / sh;
  return std::sqrt(l * l + c * c + h * h + rt * c * h);
}

double difference(Color x, Color y, Vision v) {
  return ciede2000(toLab(simulate(x, v)), toLab(simulate(y, v)));
}

// Blends the encoded channel values, not linear light: white at alpha 0.25 over black gives 0.25.
// The result is opaque.
Color over(Color top, Color below) {
  return {below.r + (top.r - below.r) * top.a, below.g + (top.g - below.g) * top.a,
          below.b + (top.b - below.b) * top.a, 1};
}

double relativeLuminance(Color c) {
  return 0.2126 * toLinear(c.r) + 0.7152 * toLinear(c.g) + 0.0722 * toLinear(c.b);
}

double contrastRatio(Color x, Color y) {
  const double a = relativeLuminance(x), b = relativeLuminance(y);
  // Taking the larger luminance on top makes the order of arguments irrelevant. White and black
  // give 1.05 / 0.05 = 21, and equal colours give 1.
  return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

}  // namespace trigon::colour
