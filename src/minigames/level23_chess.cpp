/*
 * Steps pieces out of their rows and back, and unlocks when exactly answerCount are out and each
 * of them is an answer. StartMove updates dotItem before it sends CheckBookState, so the check
 * sees the new count.
 */
#include "minigames/level23_chess.h"

#include <algorithm>

#include "input_ui/tweens/play_ui_tweens.h"

namespace game {

void ChessItem_Level23::Describe(Type<ChessItem_Level23>& type) {
  type.Extends<HoverItem>()
      .Field("playTweens", &ChessItem_Level23::playTweens)
      .Field("dotGame", &ChessItem_Level23::dotGame)
      .Field("isAnswer", &ChessItem_Level23::isAnswer)
      .Method("OnClickHandle", &ChessItem_Level23::BookMove)
      .Method("MoveFinish", &ChessItem_Level23::MoveFinish);
}

void ChessItem_Level23::BookMove() {
  // Clicks during a motion are dropped until MoveFinish.
  if (isFinish) StartMove(!hasMove);
}

void ChessItem_Level23::StartMove(bool take) {
  playTweens->PlayTweens(take);
  hasMove = take;
  isFinish = false;
  take ? AddItem() : RemoveItem();
  SendEvent();
}

void ChessItem_Level23::AddItem() { dotGame->dotItem.push_back(this); }
void ChessItem_Level23::RemoveItem() { std::erase(dotGame->dotItem, this); }

void ChessGame_Level23::Describe(Type<ChessGame_Level23>& type) {
  type.Extends<BaseMiniGame>()
      .Field("answerCount", &ChessGame_Level23::answerCount)
      .Method("CheckBookState", &ChessGame_Level23::CheckBookState);
}

void ChessGame_Level23::CheckBookState() {
  // The count comes first: with an answerCount of 8, the right eight plus one more make nine and
  // fail.
  if (restarting_ || std::ssize(dotItem) != answerCount) return;
  if (std::all_of(dotItem.begin(), dotItem.end(), [](const auto& item) { return item->isAnswer; }))
    UnLock();
}

// The loop ends because each flip erases its piece from dotItem. It bypasses BookMove, so pieces
// still in motion are put back as well.
void ChessGame_Level23::Restart() {
  // Putting back the last of too many could leave just the answer standing.
  restarting_ = true;
  while (!dotItem.empty()) dotItem.back()->PlayByTweenFlip();
  restarting_ = false;
}

void ChessGame_Level23::OnConfirmHandle() {
  if (!IsUnlock()) HoverItem::SendToHovered("OnClickHandle");
}

}  // namespace game
