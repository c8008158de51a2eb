/*
 * Slides tokens between linked places until every place matches. A token and its place refer to
 * each other, and PutInto is the step that joins them, after ExitFromParent has undone the token's
 * previous link. A confirm press goes to the hovered place, which passes its token to an empty
 * neighbour.
 */
#include "minigames/level20_circuit.h"

#include "engine/animation/tweens.h"
#include "sound/audio_ctrl.h"

namespace game {

void WorldDotItem_Level20::Describe(Type<WorldDotItem_Level20>& type) {
  type.Extends<ZubUIInput>()
      .Field("tweenPositon", &WorldDotItem_Level20::tweenPositon)
      .Field("index", &WorldDotItem_Level20::index)
      .Method("TweenFinished", &WorldDotItem_Level20::TweenFinished);
}

void WorldDotItem_Level20::MoveTo(Ref<PositionItem_Level20> position, bool useTween) {
  owner = position;
  Object& token = tweenPositon->Owner();
  // Local positions are copied across, so the token and the place markers need parents with the
  // same space.
  const Vec3 place = position->myPosition->LocalPosition();
  if (!useTween) return token.SetLocalPosition(place);
  AudioCtrl::PlaySound("Button_Slide");
  tweenPositon->from = token.LocalPosition();
  tweenPositon->to = place;
  tweenPositon->Replay(true);
}

void WorldDotItem_Level20::ExitFromParent() {
  if (owner) owner->CleanDot();
  CleanParent();
}

void PositionItem_Level20::Describe(Type<PositionItem_Level20>& type) {
  type.Extends<HoverItem>()
      .Field("myPosition", &PositionItem_Level20::myPosition)
      .Field("bindItems", &PositionItem_Level20::bindItems)
      .Field("index", &PositionItem_Level20::index)
      .Method("OnClickHandle", &PositionItem_Level20::MoveToNext);
}

void PositionItem_Level20::PutInto(Ref<WorldDotItem_Level20> token, bool useTween) {
  // Leaving the old place sets that place's currentDot to null, and MoveToNext passes in that very
  // field. The token parameter is a copy, so it survives. This place should be empty already, as a
  // token standing here would not be told that it lost its place.
  token->ExitFromParent();
  currentDot = token;
  token->MoveTo(this, useTween);
}

void PositionItem_Level20::CleanDot() {
  if (currentDot) currentDot->CleanParent();
  currentDot = nullptr;
}

void PositionItem_Level20::MoveToNext() {
  if (IsEmpty()) return;
  for (const Ref<PositionItem_Level20>& neighbour : bindItems) {
    // The order of bindItems decides: with the first neighbour taken and the next two empty, the
    // token goes to the second. If none is empty, it stays.
    if (neighbour->IsEmpty()) return neighbour->PutInto(currentDot, true);
  }
}

void ElectricGame_Level20::Describe(Type<ElectricGame_Level20>& type) {
  type.Extends<BaseMiniGame>()
      .Field("positions", &ElectricGame_Level20::positions)
      .Field("dotItems", &ElectricGame_Level20::dotItems)
      .Field("initDotIndexs", &ElectricGame_Level20::initDotIndexs)
      .Field("replayTween", &ElectricGame_Level20::replayTween)
      .Method("LatticeItemChanged", &ElectricGame_Level20::LatticeItemChanged);
}

void ElectricGame_Level20::OnCreate() {
  BaseMiniGame::OnCreate();
  InitState(false);
}

void ElectricGame_Level20::InitState(bool useTween) {
  for (size_t i = 0; i < dotItems.size(); ++i) {
    positions.at(initDotIndexs.at(i))->PutInto(dotItems[i], useTween);
  }
}

void ElectricGame_Level20::LatticeItemChanged() {
  for (const Ref<PositionItem_Level20>& position : positions) {
    if (!position->IsMatch()) return;
  }
  UnLock();
}

void ElectricGame_Level20::OnReplayHandle() {
  replayTween->Replay(true);
  // All links are cut before any token is placed. Otherwise, if token 0 went home to a place still
  // held by token 1, moving token 1 afterwards would clear that place and erase token 0 from it.
  for (const Ref<PositionItem_Level20>& position : positions) position->CleanDot();
  InitState(true);
}

void ElectricGame_Level20::OnConfirmHandle() {
  if (!IsUnlock()) HoverItem::SendToHovered("OnClickHandle");
}

}  // namespace game
