/*
 * Turns one drawing into the bytes of a picture file: a header line, then a PNG or JPEG. Document
 * renders the SVG through librsvg and cairo, Finish adds wobble, grain and wash, and Measure
 * describes the result in sheet units. A drawing with a box keeps exactly that area; without one,
 * a generous area is rendered and then cropped to its ink. Areas are counted in baked pixels of
 * the whole sheet, so a crop has to move the area along with the image. Nothing is kept between
 * calls, so several threads can paint at once.
 */
#include "paint.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/render/image.h"
#include "engine/render/picture_file.h"

namespace bake {
namespace {

using engine::Image;
using engine::Pixel;

constexpr float kWobbleReach = 4;  // Sheet pixels at full noise.
// One cell of the noise spans 1 / 0.018, about 56 sheet pixels. The grain below is coarser, with
// about 167.
constexpr float kWobbleFrequency = 0.018f;
constexpr float kGrainFrequency = 0.006f;
constexpr std::array<float, 3> kGrainColor = {149, 124, 108};
constexpr int kJpegFromPixels = 512 * 512;
constexpr int kJpegQuality = 94;

// Baked pixels of the sheet, y down.
struct Area {
  // Right and bottom lie just past the last pixel.
  int left = 0, top = 0, right = 0, bottom = 0;
  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
};

Area ToPixels(const Box& box, double scale) {
  // Position and length are rounded separately, so boxes of one size get the same number of pixels
  // wherever they stand. At scale 1, x 0.3 and width 10.4 give 0 to 10, while rounding the far
  // edge 10.7 would make it 11 wide.
  const auto round = [&](double length) { return static_cast<int>(std::lround(length * scale)); };
  return {round(box.x), round(box.y), round(box.x) + round(box.width),
          round(box.y) + round(box.height)};
}

// Gradient noise within about -0.7 to 0.7.
float Noise(float x, float y, uint32_t seed) {
  const float cellX = std::floor(x), cellY = std::floor(y);
  const auto corner = [&](float dx, float dy) {
    // The hash depends only on the corner and the seed, so neighbouring cells agree on a shared
    // corner and the noise has no seams. The cast goes through int because a negative float cannot
    // be converted to unsigned directly.
    uint32_t hash = static_cast<uint32_t>(static_cast<int>(cellX + dx)) * 0x9E3779B1u ^
                    static_cast<uint32_t>(static_cast<int>(cellY + dy)) * 0x85EBCA77u ^
                    seed * 0xC2B2AE3Du;
    hash = (hash ^ hash >> 15) * 0x2C1B3C6Du;
    hash = (hash ^ hash >> 13) * 0x297A2D39u;
    // Spreads a byte over about -1.16 to 1.16.
    const auto slope = [](uint32_t bits) { return static_cast<float>(bits & 255) / 110 - 1.16f; };
    return slope(hash >> 24) * (x - cellX - dx) + slope(hash >> 16) * (y - cellY - dy);
  };
  // The weight t * t * (3 - 2 * t) is flat at both ends, so no creases show along the cell
  // borders.
  const auto blend = [](float a, float b, float t) { return a + (b - a) * t * t * (3 - 2 * t); };
  return blend(blend(corner(0, 0), corner(1, 0), x - cellX),
               blend(corner(0, 1), corner(1, 1), x - cellX), y - cellY);
}

// Each round doubles the frequency, halves the weight and uses the next seed. Calls that should be
// independent need seeds at least count apart, as 10, 20 and 30 are in Finish.
float Octaves(float x, float y, int count, uint32_t seed) {
  float sum = 0, weight = 1;
  for (int i = 0; i < count; ++i, x *= 2, y *= 2, weight /= 2)
    sum += weight * Noise(x, y, seed + i);
  return sum;
}

class Document {
 public:
  // Keeps a reference to the drawing, which has to outlive the document.
  Document(const std::string& svg, const Drawing& drawing) : drawing_(drawing) {
    handle_.reset(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(),
                                            &error_));
    Check();
  }

