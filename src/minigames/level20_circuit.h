// Room 20: tokens slide along the wires of a circuit until each sits in its own socket.
#pragma once

#include <vector>

#include "input_ui/widgets/hover_item.h"
#include "minigames/base/base_mini_game.h"

namespace engine {
class TweenPosition;
class TweenRotation;
}  // namespace engine

namespace game {

class PositionItem_Level20;

// A token. It shares its parent's space with the positions.
class WorldDotItem_Level20 : public ZubUIInput {
 public:
  static void Describe(Type<WorldDotItem_Level20>& type);

  void MoveTo(Ref<PositionItem_Level20> position, bool useTween);
  void ExitFromParent();
  void CleanParent() { owner = nullptr; }
  void TweenFinished() { Owner().SendUp("LatticeItemChanged"); }
  void SendEvent() {}

  Ref<TweenPosition> tweenPositon;
  int index = 0;
  Ref<PositionItem_Level20> owner;
};

// A socket.
class PositionItem_Level20 : public HoverItem {
 public:
  static constexpr int kStaysEmpty = -1;

  static void Describe(Type<PositionItem_Level20>& type);

  bool IsEmpty() const { return !currentDot; }
  bool IsMatch() const { return index == (IsEmpty() ? kStaysEmpty : currentDot->index); }
  void PutInto(Ref<WorldDotItem_Level20> token, bool useTween);
  void CleanDot();
  // Slides its token to the first free one of `bindItems`.
  void MoveToNext();
  void OnClick() override { MoveToNext(); }

  Ref<Object> myPosition;
  std::vector<Ref<PositionItem_Level20>> bindItems;
  int index = kStaysEmpty;  // The token it wants.
  Ref<WorldDotItem_Level20> currentDot;
};

class ElectricGame_Level20 : public BaseMiniGame {
 public:
  static void Describe(Type<ElectricGame_Level20>& type);

  void LatticeItemChanged();
  void InitState(bool useTween);

  std::vector<Ref<PositionItem_Level20>> positions;
  std::vector<Ref<WorldDotItem_Level20>> dotItems;
  std::vector<int> initDotIndexs;  // The position that each token starts on.
  Ref<TweenRotation> replayTween;

 protected:
  void OnCreate() override;
  void OnReplayHandle() override;
  void OnConfirmHandle() override;
};

}  // namespace game
