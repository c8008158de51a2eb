// Pills and photo pieces as they lie in the rooms. Picking one up only announces it; the badge that
// it flies to records it.
#pragma once

#include <string>
#include <vector>

#include "engine/render/picture.h"
#include "shell/base/base_object.h"

namespace engine {
class Sprite;
}

namespace game {

namespace Sonaril {
class PropSound;
}

// These come with the notices "GetPill" and "GetPhotoPiece". `fromPos` is in the world.
struct PillGetEventData {
  int pillId = 0;
  Vec2 fromPos;
};

struct PhotoPieceGetEventData {
  std::string pieceId;
  Picture sprite;
  Vec2 fromPos;
};

class PillItem : public BaseObject {
 public:
  static void Describe(Type<PillItem>& type);

  void PickPill();

  Ref<Object> pickAnchor;
  int pillId = 0;

 protected:
  void OnCreate() override;
};

// There only once the photo pieces have been unlocked.
class PhotoPieceItem : public BaseObject {
 public:
  static void Describe(Type<PhotoPieceItem>& type);

  void Pick();
  void UpdatePhotoState();
  void UpdatePicture();
  void RemoveSelf();

  Ref<Object> pickAnchor;
  Ref<Sonaril::PropSound> propSound;
  Ref<Sprite> iconRender;
  std::vector<Picture> pieceSprites;
  int iconIndex = 0;
  float iconScale = 1;
  std::string pieceId;

 protected:
  void OnCreate() override;

 private:
  Picture Icon() const;
};

}  // namespace game
