// Room 23: two rows of chessmen, of which exactly the right ones must step forward.
#pragma once

#include <vector>

#include "input_ui/widgets/hover_item.h"
#include "minigames/base/base_mini_game.h"

namespace game {

class ChessGame_Level23;
class PlayUITweens;

class ChessItem_Level23 : public HoverItem {
 public:
  static void Describe(Type<ChessItem_Level23>& type);

  void OnClick() override { BookMove(); }
  void BookMove();
  void PlayByTween() { StartMove(true); }
  void PlayByTweenFlip() { StartMove(false); }
  // For the end of the motion, either way.
  void MoveFinish() { isFinish = true; }
  void AddItem();
  void RemoveItem();
  void SendEvent() { Owner().SendUp("CheckBookState"); }

  Ref<PlayUITweens> playTweens;  // Forward takes it out of its row.
  Ref<ChessGame_Level23> dotGame;
  bool isAnswer = false;

 private:
  void StartMove(bool take);

  bool hasMove = false;
  bool isFinish = true;
};

class ChessGame_Level23 : public BaseMiniGame {
 public:
  static void Describe(Type<ChessGame_Level23>& type);

  void CheckBookState();
  void Restart();

  std::vector<Ref<ChessItem_Level23>> dotItem;  // The taken pieces, oldest first.
  int answerCount = 8;

 protected:
  void OnReplayHandle() override { Restart(); }
  void OnConfirmHandle() override;

 private:
  bool restarting_ = false;
};

}  // namespace game
