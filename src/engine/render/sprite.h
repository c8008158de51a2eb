// The plain things to draw in the world: a picture, a line and a text.
#pragma once

#include <string>
#include <vector>

#include "engine/render/picture.h"
#include "engine/render/renderer.h"
#include "engine/render/text_layout.h"

namespace engine {

// In scene data `place: PATH` sets the picture and also moves the object to where the picture was
// drawn on its sheet, wherever the object's parents stand.
class Sprite : public Renderer {
 public:
  static void Describe(Type<Sprite>& type);

  void Draw(DrawList& list) override;
  Rect LocalBounds() const override;
  void SetPicture(const Picture& shown) { picture = shown; }

  Picture picture;
  // In units. When set, the picture is stretched (or sliced) to it around the object; with no
  // picture that is a plain rectangle.
  Vec2 size;
  bool silhouette = false;

 private:
  Placer place_{picture, 1, true};
};

// Straight segments through its points, with round ends.
class Line : public Renderer {
 public:
  static void Describe(Type<Line>& type);

  void Draw(DrawList& list) override;
  Rect LocalBounds() const override;

  std::vector<Vec2> points;
  float width = 0.05f;  // World units.
  bool worldSpace = false;
};

// Text centred on the object's height; `align` says which end of it, or its middle, stands there.
class WorldText : public Renderer {
 public:
  static void Describe(Type<WorldText>& type);

  void Draw(DrawList& list) override;
  Rect LocalBounds() const override;
  void SetText(const std::string& shown) { text = shown; }

  std::string text;
  Font font;
  float size = 40;     // Pixels, at 100 to the unit.
  float maxWidth = 0;  // Likewise; 0 never wraps.
  TextAlign align = TextAlign::Center;

 private:
  mutable TextLayout layout_;
};

}  // namespace engine
