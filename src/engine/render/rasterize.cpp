/*
 * Paints a draw list into an image on the processor. Each area is first filled with the
 * background, then gets the quads and after them the overlay meshes, clipped to it. Quads and
 * triangles share one scan, which maps each pixel back into the shape's unit square and blends in
 * the colour that a callback gives for that place. The list has y up and image rows run from the
 * top, so rows are flipped on access.
 */
#include "engine/render/rasterize.h"

#include <algorithm>

#include "engine/render/draw_list.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

// Pixels are sampled a hair off centre, so that none lies on the edge between two shapes.
constexpr Vec2 kSamplePoint{0.5037f, 0.5019f};

Color ToColor(Pixel pixel) {
  return Color{static_cast<float>(pixel.r), static_cast<float>(pixel.g),
               static_cast<float>(pixel.b), static_cast<float>(pixel.a)} *
         (1.f / 255);
}

Pixel ToPixel(Color color) {
  const auto byte = [](float value) {
    return static_cast<uint8_t>(RoundToInt(Clamp01(value) * 255));
  };
  return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

Color Sample(const Image& image, Vec2 part) {
  const auto columns = static_cast<float>(image.width), rows = static_cast<float>(image.height);
  // Texel centres lie at halves: with 4 columns, 0.5 gives x = 1.5, an even mix of texels 1 and 2.
  // Clamping repeats the rim instead of reading past it.
  const float x = Clamp(part.x * columns - 0.5f, 0.f, columns - 1);
  const float y = Clamp((1 - part.y) * rows - 0.5f, 0.f, rows - 1);
  const int left = static_cast<int>(x), top = static_cast<int>(y);
  const int right = std::min(left + 1, image.width - 1), low = std::min(top + 1, image.height - 1);
  const auto row = [&](int at) {
    return Lerp(ToColor(image.At(left, at)), ToColor(image.At(right, at)),
                x - static_cast<float>(left));
  };
  return Lerp(row(top), row(low), y - static_cast<float>(top));
}

void Blend(Pixel& pixel, Color over) {
  over.a = Clamp01(over.a);
  // Also keeps the division below from being 0 / 0 when the pixel underneath is fully transparent.
  if (over.a == 0) return;
  if (over.a == 1) {
    pixel = ToPixel(over);
    return;
  }
  const Color under = ToColor(pixel);
  // Colours are not premultiplied, so the new one is weighted by its share of the joint alpha.
  // Half over half gives alpha 0.75, and the new colour counts for 0.5 / 0.75, two thirds.
  const float alpha = over.a + under.a * (1 - over.a);
  pixel = ToPixel(Lerp(under, over, over.a / alpha).WithAlpha(alpha));
}

// Calls `shade` for each pixel inside the parallelogram, with its place in the unit square.
template <class Shade>
void Scan(Image& target, const Affine& shape, const Rect& clip, Shade shade) {
  const Rect box = shape.Bounds({{0, 0}, {1, 1}}).Intersection(clip);
  if (box.Empty()) return;
  const Affine toSquare = shape.Inverse();
  // The first pixel whose sample point is at or past `at`: for offset 0.5037, 2.3 gives 2 and 2.6
  // gives 3. The start and the end use the same rule and the end is left out, so areas that touch
  // neither share a pixel nor leave a gap.
  const auto edge = [](float at, float offset, int most) {
    return Clamp(static_cast<int>(std::ceil(at - offset)), 0, most);
  };
  const int left = edge(box.min.x, kSamplePoint.x, target.width);
  const int right = edge(box.max.x, kSamplePoint.x, target.width);
  const int top = edge(box.max.y, kSamplePoint.y, target.height);
  for (int y = edge(box.min.y, kSamplePoint.y, target.height); y < top; ++y) {
    for (int x = left; x < right; ++x) {
      const Vec2 pixel{static_cast<float>(x), static_cast<float>(y)};
      const Vec2 at = toSquare.Direction(pixel + kSamplePoint - shape.origin);
      // Half open for the same reason: a sample on an edge shared by two quads should not be
      // blended twice.
      if (at.x < 0 || at.x >= 1 || at.y < 0 || at.y >= 1) continue;
      Blend(target.At(x, target.height - 1 - y), shade(at));
    }
  }
}

void PaintQuad(Image& target, const DrawList::Quad& quad, const Rect& within) {
  const Color tint = quad.paint.color;
  const Rect clip = quad.clip.Intersection(within);
  if (!quad.texture) return Scan(target, quad.shape, clip, [&](Vec2) { return tint; });
  const Image& image = quad.texture->Pixels(quad.texture->LevelFor(quad.shape, quad.part));
  Scan(target, quad.shape, clip, [&](Vec2 at) {
    const Color texel = Sample(image, quad.part.min + quad.part.Size() * at);
    // A silhouette takes just the alpha from the picture and its colour from the tint.
    return quad.paint.silhouette ? tint.WithAlpha(tint.a * texel.a) : texel * tint;
  });
}

void PaintMesh(Image& target, const DrawList::Mesh& mesh, const Rect& within) {
  const Image& image = mesh.texture->Pixels();
  for (size_t i = 0; i + 2 < mesh.triangles.size(); i += 3) {
    const DrawList::Vertex &a = mesh.triangles[i], &b = mesh.triangles[i + 1],
                           &c = mesh.triangles[i + 2];
    const Affine shape{b.position - a.position, c.position - a.position, a.position};
    // A triangle without area has no inverse to scan with.
    if (Cross(shape.xAxis, shape.yAxis) == 0) continue;
    Scan(target, shape, mesh.clip.Intersection(within), [&](Vec2 at) {
      const float rest = 1 - at.x - at.y;
      // The scan covers the whole parallelogram, of which the triangle is the half with x + y up
      // to 1. At (0.7, 0.6) `rest` is -0.3, and the clear colour returned leaves the pixel as it
      // was. Otherwise the three weights add up to 1.
      if (rest < 0) return Color::Clear();
      return Sample(image, a.part * rest + b.part * at.x + c.part * at.y) *
             (a.color * rest + b.color * at.x + c.color * at.y);
    });
  }
}

}  // namespace

Image Rasterize(const DrawList& list) {
  const Vec2 size = list.ScreenSize();
  Image image(RoundToInt(size.x), RoundToInt(size.y));
  Rasterize(list, {{{}, size}}, image);
  return image;
}

void Rasterize(const DrawList& list, const std::vector<Rect>& areas, Image& image) {
  const Pixel background = ToPixel(list.background);
  for (const Rect& area : areas) {
    // Flips the area: in an image 100 high, y from 10 to 30 is rows 70 to 89. The image must be as
    // high as the list's screen, or the areas and shapes land on the wrong rows.
    const int top = image.height - RoundToInt(area.max.y),
              bottom = image.height - RoundToInt(area.min.y);
    for (int y = std::max(top, 0); y < std::min(bottom, image.height); ++y) {
      for (int x = std::max(RoundToInt(area.min.x), 0);
           x < std::min(RoundToInt(area.max.x), image.width); ++x) {
        image.At(x, y) = background;
      }
    }
    for (const DrawList::Quad& quad : list.Quads()) PaintQuad(image, quad, area);
    for (const DrawList::Mesh& mesh : list.overlay) PaintMesh(image, mesh, area);
  }
}

}  // namespace engine