  // Generous: the ink's own bounds know nothing of wobble or blur.
  Area Reach() {
    const Box& sheet = drawing_.sheet;
    const RsvgRectangle view = View();
    RsvgRectangle ink{}, logical{};
    rsvg_handle_get_geometry_for_layer(handle_.get(), nullptr, &view, &ink, &logical, &error_);
    Check();
    const bool blurred = drawing_.svg.find("<filter") != std::string::npos;
    // In sheet pixels: 4 baked pixels, the farthest wobble, and 150 more if there is a filter.
    // Scale 2 and wobble 1 without a filter give 2 + 4 = 6.
    const double margin = 4 / drawing_.scale + kWobbleReach * drawing_.wobble + (blurred ? 150 : 0);
    // The ink is measured from the sheet's corner, so the sheet's own position is added.
    const Area reach = ToPixels({sheet.x + ink.x - margin, sheet.y + ink.y - margin,
                                 ink.width + 2 * margin, ink.height + 2 * margin},
                                drawing_.scale);
    const Area all = ToPixels(sheet, drawing_.scale);
    // Cut to the sheet. Ink that lies wholly outside leaves a width or height of zero or less,
    // which CheckSize reports.
    return {std::max(reach.left, all.left), std::max(reach.top, all.top),
            std::min(reach.right, all.right), std::min(reach.bottom, all.bottom)};
  }

  // As cairo leaves it: multiplied by alpha, with red and blue swapped.
  Image Render(const Area& area) {
    Image image(area.Width(), area.Height());
    // Cairo draws straight into the image's memory, which therefore has to outlive the surface.
    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        &image.pixels[0].r, CAIRO_FORMAT_ARGB32, image.width, image.height, image.width * 4);
    cairo_t* cairo = cairo_create(surface);
    // The last call applies to a point first: add the sheet's position, scale, then move the
    // area's corner to zero. With sheet 10, scale 2 and area.left 60, point 30 lands at (30 + 10)
    // * 2 - 60 = 20.
    cairo_translate(cairo, -area.left, -area.top);
    cairo_scale(cairo, drawing_.scale, drawing_.scale);
    cairo_translate(cairo, drawing_.sheet.x, drawing_.sheet.y);
    const RsvgRectangle view = View();
    rsvg_handle_render_document(handle_.get(), cairo, &view, &error_);
    // Both are released before Check, which may throw. Destroying the surface also finishes any
    // pending drawing.
    cairo_destroy(cairo);
    cairo_surface_destroy(surface);
    Check();
    return image;
  }

 private:
  RsvgRectangle View() const { return {0, 0, drawing_.sheet.width, drawing_.sheet.height}; }

  // Has to follow every librsvg call that takes the error, since a set one must not be passed on
  // to the next. The message is copied before the error is freed.
  void Check() {
    if (!error_) return;
    const std::string message = drawing_.where + ": " + error_->message;
    g_clear_error(&error_);
    throw std::runtime_error(message);
  }

  const Drawing& drawing_;
  GError* error_ = nullptr;
  std::unique_ptr<RsvgHandle, void (*)(void*)> handle_{nullptr, g_object_unref};
};

using Channels = std::array<float, 4>;

// Puts red first again; the colours stay multiplied by alpha.
Channels FromCairo(Pixel pixel) {
  return {static_cast<float>(pixel.b), static_cast<float>(pixel.g), static_cast<float>(pixel.r),
          static_cast<float>(pixel.a)};
}

