// What one frame shows: textured parallelograms in screen pixels, back to front. Building it
// touches no pixels, so it costs the same with a window and without.
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/render/picture.h"

namespace engine {

// How a picture is coloured. A silhouette keeps only the picture's shape.
struct Paint {
  Paint() = default;
  Paint(Color tint, bool flat = false) : color(tint), silhouette(flat) {}

  Color color;
  bool silhouette = false;
};

class DrawList {
 public:
  struct Quad {
    Texture* texture;   // Null for plain colour.
    uint64_t revision;  // The texture's when listed, for telling frames apart.
    Affine shape;       // From the unit square to the screen.
    Rect part;          // Of the texture, from 0 to 1 and y up.
    Rect clip;
    Paint paint;
  };
  struct Vertex {
    Vec2 position, part;
    Color color;
  };
  // The developer overlay, which is drawn over every quad.
  struct Mesh {
    Texture* texture;
    Rect clip;
    std::vector<Vertex> triangles;
  };

  // `toWorld` places the shape; boxes are in its space. An empty picture draws nothing.

  // At its natural size in units, with its pivot on the origin.
  void Draw(const Picture& picture, const Affine& toWorld, const Paint& paint = {});
  // Filling the box, with all of the picture or the given part (0 to 1, y up).
  void Stretch(const Picture& picture, const Affine& toWorld, const Rect& box,
               const Paint& paint = {}, const Rect& part = {{0, 0}, {1, 1}});
  // Like `Stretch`, but the picture's border keeps its thickness; `pixel` is the length of one of
  // its pixels in the box's space.
  void Slice(const Picture& picture, const Affine& toWorld, const Rect& box,
             const Paint& paint = {}, float pixel = 1);
  void Fill(const Affine& toWorld, const Rect& box, Color color);
  // Between two world points, with round ends.
  void Line(Vec2 from, Vec2 to, float width, Color color);

  // Limits what follows to a world rectangle, within the clips pushed before.
  void PushClip(const Rect& world);
  void PopClip();

  // Empties the list, keeping its memory.
  void Begin(Vec2 screenSize);
  void SetView(const Affine& worldToScreen) { view_ = worldToScreen; }
  const Affine& View() const { return view_; }
  // Skips what lies outside the clip or is fully clear.
  void Add(Texture* texture, const Affine& toScreen, const Rect& box, const Rect& part,
           const Paint& paint);

  Vec2 ScreenSize() const { return clips_.front().max; }
  const std::vector<Quad>& Quads() const { return quads_; }

  Color background = Color::Black();
  std::vector<Mesh> overlay;

 private:
  std::vector<Quad> quads_;
  std::vector<Rect> clips_{Rect{}};
  Affine view_;
};

}  // namespace engine
