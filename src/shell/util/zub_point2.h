// A cell position of the grid puzzles: two decimals with whole-number views.
#pragma once

#include <string>

#include "game.h"

namespace game {

struct ZubPoint2 {
  float x = 0, y = 0;

  constexpr ZubPoint2() = default;
  constexpr ZubPoint2(float x, float y) : x(x), y(y) {}

  // Truncated towards zero.
  constexpr int IntX() const { return static_cast<int>(x); }
  constexpr int IntY() const { return static_cast<int>(y); }
  constexpr operator Vec2() const { return {x, y}; }

  constexpr ZubPoint2 operator+(ZubPoint2 o) const { return {x + o.x, y + o.y}; }
  constexpr ZubPoint2 operator-(ZubPoint2 o) const { return {x - o.x, y - o.y}; }
  constexpr ZubPoint2 operator*(ZubPoint2 o) const { return {x * o.x, y * o.y}; }
  constexpr ZubPoint2 operator/(ZubPoint2 o) const { return {x / o.x, y / o.y}; }
  constexpr bool operator==(const ZubPoint2&) const = default;
  bool Equals(const Value& other) const { return other.As<ZubPoint2>() == *this; }

  std::string ToString() const { return fmt::format("{:.7G},{:.7G}", x, y); }
  size_t GetHashCode() const { return std::hash<float>()(x) * 31 + std::hash<float>()(y); }

  // [x, y] in scene data.
  void Read(Reader& reader, const Data& data) {
    Vec2 point = *this;
    reader.Read(data, point);
    *this = {point.x, point.y};
  }
};

}  // namespace game
