// Vectors, colours, rectangles and 2D transforms. y is up and angles are degrees, anticlockwise.
#pragma once

#include <cmath>

namespace engine {

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDegToRad = kPi / 180;
inline constexpr float kRadToDeg = 180 / kPi;
inline constexpr float kPixelsPerUnit = 100;

template <class T>
constexpr T Clamp(T value, T low, T high) {
  // `low` is tested first, so it wins for a value below both when the bounds are swapped: Clamp(0,
  // 5, 1) is 5. A NaN fails both tests and comes back unchanged.
  return value < low ? low : (value > high ? high : value);
}
constexpr float Clamp01(float value) { return Clamp(value, 0.f, 1.f); }

// Does not clamp `t`, so curves may overshoot.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
  return from + (to - from) * t;
}

// Halves go to the even neighbour.
inline float Round(float value) { return std::nearbyint(value); }
inline int RoundToInt(float value) { return static_cast<int>(Round(value)); }

// Wraps into [0, length).
inline float Repeat(float value, float length) {
  // The floor makes negative values wrap upwards: Repeat(-30, 360) is -30 + 360 = 330, where a
  // remainder would keep the sign. `length` must not be 0, which gives NaN.
  return value - std::floor(value / length) * length;
}

struct Vec2 {
  float x = 0, y = 0;

  constexpr Vec2() = default;
  constexpr Vec2(float x, float y) : x(x), y(y) {}

  constexpr float SqrLength() const { return x * x + y * y; }
  float Length() const { return std::sqrt(SqrLength()); }
  Vec2 Normalized() const {
    const float length = Length();
    // Too short a vector has no usable direction and becomes zero, so a caller may get length 0
    // instead of 1.
    return length > 1e-5f ? Vec2{x / length, y / length} : Vec2{};
  }
  constexpr bool operator==(const Vec2&) const = default;
};

constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
constexpr Vec2 operator-(Vec2 a) { return {-a.x, -a.y}; }
constexpr Vec2 operator*(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
constexpr Vec2 operator*(Vec2 a, float k) { return {a.x * k, a.y * k}; }
constexpr Vec2 operator*(float k, Vec2 a) { return a * k; }
constexpr Vec2 operator/(Vec2 a, float k) { return {a.x / k, a.y / k}; }
constexpr Vec2& operator+=(Vec2& a, Vec2 b) { return a = a + b; }
constexpr Vec2& operator-=(Vec2& a, Vec2 b) { return a = a - b; }
constexpr Vec2& operator*=(Vec2& a, float k) { return a = a * k; }
constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
// The signed area spanned by both: positive when `b` lies anticlockwise of `a`, as (1, 0) and (0,
// 1) give 1, and 0 when they are parallel.
constexpr float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
inline float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }

// A position with a depth. z only orders things: smaller is nearer to the camera.
struct Vec3 {
  float x = 0, y = 0, z = 0;

  constexpr Vec3() = default;
  constexpr Vec3(float x, float y, float z) : x(x), y(y), z(z) {}
  constexpr Vec3(Vec2 v, float z = 0) : x(v.x), y(v.y), z(z) {}

  constexpr Vec2 xy() const { return {x, y}; }
  constexpr float SqrLength() const { return x * x + y * y + z * z; }
  float Length() const { return std::sqrt(SqrLength()); }
  Vec3 Normalized() const {
    const float length = Length();
    return length > 1e-5f ? Vec3{x / length, y / length, z / length} : Vec3{};
  }
  constexpr bool operator==(const Vec3&) const = default;
};

constexpr Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
constexpr Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
constexpr Vec3 operator-(Vec3 a) { return {-a.x, -a.y, -a.z}; }
constexpr Vec3 operator*(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
constexpr Vec3 operator*(Vec3 a, float k) { return {a.x * k, a.y * k, a.z * k}; }
constexpr Vec3 operator*(float k, Vec3 a) { return a * k; }
constexpr Vec3 operator/(Vec3 a, float k) { return {a.x / k, a.y / k, a.z / k}; }
constexpr Vec3& operator+=(Vec3& a, Vec3 b) { return a = a + b; }
constexpr Vec3& operator-=(Vec3& a, Vec3 b) { return a = a - b; }
constexpr Vec3& operator*=(Vec3& a, float k) { return a = a * k; }
// Depth counts: from (0, 0, 0) to (3, 0, 4) is 5, while the distance between their xy() is 3.
inline float Distance(Vec3 a, Vec3 b) { return (a - b).Length(); }

// Channels run from 0 to 1; alpha is not premultiplied.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  static constexpr Color White() { return {}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr bool operator==(const Color&) const = default;
};

