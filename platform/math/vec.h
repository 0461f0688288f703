// Small value types for 2D work: vectors, colours and the 2D affine transform.
#pragma once
#include <cmath>

namespace trigon {

// Plain float values whose operators return new results and share no state. Affine2 carries points
// between spaces: trs builds a transform, operator* chains them, apply and applyVector use the
// result, and inverse leads back. Equality on vectors and colours is exact, without tolerance.
struct Vec2 {
  float x = 0, y = 0;
  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  constexpr bool operator==(const Vec2&) const = default;
};

struct Vec3 {
  float x = 0, y = 0, z = 0;
  constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vec2 xy() const { return {x, y}; }
  constexpr bool operator==(const Vec3&) const = default;
};

inline float dot(Vec2 a, Vec2 b) {
  return a.x * b.x + a.y * b.y;
}
inline float cross(Vec2 a, Vec2 b) {
  // Positive when the turn from a to b runs from +x towards +y: (1,0) and (0,1) give 1, swapped
  // they give -1.
  return a.x * b.y - a.y * b.x;
}
inline float lengthSquared(Vec2 a) {
  return dot(a, a);
}

// Straight (not premultiplied) RGBA, each 0..1.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  constexpr bool operator==(const Color&) const = default;
  // Reads 0xRRGGBB and ignores higher bits: 0xff8000 gives 1, about 0.502, 0.
  static constexpr Color rgb(unsigned hex, float alpha = 1.0f) {
    return {((hex >> 16) & 0xff) / 255.0f, ((hex >> 8) & 0xff) / 255.0f, (hex & 0xff) / 255.0f,
            alpha};
  }
  constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
};

// From a (t = 0) to b (t = 1), alpha included.
constexpr Color mix(Color a, Color b, float t) {
  // t is not clamped, so values outside 0..1 extrapolate.
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
          a.a + (b.a - a.a) * t};
}

// x' = a*x + c*y + tx ; y' = b*x + d*y + ty
struct Affine2 {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static Affine2 translation(Vec2 t) { return {1, 0, 0, 1, t.x, t.y}; }
  static Affine2 scaling(Vec2 s) { return {s.x, 0, 0, s.y, 0, 0}; }
  static Affine2 rotationDegrees(float deg) {
    const float r = deg * 3.14159265358979f / 180.0f;
    const float cs = std::cos(r), sn = std::sin(r);
    return {cs, sn, -sn, cs, 0, 0};
  }
  // translation * rotation * scale, the order of a scene object's local transform.
  static Affine2 trs(Vec2 t, float deg, Vec2 s) {
    Affine2 m = rotationDegrees(deg);
    // Scaling whole columns makes the scale act before the rotation; scaling rows would stretch
    // the rotated result.
    m.a *= s.x;
    m.b *= s.x;
    m.c *= s.y;
    m.d *= s.y;
    m.tx = t.x;
    m.ty = t.y;
    return m;
  }
  Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  Vec2 applyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
  // The right-hand operand acts first: (m * o).apply(p) matches m.apply(o.apply(p)), up to
  // rounding.
  Affine2 operator*(const Affine2& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
  }
  Affine2 inverse() const {
    const float det = a * d - b * c;
    // A flattened transform, such as one with a zero scale, gets a zero matrix that sends every
    // finite point to the origin, avoiding a division by zero.
    const float id = det != 0 ? 1.0f / det : 0.0f;
    Affine2 r{d * id, -b * id, -c * id, a * id, 0, 0};
    // Needs r's linear part already inverted, since the offset is undone in the inverse's axes.
    r.tx = -(r.a * tx + r.c * ty);
    r.ty = -(r.b * tx + r.d * ty);
    return r;
  }
};

}  // namespace trigon
