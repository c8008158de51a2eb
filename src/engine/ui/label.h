// A widget that shows text.
#pragma once

#include <string>

#include "engine/render/text_layout.h"
#include "engine/ui/widget.h"

namespace engine {

// With a width it wraps; with a height as well, the letters shrink until the text fits. A side left
// at zero follows the text. Its measures are right as soon as a field is set.
class Label : public Widget {
 public:
  static void Describe(Type<Label>& type);

  Vec2 Size() const override;
  void Draw(DrawList& list, float opacity) const override;

  void SetText(const std::string& shown) { text = shown; }
  Vec2 TextSize() const { return Layout().Size(); }
  int LineCount() const { return Layout().LineCount(); }
  // The top of a caret before that byte of the text, in the object's space.
  Vec2 CaretAt(size_t byte) const { return TextCorner() + Layout().CaretAt(byte); }

  std::string text;
  Font font;
  float fontSize = 36;
  // Unless it is set, lines keep to the pivot's side.
  std::optional<TextAlign> align;
  float lineSpacing = 0;
  bool colorTags = true;  // "[RRGGBB]" up to "[-]".
  Color outline = Color::Clear();

 private:
  const TextLayout& Layout() const;
  TextAlign Alignment() const;
  Vec2 TextCorner() const;

  // What `layout_` was made for, before any shrinking.
  struct Request {
    std::string text;
    TextStyle style;
    float height = 0;
  };
  mutable Request request_;
  mutable TextLayout layout_;
};

}  // namespace engine
