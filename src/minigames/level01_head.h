// Room 1: a close view of a head, with a prop to take out of it. It never solves itself.
#pragma once

#include "minigames/base/base_mini_game.h"

namespace engine {
class TweenRotation;
}

namespace game {

class Prop;

class HeadGame_Level1 : public BaseMiniGame {
 public:
  static void Describe(Type<HeadGame_Level1>& type);

  // Opens or closes a bubble whose tap tries to take the prop.
  void ShowHint(bool show);
  // Takes the prop if it can be taken; otherwise the head shakes.
  void OnPickProp();
  void PropChangeHandle() { UpdateHintState(); }
  // A hidden prop cannot be picked. Showing it again does not undo that.
  void UpdateHintState();

  Ref<Object> hintAnchor;
  Ref<Prop> hintProp;
  Ref<TweenRotation> wrongTween;

 protected:
  void OnCreate() override;
  void OnShowedHandle() override;
  void OnClosingHandle() override { isShowed = false; }
  void OnConfirmHandle() override;

 private:
  bool CanPick() const;

  bool isShowed = false;
};

}  // namespace game
