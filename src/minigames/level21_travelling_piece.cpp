/*
 * Sends a piece along its anchors, one leg at a time, with a single tween that is set up afresh
 * for each leg. StartMove enters a loop in which CheckNextMove starts a leg and MoveOnceFinish
 * advances curIndex and asks again, until MoveFinish reports the arrival. HurtAreaCheckLevel21
 * breaks the loop through HitCrash. ResetState readies the piece for another attempt. While it
 * moves, Update redraws just the path still ahead.
 */
#include "minigames/level21_travelling_piece.h"

#include "engine/animation/tweens.h"
#include "engine/physics/collider.h"
#include "input_ui/widgets/draw_line.h"
#include "input_ui/widgets/zub_ui_button.h"

namespace game {
namespace {

constexpr float kFallbackSeconds = 0.01f;

}  // namespace

void PuzzleItemLevel21::Describe(Type<PuzzleItemLevel21>& type) {
  type.Extends<BaseObject>()
      .Field("anchorParent", &PuzzleItemLevel21::anchorParent)
      .Field("shandowAnchorParent", &PuzzleItemLevel21::shandowAnchorParent)
      .Field("drawLine", &PuzzleItemLevel21::drawLine)
      .Field("lineColor", &PuzzleItemLevel21::lineColor)
      .Field("shadowLine", &PuzzleItemLevel21::shadowLine)
      .Field("shadowLineColor", &PuzzleItemLevel21::shadowLineColor)
      .Field("hitArea", &PuzzleItemLevel21::hitArea)
      .Field("moveTween", &PuzzleItemLevel21::moveTween)
      .Field("durationRatio", &PuzzleItemLevel21::durationRatio)
      .Field("wordBtn", &PuzzleItemLevel21::wordBtn)
      .Field("wrongEffect", &PuzzleItemLevel21::wrongEffect)
      .Field("movesound", &PuzzleItemLevel21::movesound)
      .Method("MoveOnceFinish", &PuzzleItemLevel21::MoveOnceFinish)
      .Method("OnClickWord", &PuzzleItemLevel21::OnClickWord);
}

void PuzzleItemLevel21::OnCreate() {
  BaseObject::OnCreate();
  ReDrawLine();
}

void PuzzleItemLevel21::Update() {
  if (!isMoving) return;
  DrawWayAhead(drawLine, lineAnchors, lineColor);
  DrawWayAhead(shadowLine, shadowAnchors, shadowLineColor);
}

PuzzleItemLevel21::Anchors PuzzleItemLevel21::GetAnchors(Ref<Object> parent) {
  Anchors anchors = parent->Children();
  std::erase_if(anchors, [](const Ref<Object>& anchor) { return !anchor->ActiveSelf(); });
  return anchors;
}

// Replaces whatever the line showed. A list of n anchors gives up to n - 1 segments, and an anchor
// that has been switched off leaves a gap on both sides of it.
void PuzzleItemLevel21::StartDrawLine(Ref<DrawLine> line, const Anchors& anchors, Color color) {
  line->Clean();
  for (size_t i = 1; i < anchors.size(); ++i) {
    const Ref<Object>&from = anchors[i - 1], &to = anchors[i];
    if (from && to && from->ActiveSelf() && to->ActiveSelf()) {
      line->DrawLineBy({from->LocalPosition(), to->LocalPosition(), color});
    }
  }
}

void PuzzleItemLevel21::ReDrawLine() {
  // The anchors are gathered once and kept, so children added or switched on later do not join the
  // path.
  if (lineAnchors.empty()) lineAnchors = GetAnchors(anchorParent);
  if (shadowAnchors.empty()) shadowAnchors = GetAnchors(shandowAnchorParent);
  StartDrawLine(drawLine, lineAnchors, lineColor);
  StartDrawLine(shadowLine, shadowAnchors, shadowLineColor);
}

// Starts at the moving object itself and goes on with the anchors after curIndex: with four
// anchors and curIndex 1, it joins the object, anchor 2 and anchor 3. The shadow is cut by the
// same curIndex, so its anchors must match the path's one for one.
void PuzzleItemLevel21::DrawWayAhead(Ref<DrawLine> line, const Anchors& anchors, Color color) {
  tempAnchors.assign(1, &moveTween->Owner());
  for (size_t i = curIndex + 1; i < anchors.size(); ++i) tempAnchors.push_back(anchors[i]);
  StartDrawLine(line, tempAnchors, color);
}

void PuzzleItemLevel21::CleanLine() { drawLine->Clean(); }

void PuzzleItemLevel21::CleanShadow() { shadowLine->Clean(); }

void PuzzleItemLevel21::OnClickWord() {
  Owner().SendUp("OnClickPuzzleItem", {Ref<PuzzleItemLevel21>(this)});
}

void PuzzleItemLevel21::Hover(bool isOver) {
  wordBtn->ChangeState(isOver ? BaseZubUIButton::State::Hover : BaseZubUIButton::State::Normal);
}

void PuzzleItemLevel21::StartMove() {
  // isMoved outlasts the trip, so a piece that has arrived or crashed can't start again before
  // ResetState.
  if (isMoved || isMoving) return;
  isMoved = isMoving = true;
  movesound.Post();
  CheckNextMove();
}

void PuzzleItemLevel21::CheckNextMove() {
  // Three anchors give a LastIndex of 2: legs 0 to 1 and 1 to 2 are run, and curIndex 2 finishes.
  // With a single anchor the piece finishes at once.
  curIndex >= LastIndex() ? MoveFinish() : MoveFromTo(curIndex, curIndex + 1);
}

void PuzzleItemLevel21::MoveFromTo(int fromIndex, int toIndex) {
  if (fromIndex > LastIndex() || toIndex > LastIndex()) return;
  moveTween->from = lineAnchors.at(fromIndex)->LocalPosition();
  moveTween->to = lineAnchors.at(toIndex)->LocalPosition();
  // Time grows with length, which keeps the speed equal on long and short legs: 30 units at a
  // ratio of 0.1 take 3 seconds.
  const float seconds = (moveTween->to - moveTween->from).xy().Length() * durationRatio;
  moveTween->duration = seconds < 0 ? kFallbackSeconds : seconds;
  moveTween->Replay(true);
}

void PuzzleItemLevel21::MoveOnceFinish() {
  ++curIndex;
  CheckNextMove();
}

void PuzzleItemLevel21::MoveFinish() {
  isMoving = false;
  // Set before the message, as PuzzleCheckAnswer asks this piece too.
  isMovedFinish = true;
  Owner().SendUp("PuzzleCheckAnswer");
}

void PuzzleItemLevel21::HitCrash() {
  isMoving = false;
  // Halts the piece where it was hit. isMovedFinish stays false, so the lock can't count it as
  // arrived.
  moveTween->SetEnabled(false);
  wrongEffect->SetActive(true);
  Owner().SendUp("PuzzleHitCrashed");
}

void PuzzleItemLevel21::ResetState() {
  // Also fills lineAnchors if they are still empty, which the at(0) below relies on.
  ReDrawLine();
  isMoved = isMovedFinish = isMoving = false;
  curIndex = 0;
  wrongEffect->SetActive(false);
  moveTween->Owner().SetLocalPosition(lineAnchors.at(0)->LocalPosition());
  moveTween->SetEnabled(false);
}

void HurtAreaCheckLevel21::Describe(Type<HurtAreaCheckLevel21>& type) {
  type.Extends<Component>().Field("puzzleItem", &HurtAreaCheckLevel21::puzzleItem);
}

void HurtAreaCheckLevel21::OnTriggerEnter(Collider& other) {
  // HitCrash clears isMoving, so further contacts in the same attempt are ignored, as are those of
  // a piece at rest.
  if (puzzleItem->IsMoving() && other.Owner().Tag() == "HurtTarget") puzzleItem->HitCrash();
}

}  // namespace game
