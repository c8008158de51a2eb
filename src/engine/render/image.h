// Pixels in memory, and their PNG and JPEG forms. Depends on nothing else in the engine: the art
// baker shares it, and any thread may use it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Colour is not multiplied by alpha.
struct Pixel {
  uint8_t r = 0, g = 0, b = 0, a = 0;
  bool operator==(const Pixel&) const = default;
};

// Rows run from the top down, as in the files.
struct Image {
  static constexpr int kMaxSide = 8192;

  Image() = default;
  Image(int columns, int rows, Pixel fill = {})
      : width(columns), height(rows), pixels(static_cast<size_t>(columns) * rows, fill) {}

  bool Empty() const { return pixels.empty(); }
  Pixel& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
  const Pixel& At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
  bool IsOpaque() const;

  // What lies outside this image comes out clear.
  Image Cropped(int left, int top, int columns, int rows) const;
  // Repeats or drops whole pixels; nothing is blended.
  Image Resized(int columns, int rows) const;

  int width = 0;
  int height = 0;
  std::vector<Pixel> pixels;
};

// PNG or JPEG, told apart by content. None when the bytes are neither, damaged or too large.
std::optional<Image> DecodeImage(std::string_view bytes);

// An empty image gives no bytes.
std::string EncodePng(const Image& image);
std::string EncodeJpeg(const Image& image, int quality = 75);

}  // namespace engine
