/*
 * Moves a jigsaw piece by pointer or stick, sets how high it lies among the others, and stores its
 * place when it is let go. Both inputs meet in PieceDrag, whose isDraging flag is the one record
 * of whether the piece is held. The owner reads that flag back through IsHeld to choose depth and
 * scale, so the flag has to change before the owner is called.
 */
#include "menus/album/piece_game_item.h"

#include "data/player/game_data.h"
#include "engine/animation/tweens.h"
#include "engine/ui/widget.h"
#include "input_ui/navigation.h"
#include "input_ui/tweens/play_ui_tweens.h"
#include "menus/album/photo_piece_game.h"
#include "menus/journal/journal_window.h"
#include "shell/util/extra_transform.h"
#include "shell/util/zub_tool.h"
#include "sound/audio_ctrl.h"

namespace game {

void PieceDrag::Describe(Type<PieceDrag>& type) {
  type.Extends<DragItem>().Field("owner", &PieceDrag::owner);
}

// A press alone lifts the piece to topOrder and a release lowers it again, even if no drag
// follows. Storing the place is left to DragEnd.
void PieceDrag::OnPress(bool isPressed) {
  DragItem::OnPress(isPressed);
  isDraging = isPressed;
  owner->UpdateSorting();
}

void PieceDrag::StartDrag() {
  isDraging = true;
  owner->OnItemDragBegin();
}

void PieceDrag::DragEnd() {
  isDraging = false;
  owner->OnItemDragEnd();
}

void PieceGameItem::Describe(Type<PieceGameItem>& type) {
  type.Extends<BaseLevelItem>()
      .Field("navItem", &PieceGameItem::navItem)
      .Field("itemDrag", &PieceGameItem::itemDrag)
      .Field("iconRenders", &PieceGameItem::iconRenders)
      .Field("moveSpeed", &PieceGameItem::moveSpeed)
      .Field("normalOrder", &PieceGameItem::normalOrder)
      .Field("hoverOrder", &PieceGameItem::hoverOrder)
      .Field("topOrder", &PieceGameItem::topOrder)
      .Field("hoverScale", &PieceGameItem::hoverScale)
      .Field("hideTween", &PieceGameItem::hideTween)
      .Field("tweenPos", &PieceGameItem::tweenPos)
      .Field("hoverMaterial", &PieceGameItem::hoverMaterial)
      .Field("iconText", &PieceGameItem::iconText)
      .Method("ItemCheckUnlock", &PieceGameItem::ItemCheckUnlock)
      .Method("Replay", &PieceGameItem::Replay);
}

void PieceGameItem::OnStart() {
  BaseLevelItem::OnStart();
  originalPos = Owner().Position().xy();
  navItem->OnNavigationChanged.Add(this, &PieceGameItem::UpdateHover);
  // Sets the first colour and depth without waiting for a navigation change.
  UpdateHover();
}

void PieceGameItem::UpdateHover() {
  iconText->color = navItem->IsHover() ? hoverMaterial : Color::White();
  UpdateSorting();
}

void PieceGameItem::UpdateSorting() {
  SetSortingOrder(IsHeld() ? topOrder : navItem->IsHover() ? hoverOrder : normalOrder);
}

void PieceGameItem::SetSortingOrder(int order) {
  // With the default orders and pieceIndex 3, a resting piece starts at 1 + 3 = 4 and a held one
  // at 10 + 3 = 13, which gives z 0.013 and render depths 13, 14 and so on.
  int depth = order + pieceIndex;
  ExtraTransform::SetLocalZ(Owner(), static_cast<float>(depth) * 0.001f);
  for (const Ref<Widget>& render : iconRenders) render->depth = depth++;
}

void PieceGameItem::DragMove(float hAxis, float vAxis) {
  const Vec2 direction(hAxis, vAxis);
  if (direction == Vec2()) return;
  Owner().SetPosition(Owner().Position() + direction * (moveSpeed * Time::Delta()));
  CheckOutside();
}

void PieceGameItem::DragEnd() {
  if (IsHeld()) itemDrag->DragEnd();
}

void PieceGameItem::CheckOutside() {
  const Vec3 at = Owner().Position();
  const Vec3 leftTop = game->leftTop->Position(), rightBottom = game->rightBottom->Position();
  // y grows upwards, so its lower bound comes from rightBottom and its upper one from leftTop.
  Owner().SetPosition(
      {Clamp(at.x, leftTop.x, rightBottom.x), Clamp(at.y, rightBottom.y, leftTop.y), at.z});
}

void PieceGameItem::OnItemDragBegin() {
  tweenPos->SetEnabled(false);  // It may still be arriving.
  UpdateDraging();
  UpdateSorting();
  AudioCtrl::PlaySound("UI_Grab_Slice");
}

void PieceGameItem::OnItemDragEnd() {
  // The page was rebuilt in mid-drag, and this piece is on its way out.
  if (!game || !Owner().IsInside(game->Owner())) return;
  // Clamped before it is stored, so the record holds a place on the board, and stored before
  // CheckUnlock goes up, so a test that reads the record finds the new place.
  CheckOutside();
  Progress().GetPhotoPieceData(pieceId).pos.SetToVector3(Owner().LocalPosition());
  Progress().UpdatePhotoPieceData(pieceId);
  UpdateSorting();
  Owner().SendUp("CheckUnlock");
  UpdateDraging();
  AudioCtrl::PlaySound("UI_Down_Slice");
}

void PieceGameItem::UpdateDraging() {
  TweenScale::Begin(&Owner(), 0.15f, IsHeld() ? hoverScale : Vec3(1, 1, 1));
}

void PieceGameItem::ItemCheckUnlock() { iconText->color = Color::White(); }

void PieceGameItem::PlayNewPieceEffect() {
  Glide(Owner().LocalPosition() + Vec2(0, 50), Owner().LocalPosition());
  hideTween->PlayReverse();
}

void PieceGameItem::Hide(bool useTween) {
  // With the tween the object is left active here; without it, it is switched off at once.
  useTween ? hideTween->PlayForward() : Owner().SetActive(false);
}

void PieceGameItem::Replay() {
  // A held piece goes through the whole drop first, or the drag would go on against the glide.
  // originalPos is a world position, while the glide runs in the parent's space.
  DragEnd();
  Glide(Owner().LocalPosition(), Owner().Parent()->ToLocal(originalPos));
}

void PieceGameItem::Glide(Vec3 from, Vec3 to) {
  tweenPos->from = from;
  tweenPos->to = to;
  ZubTool::ReplayUITween(tweenPos, true);
}

}  // namespace game