constexpr Color operator+(Color p, Color q) { return {p.r + q.r, p.g + q.g, p.b + q.b, p.a + q.a}; }
constexpr Color operator-(Color p, Color q) { return {p.r - q.r, p.g - q.g, p.b - q.b, p.a - q.a}; }
constexpr Color operator*(Color p, Color q) { return {p.r * q.r, p.g * q.g, p.b * q.b, p.a * q.a}; }
constexpr Color operator*(Color p, float k) { return {p.r * k, p.g * k, p.b * k, p.a * k}; }

struct Rect {
  Vec2 min, max;

  static constexpr Rect Around(Vec2 center, Vec2 size) {
    return {center - size / 2, center + size / 2};
  }
  constexpr Vec2 Size() const { return max - min; }
  constexpr Vec2 Center() const { return (min + max) / 2; }
  constexpr bool Empty() const { return max.x <= min.x || max.y <= min.y; }
  constexpr bool Contains(Vec2 p) const {
    return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
  }
  constexpr bool Overlaps(const Rect& o) const {
    // Shared edges count, so boxes from 0 to 1 and from 1 to 2 overlap although their Intersection
    // is Empty().
    return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y;
  }
  constexpr Rect Including(Vec2 p) const {
    // Growing a default `Rect` keeps the origin inside, so start from a box whose corners are both
    // the first point, as Affine::Bounds does.
    return {{p.x < min.x ? p.x : min.x, p.y < min.y ? p.y : min.y},
            {p.x > max.x ? p.x : max.x, p.y > max.y ? p.y : max.y}};
  }
  constexpr Rect Union(const Rect& o) const { return Including(o.min).Including(o.max); }
  constexpr Rect Intersection(const Rect& o) const {
    // Boxes from 0 to 1 and from 3 to 4 give min 3 and max 1, a size of -2, so check Empty()
    // before using the size.
    return {{o.min.x > min.x ? o.min.x : min.x, o.min.y > min.y ? o.min.y : min.y},
            {o.max.x < max.x ? o.max.x : max.x, o.max.y < max.y ? o.max.y : max.y}};
  }
  constexpr bool operator==(const Rect&) const = default;
};

// A 2D transform given by where it puts the two axes and the origin.
struct Affine {
  Vec2 xAxis{1, 0}, yAxis{0, 1}, origin;

  // Scales, then turns, then moves.
  static Affine From(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float c = std::cos(degrees * kDegToRad), s = std::sin(degrees * kDegToRad);
    // Each axis is the turned image of a scaled unit vector: 90 degrees with scale (2, 1) gives
    // xAxis (0, 2) and yAxis (-1, 0), but for rounding.
    return {{c * scale.x, s * scale.x}, {-s * scale.y, c * scale.y}, position};
  }
  // Leaves the origin out, so it suits offsets, which a move must not change.
  constexpr Vec2 Direction(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
  constexpr Vec2 Point(Vec2 p) const { return Direction(p) + origin; }
  constexpr Rect Bounds(const Rect& r) const {
    // A turn can make any corner the outermost, so all four are mapped. The unit square turned by
    // 45 degrees spans -0.71 to 0.71 in x, yet its min and max corners both land on x = 0.
    return Rect{Point(r.min), Point(r.min)}
        .Including(Point(r.max))
        .Including(Point({r.min.x, r.max.y}))
        .Including(Point({r.max.x, r.min.y}));
  }
  // The inverse of a flattened transform maps everything to the origin.
  constexpr Affine Inverse() const {
    // Negative for a mirrored transform, which can still be inverted; 0 when the axes are parallel
    // or one of them is zero.
    const float det = Cross(xAxis, yAxis);
    if (det == 0) return {{}, {}, {}};
    Affine inverse{Vec2{yAxis.y, -xAxis.y} / det, Vec2{-yAxis.x, xAxis.x} / det, {}};
    // Needs the inverse axes set above. For scale 2 and origin (6, 0) they halve, the new origin
    // is (-3, 0), and (6, 0) maps back to 3 - 3 = 0.
    inverse.origin = -inverse.Direction(origin);
    return inverse;
  }
  // Applies `inner` first.
  constexpr Affine operator*(const Affine& inner) const {
    // The inner axes are offsets and go through Direction; only the inner origin takes up this
    // transform's move. So (a * b).Point(p) is a.Point(b.Point(p)), but for rounding.
    return {Direction(inner.xAxis), Direction(inner.yAxis), Point(inner.origin)};
  }
  constexpr bool operator==(const Affine&) const = default;
};

}  // namespace engine
