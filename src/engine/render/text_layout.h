// Breaks UTF-8 text into lines, measures it and draws it. Latin text wraps between words, Chinese
// between characters.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/enum.h"
#include "engine/core/math.h"
#include "engine/render/font.h"

namespace engine {

class DrawList;

ENGINE_ENUM(TextAlign, Left, Center, Right);

// How much of the spare room lies to the left of the text.
constexpr float AlignShare(TextAlign align) { return static_cast<float>(align) / 2; }

// All lengths are in the one unit that `size` is in.
struct TextStyle {
  Font font;
  float size = 32;
  float maxWidth = 0;  // 0 never wraps.
  int maxLines = 0;    // 0 for any number; the rest is left out.
  float lineSpacing = 0;
  float letterSpacing = 0;
  TextAlign align = TextAlign::Left;  // Of the lines within the widest.
  bool colorTags = false;             // "[RRGGBB]" or "[RRGGBBAA]" up to "[-]".
  bool operator==(const TextStyle&) const = default;
};

// The text fills `Size()` rightwards and downwards from the origin.
class TextLayout {
 public:
  static constexpr float kLineHeight = 1.25f;  // Times the size.

  // Costs nothing when neither has changed.
  void Set(std::string_view text, const TextStyle& style);

  // An empty text has no lines and no size.
  Vec2 Size() const { return size_; }
  int LineCount() const { return lineCount_; }
  // The top of the caret that stands before that byte of the text.
  Vec2 CaretAt(size_t byte) const;

  // Tagged runs take only their alpha from `color`.
  void Draw(DrawList& list, const Affine& toWorld, Color color) const;

 private:
  struct Letter {
    char32_t character;
    size_t byte;
    Font::Glyph glyph;
    std::optional<Color> color;
    Vec2 topLeft;
  };
  struct Row {
    size_t first, end;
  };
  void ReadLetters();
  size_t EndOfLine(size_t first) const;
  float InkedWidth(const Row& row) const;
  std::vector<size_t> BreaksWithin(const Row& row) const;
  void MendWidows(std::vector<Row>& rows) const;
  void PlaceLetters();
  float Advance(const Letter& letter) const;

  std::string text_;
  TextStyle style_;
  std::vector<Letter> letters_;
  Vec2 size_;
  Vec2 end_;
  int lineCount_ = 0;
};

}  // namespace engine
