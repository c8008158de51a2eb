/*
 * Keeps a picture as a shared texture that may be absent. Measures come from the texture's header,
 * or from a default header when there is no texture, so they need no pixels and never fail; access
 * to pixels throws instead. Reading scene data sets the texture at once but puts off asking for
 * its pixels to a later check, when the owner and the objects above it can be examined.
 */
#include "engine/render/picture.h"

#include <algorithm>

#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/reader.h"

namespace engine {
namespace {

const PictureHeader& HeaderOf(const std::shared_ptr<Texture>& texture) {
  static const PictureHeader kNone;
  return texture ? texture->Header() : kNone;
}

Texture& Required(const std::shared_ptr<Texture>& texture) {
  if (!texture) throw Error("空图片没有像素");
  return *texture;
}

}  // namespace

Picture Picture::Load(std::string_view name) {
  Picture picture;
  try {
    picture.texture_ = Texture::Open(name);
  } catch (const Error& error) {
    Log::Error("{}", error.what());
  }
  return picture;
}

Picture Picture::FromImage(Image image) {
  Picture picture;
  // An image without pixels gives an empty handle, so the result tests true only when there is
  // something to draw.
  if (!image.Empty()) picture.texture_ = std::make_shared<Texture>(std::move(image));
  return picture;
}

void Picture::Read(Reader& reader, const Data& data) {
  ReadName(reader, data);
  Want(reader, data.where);
}

void Picture::ReadName(Reader& reader, const Data& data) {
  if (!reader.Expect(data, Data::Kind::Scalar)) return;
  // Dropped before the name is looked at, so `none` and a failed load both leave the handle empty.
  // Data that is not a scalar leaves the old picture in place.
  texture_.reset();
  if (data.text == "none") return;
  try {
    texture_ = Texture::Open(data.text);
  } catch (const Error& error) {
    return reader.Fail(data, error.what());
  }
  if (!texture_) reader.Fail(data, "没有图片“" + data.text + "”");
}

void Picture::Want(Reader& reader, const Location& where) const {
  if (!texture_) return;
  // Once every field is read, since a component may hide the object as it starts.
  reader.CheckLater([reader, where, texture = texture_]() mutable {
    // The check holds its own reference to the texture, so it still works when this handle has
    // since been changed or destroyed.
    bool hidden = false;
    // A scene's root is not counted: it waits inactive while the scene loads in the background.
    for (const Object* object = reader.Owner(); object && !hidden;
         object = object->Parent().get()) {
      hidden = !object->ActiveSelf() ||
               std::any_of(object->Components().begin(), object->Components().end(),
                           [](const auto& component) { return component->HidesOwnerAtFirst(); });
    }
    texture->Request(where, hidden);
    if (texture->IsDecoding()) reader.Await([texture] { return !texture->IsDecoding(); });
  });
}

void Placer::Read(Reader& reader, const Data& data) {
  picture.Read(reader, data);
  Object* object = reader.Owner();
  if (!picture || !object) return;
  Vec2 position = picture.Place() * scale;
  // With parents at x 1 and 2 and a place at x 5, the local x becomes 2. Parents' positions are
  // taken as they stand now, and their rotation and scale play no part. Without `fromRoot` the
  // loop does not run.
  for (Ref<Object> above = object->Parent(); fromRoot && above; above = above->Parent()) {
    position -= above->LocalPosition().xy();
  }
  object->SetLocalPosition({position, object->LocalPosition().z});
}

const std::string& Picture::Name() const {
  static const std::string kNone;
  return texture_ ? texture_->Name() : kNone;
}

Vec2 Picture::PixelSize() const {
  const PictureHeader& header = HeaderOf(texture_);
  return {header.width, header.height};
}

Rect Picture::Bounds() const {
  const PictureHeader& header = HeaderOf(texture_);
  // The pivot becomes the zero point: 200 pixels wide with the pivot at 50 spans -50 to 150 before
  // the division into units.
  const Vec2 corner{-header.pivotX, -header.pivotY};
  return {corner / kPixelsPerUnit, (corner + Vec2{header.width, header.height}) / kPixelsPerUnit};
}

Vec2 Picture::Place() const {
  const PictureHeader& header = HeaderOf(texture_);
  return Vec2{header.placeX, header.placeY} / kPixelsPerUnit;
}

Vec2 Picture::SheetOrigin() const {
  const PictureHeader& header = HeaderOf(texture_);
  return {header.originX, header.originY};
}

Border Picture::SliceBorder() const {
  const auto& sides = HeaderOf(texture_).border;
  return {sides[0], sides[1], sides[2], sides[3]};
}

const Image& Picture::Pixels() const { return Required(texture_).Pixels(); }

Image& Picture::EditPixels() { return Required(texture_).Edit(); }

}  // namespace engine
