// Fonts by name. A character that a font lacks comes from any other in the content.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace engine {

struct Data;
class Reader;
class Texture;

// "Latin" is the file Fonts/Latin.font, and is what an empty handle draws with.
class Font {
 public:
  // Lengths are fractions of the text size.
  struct Glyph {
    int face = 0;
    unsigned index = 0;
    float advance = 0;
  };
  struct Bitmap {
    Texture* texture = nullptr;  // Null for a blank.
    Rect part;
    Rect box;  // Pixels from the pen.
  };

  Font() = default;
  // None when there is no such font.
  static Font Named(std::string_view name);
  void Read(Reader& reader, const Data& data);

  explicit operator bool() const { return !name_.empty(); }
  bool operator==(const Font&) const = default;
  const std::string& Name() const { return name_; }

  Glyph Find(char32_t character) const;
  // Good until `ForgetSurplusBitmaps`.
  static const Bitmap& Rasterize(const Glyph& glyph, int pixelSize);
  // Starts afresh once many sizes have piled up. Only between frames.
  static void ForgetSurplusBitmaps();

 private:
  std::string name_;
};

}  // namespace engine
