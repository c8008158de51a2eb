/*
 * Turns pictures, fills and lines into a flat list of textured quads in screen pixels, in the
 * order they are drawn. Begin empties the list and sets the whole screen as the first clip. Every
 * drawing call ends in Add, which applies the grid, drops what cannot be seen and stores the quad
 * with the clip then on top of the stack.
 */
#include "engine/render/draw_list.h"

#include <algorithm>
#include <cmath>

#include "engine/core/per_run.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

constexpr Rect kWhole{{0, 0}, {1, 1}};

// A line is this disc, pulled apart in the middle.
struct Disc {
  static constexpr int kSide = 32;
  static constexpr float kRadius = 14;

  Disc() {
    Image image(kSide, kSide);
    for (int y = 0; y < kSide; ++y) {
      for (int x = 0; x < kSide; ++x) {
        const Vec2 fromCenter{x + 0.5f - kSide / 2.f, y + 0.5f - kSide / 2.f};
        // Cover falls from 1 at 12.5 pixels from the centre to 0 at 15.5, so the soft edge ends
        // within the picture's half side of 16.
        const float cover = Clamp01(0.5f + (kRadius - fromCenter.Length()) / 3);
        image.At(x, y) = {255, 255, 255, static_cast<uint8_t>(cover * 255)};
      }
    }
    picture = Picture::FromImage(std::move(image));
  }
  Picture picture;
};
PerRun<Disc> disc;

// The four edges of a slice's three stripes. Borders that do not fit shrink alike.
std::array<float, 4> Stripes(float from, float to, float first, float last) {
  // From 0 to 10 with borders 12 and 8, the fit is 0.5 and the edges are 0, 6, 6, 10; Add then
  // drops the empty middle. Without borders the test avoids dividing by zero.
  const float fit = first + last > 0 ? std::min(1.f, (to - from) / (first + last)) : 0;
  return {from, from + first * fit, to - last * fit, to};
}

// Corners lie on a grid of quarter pixels. A thing that drifts by a fraction of a pixel a frame,
// such as a breathing cloud, then changes its pixels a few times a second rather than in every
// frame, and a window pays its whole size for each change; a quarter of a pixel does not show.
constexpr float kGrid = 4;

Vec2 OnGrid(Vec2 point) {
  return {std::round(point.x * kGrid) / kGrid, std::round(point.y * kGrid) / kGrid};
}

}  // namespace

void DrawList::Begin(Vec2 screenSize) {
  quads_.clear();
  overlay.clear();
  clips_.assign(1, {{}, screenSize});
  view_ = {};
  background = Color::Black();
}

void DrawList::Add(Texture* texture, const Affine& toScreen, const Rect& box, const Rect& part,
                   const Paint& paint) {
  if (paint.color.a <= 0) return;
  const Vec2 size = box.Size();
  const Vec2 corner = toScreen.Point(box.min), origin = OnGrid(corner);
  // The far corners are rounded, not the side lengths, so that quads sharing an edge meet on the
  // same grid point. The axes span the whole box: `shape` maps the unit square to the screen.
  const Affine shape{OnGrid(corner + toScreen.xAxis * size.x) - origin,
                     OnGrid(corner + toScreen.yAxis * size.y) - origin, origin};
  const Vec2 extent{std::abs(shape.xAxis.x) + std::abs(shape.yAxis.x),
                    std::abs(shape.xAxis.y) + std::abs(shape.yAxis.y)};
  const Rect& clip = clips_.back();
  // Also false for infinite and NaN corners. A quad so thin that its corners round together is
  // dropped here too.
  const bool hasArea = std::isnormal(Cross(shape.xAxis, shape.yAxis));
  if (!hasArea || clip.Empty() || !Rect::Around(shape.Point({0.5f, 0.5f}), extent).Overlaps(clip)) {
    return;
  }
  if (texture) texture->MarkDrawn();
  // The revision is taken now, so that comparing quads later shows a change of pixels in the same
  // texture.
  quads_.push_back({texture, texture ? texture->Revision() : 0, shape, part, clip, paint});
}

void DrawList::Draw(const Picture& picture, const Affine& toWorld, const Paint& paint) {
  Stretch(picture, toWorld, picture.Bounds(), paint);
}

void DrawList::Stretch(const Picture& picture, const Affine& toWorld, const Rect& box,
                       const Paint& paint, const Rect& part) {
  if (picture) Add(picture.GetTexture(), view_ * toWorld, box, part, paint);
}

void DrawList::Slice(const Picture& picture, const Affine& toWorld, const Rect& box,
                     const Paint& paint, float pixel) {
  if (!picture) return;
  const Border border = picture.SliceBorder();
  const Vec2 size = picture.PixelSize();
  const auto x = Stripes(box.min.x, box.max.x, border.left * pixel, border.right * pixel);
  const auto y = Stripes(box.min.y, box.max.y, border.bottom * pixel, border.top * pixel);
  // Picture edges use the borders in full, even where the box had to shrink them, so a tight
  // corner is squeezed rather than cut off.
  const auto u = Stripes(0, 1, border.left / size.x, border.right / size.x);
  const auto v = Stripes(0, 1, border.bottom / size.y, border.top / size.y);
  const Affine toScreen = view_ * toWorld;
  for (size_t row = 0; row < 3; ++row) {
    for (size_t column = 0; column < 3; ++column) {
      Add(picture.GetTexture(), toScreen, {{x[column], y[row]}, {x[column + 1], y[row + 1]}},
          {{u[column], v[row]}, {u[column + 1], v[row + 1]}}, paint);
    }
  }
}

void DrawList::Fill(const Affine& toWorld, const Rect& box, Color color) {
  Add(nullptr, view_ * toWorld, box, kWhole, color);
}

void DrawList::Line(Vec2 from, Vec2 to, float width, Color color) {
  const float length = Distance(from, to);
  // A line of no length still needs a direction; its middle quad is dropped and the two end halves
  // make a dot.
  const Vec2 along = length > 0 ? (to - from) / length : Vec2{1, 0};
  const Affine toWorld{along, {-along.y, along.x}, from};
  // The picture reaches past the disc's radius, so the quad must be larger than the line: width 28
  // needs a reach of 16 for the disc's radius to come out at 14.
  const float reach = width / 2 * (Disc::kSide / 2.f) / Disc::kRadius;
  const float x[] = {-reach, 0, length, length + reach};
  // The middle quad samples just the disc's centre column, stretched along the line; the outer two
  // are the round ends.
  const float u[] = {0, 0.5f, 0.5f, 1};
  for (int i = 0; i < 3; ++i) {
    Stretch(disc().picture, toWorld, {{x[i], -reach}, {x[i + 1], reach}}, color,
            {{u[i], 0}, {u[i + 1], 1}});
  }
}

void DrawList::PushClip(const Rect& world) {
  // Intersecting means a nested clip can narrow the one around it but not widen it. In a turned
  // view the clip is the upright box around the area.
  clips_.push_back(view_.Bounds(world).Intersection(clips_.back()));
}

void DrawList::PopClip() {
  // The first clip, the whole screen, stays, since Add and PushClip read the top of the stack
  // unchecked.
  if (clips_.size() > 1) clips_.pop_back();
}

}  // namespace engine
