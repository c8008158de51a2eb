/*
 * Slides books in and out of a shelf and checks the whole shelf each time a book's motion ends. A
 * book ignores clicks while it is moving.
 */
#include "minigames/level04_bookshelf.h"

#include <algorithm>

#include "input_ui/tweens/play_ui_tweens.h"

namespace game {

void BookItem_Level4::Describe(Type<BookItem_Level4>& type) {
  type.Extends<HoverItem>()
      .Field("playTweens", &BookItem_Level4::playTweens)
      .Field("isAnswer", &BookItem_Level4::isAnswer)
      .Method("OnConfirm", &BookItem_Level4::OnConfirm)
      .Method("MoveFinish", &BookItem_Level4::MoveFinish);
}

void BookItem_Level4::OnClick() {
  if (!isDoing) ChangeStated(!hasMove, true);
}

// hasMove changes when the motion starts, and MoveFinish releases isDoing when it ends. Without a
// tween the book jumps, and nothing here asks for a check.
void BookItem_Level4::ChangeStated(bool moved, bool useTween) {
  hasMove = moved;
  isDoing = useTween;
  if (useTween) return playTweens->PlayTweens(moved);
  moved ? playTweens->SetupToEnd() : playTweens->ResetTweens();
}

void BookItem_Level4::MoveFinish() {
  isDoing = false;
  Owner().SendUp("CheckBookState");
}

void BookItem_Level4::Reset() {
  // Books already in are left alone, while one still sliding out is turned back.
  if (hasMove) ChangeStated(false, true);
}

void BookGame_Level4::Describe(Type<BookGame_Level4>& type) {
  type.Extends<BaseMiniGame>()
      .Field("bookItems", &BookGame_Level4::bookItems)
      .Method("CheckBookState", &BookGame_Level4::CheckBookState);
}

void BookGame_Level4::CheckBookState() {
  const auto isRight = [](const Ref<BookItem_Level4>& book) { return book->IsRight(); };
  if (std::all_of(bookItems.begin(), bookItems.end(), isRight)) UnLock();
}

void BookGame_Level4::Restart() {
  for (const Ref<BookItem_Level4>& book : bookItems) book->Reset();
}

}  // namespace game