// Edges repeat, so a backdrop stays opaque to its rim.
Channels Sample(const Image& image, float x, float y) {
  x = std::clamp(x, 0.f, static_cast<float>(image.width - 1));
  y = std::clamp(y, 0.f, static_cast<float>(image.height - 1));
  // Mixes the four pixels around the point: x 2.25 takes three quarters of column 2 and one
  // quarter of column 3. Because colours are still multiplied by alpha, clear neighbours add no
  // colour of their own.
  const int left = static_cast<int>(x), top = static_cast<int>(y);
  const int right = std::min(left + 1, image.width - 1), low = std::min(top + 1, image.height - 1);
  const auto mix = [](Channels a, const Channels& b, float t) {
    for (size_t i = 0; i < 4; ++i) a[i] += (b[i] - a[i]) * t;
    return a;
  };
  const auto row = [&](int at) {
    return mix(FromCairo(image.At(left, at)), FromCairo(image.At(right, at)),
               x - static_cast<float>(left));
  };
  return mix(row(top), row(low), y - static_cast<float>(top));
}

// Noise follows sheet positions, so neighbouring pictures wobble together and still fit.
Image Finish(const Drawing& drawing, const Area& area, const Image& ink, const Image& wash) {
  const auto scale = static_cast<float>(drawing.scale);
  const float reach = kWobbleReach * static_cast<float>(drawing.wobble) * scale;
  const auto byte = [](float value) { return static_cast<uint8_t>(std::min(value + 0.5f, 255.f)); };
  Image image(ink.width, ink.height);
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      // Back to sheet units, so the pattern does not depend on the scale or on where the picture
      // was cut.
      const float sheetX = static_cast<float>(area.left + x) / scale;
      const float sheetY = static_cast<float>(area.top + y) / scale;
      const auto wobbled = [&](int at, uint32_t seed) {
        return static_cast<float>(at) +
               reach * Octaves(sheetX * kWobbleFrequency, sheetY * kWobbleFrequency, 2, seed);
      };
      // Different seeds for x and y keep the two shifts independent.
      Channels color = Sample(ink, wobbled(x, 10), wobbled(y, 20));
      // Such a pixel would round to clear anyway, and the division by alpha below needs a value
      // above zero.
      if (color[3] < 0.5f) continue;
      // The wash covers the same area pixel for pixel and is read without wobble.
      const Channels light = wash.Empty() ? Channels{} : FromCairo(wash.At(x, y));
      const float mottle = Octaves(sheetX * kGrainFrequency, sheetY * kGrainFrequency, 5, 30);
      // With mottle 0 and grain 1 a colour moves 9% towards the grain colour; with mottle 0.4 it
      // moves 19%.
      const float grain =
          std::clamp((0.09f + 0.25f * mottle) * static_cast<float>(drawing.grain), 0.f, 1.f);
      for (size_t i = 0; i < 3; ++i) {
        // Undoes the multiplication by alpha: 64 at alpha 128 becomes 127.5.
        color[i] *= 255 / color[3];
        color[i] += (kGrainColor[i] - color[i]) * grain;
        // The wash is still multiplied by its alpha, so it is simply added: colour 100 under light
        // 40 at alpha 51 gives 100 * 0.8 + 40 = 120. The ink's alpha stays, so the wash does not
        // spread past the drawing.
        color[i] = color[i] * (1 - light[3] / 255) + light[i];
      }
      image.At(x, y) = {byte(color[0]), byte(color[1]), byte(color[2]), byte(color[3])};
    }
  }
  return image;
}

// With one clear pixel around, which keeps the outline smooth when the picture turns.
Area InkedPart(const Image& image) {
  // Starts inside out, so the first inked pixel sets all four edges. A single one at (5, 7) gives
  // 4, 6, 7, 9, which is 3 by 3. An image without ink stays inside out and fails in CheckSize.
  Area inked{image.width, image.height, 0, 0};
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      if (image.At(x, y).a == 0) continue;
      inked = {std::min(inked.left, x - 1), std::min(inked.top, y - 1),
               std::max(inked.right, x + 2), std::max(inked.bottom, y + 2)};
    }
  }
  return {std::max(inked.left, 0), std::max(inked.top, 0), std::min(inked.right, image.width),
          std::min(inked.bottom, image.height)};
}

