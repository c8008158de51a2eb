/*
 * Text goes from a font name to a face and glyph index, and from there to a patch of a shared
 * texture page. The content's fonts are opened once and stay in a fixed order, since a glyph names
 * its face by position in that list. Rasterized glyphs are cached by face, index and pixel size
 * until the whole atlas is dropped, and from then on the bitmaps handed out earlier must not be
 * used.
 */
#include "engine/render/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H

#include <algorithm>
#include <map>
#include <tuple>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/io/content.h"
#include "engine/render/texture.h"
#include "engine/scene/reader.h"

namespace engine {
namespace {

constexpr std::string_view kDefaultFont = "Latin";
constexpr std::string_view kExtension = ".font";
constexpr int kPageSide = 512;
// A page is 512 x 512 pixels of four bytes, or 1 MB. The limit is tested only in
// `ForgetSurplusBitmaps`, so the count can pass it in between.
constexpr size_t kMostPages = 12;

std::string FileOf(std::string_view name) {
  return "Fonts/" + std::string(name) + std::string(kExtension);
}

class Faces {
 public:
  struct Face {
    std::string path;
    FT_Face handle;
  };

  Faces() {
    FT_Init_FreeType(&library_);
    for (const std::string& path : Content::List(kExtension)) {
      FT_Face handle = nullptr;
      if (FT_New_Face(library_, Content::Locate(path).value_or("").c_str(), 0, &handle) == 0) {
        all.push_back({path, handle});
      } else {
        // An unreadable file is skipped and takes no index.
        Log::Error("{}：无法读取字体", path);
      }
    }
  }
  Faces(const Faces&) = delete;
  // Closing the library closes its faces with it, so they need no release of their own.
  ~Faces() { FT_Done_FreeType(library_); }

  std::vector<Face> all;

 private:
  FT_Library library_ = nullptr;
};

// Glyph bitmaps, packed in rows on shared textures.
class Atlas {
 public:
  // Copies a rendered glyph to the page being filled. A blank, such as a space, or a glyph larger
  // than a page gives an empty bitmap. A 10 x 14 glyph takes 12 x 16 pixels; first on its page, it
  // covers y from 496 / 512 to 1, because parts count upwards while rows run down.
  Font::Bitmap Add(const FT_GlyphSlotRec& glyph) {
    // A clear pixel all round keeps neighbours out of the filter.
    const int width = static_cast<int>(glyph.bitmap.width) + 2;
    const int height = static_cast<int>(glyph.bitmap.rows) + 2;
    if (width == 2 || std::max(width, height) > kPageSide) return {};
    MakeRoom(width, height);
    Image& page = pages.back()->Edit();
    for (int y = 0; y < height - 2; ++y) {
      for (int x = 0; x < width - 2; ++x) {
        // The page is white already, so only alpha is written and the paint gives the colour.
        // Source rows are `pitch` bytes apart, which may be more than the width.
        page.At(left_ + x + 1, top_ + y + 1).a = glyph.bitmap.buffer[y * glyph.bitmap.pitch + x];
      }
    }
    const Vec2 size{static_cast<float>(width), static_cast<float>(height)};
    const Vec2 onPage{static_cast<float>(left_), static_cast<float>(kPageSide - top_ - height)};
    // Includes the clear border: a glyph 14 rows tall that stands on the baseline spans -1 to 15.
    const Vec2 fromPen{static_cast<float>(glyph.bitmap_left - 1),
                       static_cast<float>(glyph.bitmap_top + 1 - height)};
    left_ += width;
    rowHeight_ = std::max(rowHeight_, height);
    return {pages.back().get(),
            {onPage / kPageSide, (onPage + size) / kPageSide},
            {fromPen, fromPen + size}};
  }

  std::vector<std::shared_ptr<Texture>> pages;
  // A map keeps its elements in place as it grows, so `Rasterize` can return references into it.
  std::map<std::tuple<int, unsigned, int>, Font::Bitmap> bitmaps;

 private:
  // Rows are as tall as their tallest glyph. The row is broken first, because the page test needs
  // the new `top_`: at left 505 a width of 12 would reach 517, past 512, so the glyph starts a new
  // row and, if that is too low, a new page.
  void MakeRoom(int width, int height) {
    if (left_ + width > kPageSide) {
      top_ += std::exchange(rowHeight_, 0);
      left_ = 0;
    }
    if (pages.empty() || top_ + height > kPageSide) {
      pages.push_back(std::make_shared<Texture>(Image(kPageSide, kPageSide, {255, 255, 255, 0})));
      left_ = top_ = rowHeight_ = 0;
    }
  }

  int left_ = 0, top_ = 0, rowHeight_ = 0;
};

PerRun<Faces> faces;
PerRun<Atlas> atlas;

}  // namespace

Font Font::Named(std::string_view name) {
  Font font;
  // A missing file leaves the name empty, so the handle tests false and draws with the default
  // font.
  if (Content::Exists(FileOf(name))) font.name_ = name;
  return font;
}

void Font::Read(Reader& reader, const Data& data) {
  if (!reader.Expect(data, Data::Kind::Scalar)) return;
  *this = Named(data.text);
  if (!*this) reader.Fail(data, "没有字体“" + data.text + "”");
}

Font::Glyph Font::Find(char32_t character) const {
  const auto& all = faces().all;
  // No fonts at all: face -1 makes `Rasterize` return a blank, and the text still advances by half
  // its size.
  if (all.empty()) return {-1, 0, 0.5f};
  const std::string path = FileOf(name_.empty() ? kDefaultFont : name_);
  Glyph glyph;  // Index 0 is the mark for a character that no font has.
  for (size_t i = 0; i < all.size(); ++i) {
    // The first face that has the character is kept as a fallback; after that only the wanted font
    // is asked, and it replaces the fallback. With the wanted font at 2 and the character in 0 and
    // 2, face 0 is taken, 1 is skipped and 2 wins.
    if (glyph.index != 0 && all[i].path != path) continue;
    if (const unsigned index = FT_Get_Char_Index(all[i].handle, character)) {
      glyph = {static_cast<int>(i), index};
    }
  }
  FT_Face face = all[glyph.face].handle;
  FT_Fixed advance = 0;
  // Unscaled advances are in font units: 1024 in a font of 2048 units per em gives 0.5 at any text
  // size.
  FT_Get_Advance(face, glyph.index, FT_LOAD_NO_SCALE, &advance);
  glyph.advance = static_cast<float>(advance) / face->units_per_EM;
  return glyph;
}

const Font::Bitmap& Font::Rasterize(const Glyph& glyph, int pixelSize) {
  // The blank entry goes in first and stays if rendering fails, so a bad glyph is not tried again
  // each time.
  const auto [entry, added] = atlas().bitmaps.try_emplace({glyph.face, glyph.index, pixelSize});
  if (added && glyph.face >= 0) {
    FT_Face face = faces().all[glyph.face].handle;
    if (FT_Set_Pixel_Sizes(face, 0, pixelSize) == 0 &&
        FT_Load_Glyph(face, glyph.index, FT_LOAD_RENDER | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) ==
            0) {
      entry->second = atlas().Add(*face->glyph);
    }
  }
  return entry->second;
}

void Font::ForgetSurplusBitmaps() {
  if (atlas().pages.size() > kMostPages) atlas() = {};
}

}  // namespace engine
