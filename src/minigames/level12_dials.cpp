/*
 * Locks made of dials that step through their faces by click and are compared with a stored
 * answer. A click changes the index, then the picture, then sends LatticeItemChanged, on which the
 * game checks the whole row and unlocks on a match. Once solved, NumberGame_Level12 hides its
 * dials and turns confirm into picking up the prop.
 */
#include "minigames/level12_dials.h"

#include "engine/render/sprite.h"
#include "gameplay/props/prop.h"
#include "sound/audio_ctrl.h"

namespace game {

void NumberItem_Level12::Describe(Type<NumberItem_Level12>& type) {
  type.Extends<HoverItem>()
      .Field("select", &NumberItem_Level12::hover)
      .Field("textures", &NumberItem_Level12::textures)
      .Field("number", &NumberItem_Level12::number)
      .Field("sprite", &NumberItem_Level12::sprite)
      .Field("index", &NumberItem_Level12::index)
      .Method("OnClickHandle", &NumberItem_Level12::OnClickHandle);
}

void NumberItem_Level12::ChangeIndex(int newIndex) {
  index = newIndex < static_cast<int>(textures.size()) ? newIndex : 0;
  UpdateByIndex();
}

void NumberItem_Level12::UpdateByIndex() {
  // With ten faces, index 0 reads textures[9] and index 3 reads textures[2]; an empty list makes
  // at() throw.
  sprite->picture = textures.at((index == 0 ? textures.size() : index) - 1);
}

void NumberItem_Level12::OnClick() {
  ChangeIndex(index + 1);
  SendEvent();
}

void DialGame::Describe(Type<DialGame>& type) {
  type.Extends<BaseMiniGame>()
      .Field("items", &DialGame::items)
      .Field("indexs", &DialGame::indexs)
      .Method("LatticeItemChanged", &DialGame::LatticeItemChanged);
}

// Surplus answers are ignored, while fewer answers than dials make at() throw unless an earlier
// dial already differs. An answer of 4 with offset 1 needs index 5.
bool DialGame::Shows(const std::vector<int>& answers, int offset) const {
  for (size_t i = 0; i < items.size(); ++i) {
    if (items[i]->Index() != answers.at(i) + offset) return false;
  }
  return true;
}

void DialGame::OnLatticeItemChanged() {
  if (Shows(indexs)) UnLock();
}

void DialGame::OnConfirmHandle() {
  AudioCtrl::PlaySound("Prop_Button_Click");
  HoverItem::SendToHovered("OnClickHandle");
}

void DialGame::OnReplayHandle() {
  // ChangeIndex sends no event, so the reset does not check the answer.
  for (const Ref<NumberItem_Level12>& dial : items) dial->ChangeIndex(0);
}

void NumberGame_Level12::Describe(Type<NumberGame_Level12>& type) {
  type.Extends<DialGame>()
      .Field("prop", &NumberGame_Level12::prop)
      .Method("HideItem", &NumberGame_Level12::HideItem)
      .Method("ShowProp", &NumberGame_Level12::ShowProp);
}

void NumberGame_Level12::OnCreate() {
  DialGame::OnCreate();
  // Inactive children count too, as the prop may stay hidden until ShowProp.
  if (prop) m_propkey = prop->GetInChildren<Prop>(Inactive::Include);
}

void NumberGame_Level12::HideItem() {
  for (const Ref<NumberItem_Level12>& dial : items) dial->HideSelf();
}

void NumberGame_Level12::OnShowingHandle() {
  if (IsUnlock()) HideItem();
}

void NumberGame_Level12::OnUnlockHandle() {
  HideItem();
  if (!strongShow) DialGame::OnUnlockHandle();
}

void NumberGame_Level12::OnConfirmHandle() {
  if (!IsUnlock()) return DialGame::OnConfirmHandle();
  if (!m_propkey || !m_propkey->IsShow()) return;
  AudioCtrl::PlaySound("General_Object_Get");
  m_propkey->PickProp();
}

}  // namespace game
