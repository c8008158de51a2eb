// The baked form of a picture: one line of measurements, then a PNG or a JPEG. The line alone is
// enough to lay a scene out, so pixels are decoded only when they are drawn.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Lengths are in sheet pixels, with y up.
struct PictureHeader {
  static constexpr std::string_view kExtension = ".picture";
  static constexpr size_t kMaxLength = 256;

  std::string Line() const;
  // Reads the first line of `bytes`.
  static std::optional<PictureHeader> Parse(std::string_view bytes);

  std::string fingerprint = "-";  // Of everything the picture was baked from.
  int columns = 0, rows = 0;      // Of the stored image.
  float width = 0, height = 0;
  float pivotX = 0, pivotY = 0;    // From the bottom left corner.
  float placeX = 0, placeY = 0;    // Of the pivot, from the sheet's origin.
  float originX = 0, originY = 0;  // That origin, in the sheet's own coordinates.
  std::array<float, 4> border{};   // Left, top, right, bottom.
};

}  // namespace engine
