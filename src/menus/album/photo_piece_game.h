// The jigsaw of one album page. It lies below the album window and reports to it by message.
#pragma once

#include <string>
#include <vector>

#include "shell/base/base_object.h"
#include "shell/base/focus_manager.h"

namespace engine {
class Graphic;
class TweenAlpha;
}  // namespace engine

namespace game {

class PieceGameItem;

// A piece's home. Pieces never snap to it; near enough counts.
class PieceDropArea : public BaseObject {
 public:
  static void Describe(Type<PieceDropArea>& type);

  void Init(const std::string& id) { pieceId = id; }
  bool IsRight(const PieceGameItem& item) const;

  float tolerance = 1;
  std::string pieceId;
};

class PhotoPieceGame : public BaseObject {
 public:
  static void Describe(Type<PhotoPieceGame>& type);

  // `index` picks the decoration.
  void Show(const std::string& id, int index);
  void CheckUnlock();
  // Fades the pieces into the photo, and records it as whole.
  void Unlock();
  // Puts every piece on its home.
  void TestUnlock();
  bool IsUnlock() const;
  bool IsBusy() const { return isPlayingEffect; }
  bool IsHoldingPiece() const;

  // The pad: the cursor moves between pieces, confirm lifts and drops one, the stick carries it.
  Ref<PieceGameItem> currentFocusItem() const;
  void HoverFirstItem();
  void AxisPress(bool left, bool right, bool up, bool down);
  void Move(float hAxis, float vAxis);
  void ButtonDown(ButtonType type);
  // False when all it did was drop a piece.
  bool Back();

  Ref<Object> leftTop, rightBottom;  // The board's corners.
  Ref<Object> pieceParent;
  Ref<Graphic> photoImg;
  Ref<Object> dropTemplate, dropParent;  // The parent lies where `pieceParent` does.
  float randomRadius = 50;
  Ref<TweenAlpha> photoTween;
  Ref<Object> plasterItem;
  Ref<Graphic> logoImg;

 protected:
  void OnCreate() override;

 private:
  void ShowPlaster(int index);
  void UpdateState();
  void Clean();
  void CleanPiece();
  void ShowPhoto();
  void CreatePiece();
  void PlacePiece(PieceGameItem& item);
  void CreateDropArea(const PieceGameItem& item);
  Vec2 RandomPos() const;
  void TweenFinish();

  std::string photoId;
  std::vector<Ref<PieceGameItem>> _pieceGameItems;
  std::vector<Ref<PieceDropArea>> _dropAreaItems;  // In the order of the pieces.
  bool isPlayingEffect = false;
};

}  // namespace game
