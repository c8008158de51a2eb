/*
 * Marks pictures and unlocks when each item's mark agrees with the fixed answer list. On creation
 * the game deals every item its pictures and its `isAnswer`; a click then flips the item and sends
 * CheckIsAnswer up to the game. Replay clears the marks without sending that event.
 */
#include "minigames/level31_picture_choice.h"

#include <algorithm>

#include "engine/render/sprite.h"
#include "input_ui/navigation.h"
#include "sound/audio_ctrl.h"

namespace game {

void Item_Level31::Describe(Type<Item_Level31>& type) {
  type.Extends<HoverItem>()
      .Field("normalPicture", &Item_Level31::normalPicture)
      .Field("normalHoverSprite", &Item_Level31::normalHoverSprite)
      .Field("redSprite", &Item_Level31::redSprite)
      .Field("redHoverSprite", &Item_Level31::redHoverSprite)
      .Field("normal", &Item_Level31::normal)
      .Field("redNormal", &Item_Level31::redNormal)
      .Field("redHover", &Item_Level31::redHover)
      .Method("OnClickHandle", &Item_Level31::OnClickHandle);
}

void Item_Level31::OnClickHandle() {
  ChangeSelected(!isSelected);
  SendEvent();
}

// `isSelected` is set first, as ChangeHover picks between the two hover objects by it. Each call
// plays a sound, even if the state stays the same.
void Item_Level31::ChangeSelected(bool selected) {
  isSelected = selected;
  selected ? SetRedState() : SetNormalState();
}

void Item_Level31::SetNormalState() {
  redNormal->SetActive(false);
  redHover->SetActive(false);
  normal->SetActive(true);
  AudioCtrl::PlaySound("Module_Click_B_2");
}

void Item_Level31::SetRedState() {
  redNormal->SetActive(true);
  normal->SetActive(false);
  // From here on ChangeHover drives only `redHover`, so a `hover` left on would stay lit.
  hover->SetActive(false);
  AudioCtrl::PlaySound("Module_Click_B_1");
}

void Item_Level31::ChangeHover(bool isOver) { (isSelected ? redHover : hover)->SetActive(isOver); }

void PictureGame_Level31::Describe(Type<PictureGame_Level31>& type) {
  type.Extends<BaseMiniGame>()
      .Field("items", &PictureGame_Level31::items)
      .Field("normalSprite", &PictureGame_Level31::normalSprite)
      .Field("normalHoverSprite", &PictureGame_Level31::normalHoverSprite)
      .Field("redSprite", &PictureGame_Level31::redSprite)
      .Method("CheckIsAnswer", &PictureGame_Level31::CheckIsAnswer);
}

void PictureGame_Level31::OnCreate() {
  BaseMiniGame::OnCreate();
  UpdateIcons();
}

void PictureGame_Level31::UpdateIcons() {
  for (int i = 0; i < std::ssize(items); ++i) ChangeSp(*items[i], i);
}

void PictureGame_Level31::ChangeSp(Item_Level31& item, int index) {
  item.normalPicture->picture = normalSprite.at(index);
  item.normalHoverSprite->picture = normalHoverSprite.at(index);
  item.redSprite->picture = redSprite.at(index);
  item.redHoverSprite->picture = normalHoverSprite.at(index);
  // Answers count from 1, items from 0: index 1 looks for 2 and is an answer, index 0 looks for 1
  // and is not.
  item.isAnswer = std::find(answers2.begin(), answers2.end(), index + 1) != answers2.end();
}

void PictureGame_Level31::CheckIsAnswer() {
  const auto isRight = [](const Ref<Item_Level31>& item) { return item->IsRight(); };
  // A wrong mark keeps the lock shut just as a missing one does.
  if (std::all_of(items.begin(), items.end(), isRight)) UnLock();
}

void PictureGame_Level31::OnReplayHandle() {
  BaseMiniGame::OnReplayHandle();
  for (const Ref<Item_Level31>& item : items) item->ChangeSelected(false);
  // Calling `front` on an empty list is undefined, hence the test.
  if (!items.empty()) ZubNavigationControl::SetHover(items.front()->Get<ZubNavigationItem>());
}

void PictureGame_Level31::OnConfirmHandle() {
  if (!IsUnlock()) HoverItem::SendToHovered("OnClickHandle");
}

}  // namespace game
