#include "minigames/level14_joystick_word.h"

#include "input_ui/navigation.h"
#include "shell/zub.h"

namespace game {

void ZubNavItem_Level14::Describe(Type<ZubNavItem_Level14>& type) {
  type.Extends<HoverItem>()
      .Field("m_WormItem_Level14", &ZubNavItem_Level14::m_WormItem_Level14)
      .Method("OnClickHandle", &ZubNavItem_Level14::OnClickHandle);
}

void ZubNavItem_Level14::OnKeyHover(Ref<Object> area, bool entered) {
  if (entered && area == &Owner()) ZubNavigationControl::SetHover(m_zubNavItem);
}

void ZubNavItem_Level14::ChangeHover(bool hovered) {
  if (m_WormItem_Level14) m_WormItem_Level14->OnKeyHover(&Owner(), hovered);
  HoverItem::ChangeHover(hovered);
}

void ZubNavItem_Level14::OnClickHandle() {
  if (!m_WormItem_Level14) return;
  m_WormItem_Level14->OnKeyPress(&Owner(), false);
  m_WormItem_Level14->OnKeyPress(&Owner(), true);
}

void WormGame_Level14::Describe(Type<WormGame_Level14>& type) {
  type.Extends<BaseMiniGame>()
      .Field("worm", &WormGame_Level14::worm)
      .Field("skAnim", &WormGame_Level14::skAnim)
      .Field("end", &WormGame_Level14::end)
      .Field("head", &WormGame_Level14::head)
      .Method("AnimationChanged", &WormGame_Level14::AnimationChanged)
      .Method("TapKnob", &WormGame_Level14::TapKnob);
}

void WormGame_Level14::AnimationChanged() {
  const std::string& key = worm->key;
  OnItemClick(key == "r" ? "m" : key == "d" ? "o" : key == "l" ? "r" : key == "u" ? "w" : "");
}

void WormGame_Level14::OnItemClick(const std::string& key) {
  if (IsUnlock()) return;
  clickList.push_back(key);
  if (BeginsAnswer()) {
    PlaceHead();
    return CheckUnlock();
  }
  clickList.clear();
  if (head) Zub::PlayDoInvaildAction(head->Position());
  PlaceHead();
}

void WormGame_Level14::TapKnob() {
  if (!IsUnlock() && worm) Zub::PlayDoInvaildAction(worm->Owner().Position());
}

void WormGame_Level14::PlaceHead() {
  if (!head) return;
  constexpr float kCell = 0.9f;  // One square of the plan.
  if (!headStart) headStart = head->LocalPosition();
  Vec3 at = *headStart;
  for (const std::string& letter : clickList) {
    at += letter == "m"   ? Vec3{kCell, 0, 0}
          : letter == "o" ? Vec3{0, -kCell, 0}
          : letter == "r" ? Vec3{-kCell, 0, 0}
                          : Vec3{0, kCell, 0};
  }
  head->SetLocalPosition(at);
}

bool WormGame_Level14::BeginsAnswer() const {
  if (clickList.size() > answers.size()) return false;
  for (size_t i = 0; i < clickList.size(); ++i) {
    if (clickList[i] != answers.substr(i, 1)) return false;
  }
  return true;
}

void WormGame_Level14::CheckUnlock() {
  if (clickList.size() == answers.size() && BeginsAnswer()) UnLock();
}

void WormGame_Level14::OnUnlockHandle() {
  BaseMiniGame::OnUnlockHandle();
  worm->SetEnabled(false);
}

}  // namespace game
