/*
 * Turns joystick directions into letters and unlocks once they spell the whole answer. A letter
 * stays in the entry while the entry still begins the answer, or else the entry is emptied. The
 * hover items let the navigation cursor and confirm drive the joystick's own hover and press
 * handlers.
 */
#include "minigames/level14_joystick_word.h"

#include "input_ui/navigation.h"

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
  // Released first, so that the joystick returns to normal and then ends leaning under the new
  // press.
  m_WormItem_Level14->OnKeyPress(&Owner(), false);
  m_WormItem_Level14->OnKeyPress(&Owner(), true);
}

void WormGame_Level14::Describe(Type<WormGame_Level14>& type) {
  type.Extends<BaseMiniGame>()
      .Field("worm", &WormGame_Level14::worm)
      .Field("skAnim", &WormGame_Level14::skAnim)
      .Field("end", &WormGame_Level14::end)
      .Method("AnimationChanged", &WormGame_Level14::AnimationChanged);
}

void WormGame_Level14::AnimationChanged() {
  const std::string& key = worm->key;
  // An empty key becomes an empty letter, which matches nothing and so wipes the entry.
  OnItemClick(key == "r" ? "m" : key == "d" ? "o" : key == "l" ? "r" : key == "u" ? "w" : "");
}

void WormGame_Level14::OnItemClick(const std::string& key) {
  if (IsUnlock()) return;
  clickList.push_back(key);
  // After m and m, a third m leaves nothing, and all eleven letters are due again.
  BeginsAnswer() ? CheckUnlock() : clickList.clear();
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
