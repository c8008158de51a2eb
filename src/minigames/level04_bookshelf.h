// Room 4: a shelf on which exactly the right books must be pulled out.
#pragma once

#include <vector>

#include "input_ui/widgets/hover_item.h"
#include "minigames/base/base_mini_game.h"

namespace game {

class PlayUITweens;

class BookItem_Level4 : public HoverItem {
 public:
  static void Describe(Type<BookItem_Level4>& type);

  void OnClick() override;
  void OnConfirm() { OnClick(); }
  void ChangeStated(bool moved, bool useTween);
  // For the end of the motion.
  void MoveFinish();
  void Reset();
  bool IsRight() const { return hasMove == isAnswer; }

  Ref<PlayUITweens> playTweens;  // Forward pulls it out.
  bool isAnswer = false;

 private:
  bool hasMove = false;
  bool isDoing = false;
};

class BookGame_Level4 : public BaseMiniGame {
 public:
  static void Describe(Type<BookGame_Level4>& type);

  void CheckBookState();
  void Restart();

  std::vector<Ref<BookItem_Level4>> bookItems;

 protected:
  void OnReplayHandle() override { Restart(); }
  void OnConfirmHandle() override { HoverItem::SendToHovered("OnConfirm"); }
};

}  // namespace game
