// A shared handle to something that can be drawn: baked art, or pixels made at run time. The
// pixels are freed with the last handle.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace engine {

struct Data;
struct Location;
struct Image;
class Reader;
class Texture;

// The rim of a nine-slice picture, in pixels.
struct Border {
  float left = 0, top = 0, right = 0, bottom = 0;
};

// Every measure of an empty handle is zero.
class Picture {
 public:
  Picture() = default;
  Picture(std::nullptr_t) {}

  // By content path: "Rooms/1/lamp". None, without a log line, when there is no such picture.
  static Picture Load(std::string_view name);
  static Picture FromImage(Image image);
  // In scene data: the path, or `none`. Then `Want`s it for the reader's object.
  void Read(Reader& reader, const Data& data);
  // The same without wanting it, for data that many objects share, such as a skeleton's.
  void ReadName(Reader& reader, const Data& data);
  // The reader's object draws it: once the scene's fields are all read, decoding starts, unless
  // the picture is large and the object starts hidden or a component hides it as it starts, and a
  // background load waits for it. `where` names it in the data.
  void Want(Reader& reader, const Location& where) const;

  explicit operator bool() const { return texture_ != nullptr; }
  bool operator==(const Picture&) const = default;

  const std::string& Name() const;
  // As drawn on the sheet, whatever resolution it was baked at.
  Vec2 PixelSize() const;
  // In units, around the pivot.
  Rect Bounds() const;
  // Where the pivot was drawn, in units from the sheet's origin.
  Vec2 Place() const;
  // That origin in the sheet's own coordinates: pixels, y down.
  Vec2 SheetOrigin() const;
  Border SliceBorder() const;

  // These two throw `Error` on an empty handle. Edits show from the next drawing on, so call
  // `EditPixels` anew for each batch of them.
  const Image& Pixels() const;
  Image& EditPixels();

  Texture* GetTexture() const { return texture_.get(); }

 private:
  std::shared_ptr<Texture> texture_;
};

// The field `place` of a sprite or a graphic: reads the picture and moves the object to where the
// picture was drawn on its sheet. `scale` turns units into the object's own; `fromRoot` measures
// the place from the scene's origin, whatever the parents' positions, instead of from the parent.
struct Placer {
  Placer(Picture& target, float scale, bool fromRoot)
      : picture(target), scale(scale), fromRoot(fromRoot) {}
  Placer(const Placer&) = delete;
  void operator=(const Placer&) {}  // A clone has the picture and the position already.
  void Read(Reader& reader, const Data& data);

  Picture& picture;
  const float scale;
  const bool fromRoot;
};

}  // namespace engine