// Clear pixels take a neighbour's colour, or filtering would draw a dark fringe.
void Bleed(Image& image) {
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      if (image.At(x, y).a != 0) continue;
      Pixel best;
      for (int v = std::max(y - 1, 0); v < std::min(y + 2, image.height); ++v) {
        for (int u = std::max(x - 1, 0); u < std::min(x + 2, image.width); ++u) {
          // The most opaque neighbour wins. Filled pixels keep alpha 0 and so cannot win
          // themselves, which makes it possible to work in place: colour spreads by one pixel
          // only.
          if (image.At(u, v).a > best.a) best = image.At(u, v);
        }
      }
      image.At(x, y) = {best.r, best.g, best.b, 0};
    }
  }
}

engine::PictureHeader Measure(const Drawing& drawing, const Area& area) {
  const double scale = drawing.scale;
  // Computed from the rounded area, not from the drawing's box, so the size fits the pixels
  // exactly.
  const Box box{area.left / scale, area.top / scale, area.Width() / scale, area.Height() / scale};
  const Point pivot = drawing.pivot.value_or(Point{box.x + box.width / 2, box.y + box.height / 2});
  engine::PictureHeader header;
  header.fingerprint = drawing.Fingerprint();
  header.columns = area.Width();
  header.rows = area.Height();
  header.width = static_cast<float>(box.width);
  header.height = static_cast<float>(box.height);
  header.pivotX = static_cast<float>(pivot.x - box.x);
  // The sheet's y runs down and the header's runs up from the lower edge: box y 10, height 20 and
  // pivot 15 give 15. Paste in main.cpp reverses these formulas, so change both together.
  header.pivotY = static_cast<float>(box.y + box.height - pivot.y);
  header.placeX = static_cast<float>(pivot.x - drawing.origin.x);
  header.placeY = static_cast<float>(drawing.origin.y - pivot.y);
  header.originX = static_cast<float>(drawing.origin.x);
  header.originY = static_cast<float>(drawing.origin.y);
  if (drawing.slice) header.border = *drawing.slice;
  return header;
}

// Runs before rendering, so that no image of a bad size is made, and again after the crop, when
// the ink may turn out to be missing.
void CheckSize(const Drawing& drawing, const Area& area) {
  if (area.Width() <= 0 || area.Height() <= 0) {
    throw std::runtime_error(drawing.where + ": \"" + drawing.id + "\" draws nothing on the sheet");
  }
  if (std::max(area.Width(), area.Height()) > Image::kMaxSide) {
    throw std::runtime_error(drawing.where + ": the picture is too large");
  }
}

}  // namespace

std::string Paint(const Drawing& drawing) {
  Document document(drawing.svg, drawing);
  Area area = drawing.box ? ToPixels(*drawing.box, drawing.scale) : document.Reach();
  CheckSize(drawing, area);
  const Image wash =
      drawing.washSvg.empty() ? Image() : Document(drawing.washSvg, drawing).Render(area);
  Image image = Finish(drawing, area, document.Render(area), wash);
  if (!drawing.box) {
    const Area inked = InkedPart(image);
    CheckSize(drawing, inked);
    image = image.Cropped(inked.left, inked.top, inked.Width(), inked.Height());
    // Moves the area with the crop, or Measure would place the picture wrongly: left 100 with 12
    // columns cut off becomes 112.
    area = {area.left + inked.left, area.top + inked.top, area.left + inked.right,
            area.top + inked.bottom};
  }
  Bleed(image);
  // JPEG has no alpha, so only an opaque picture may use it, and only from 262144 pixels on.
  const bool jpeg = image.width * image.height >= kJpegFromPixels && image.IsOpaque();
  return Measure(drawing, area).Line() +
         (jpeg ? EncodeJpeg(image, kJpegQuality) : EncodePng(image));
}

}  // namespace bake
