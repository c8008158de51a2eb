/*
 * Turns presses on the joystick's four areas into looks, key letters and moves, and checks the
 * word they spell in the worm game. A press goes from OnKeyPress through GetKey, which stores the
 * key before it sends AnimationChanged up. WormGame_Level14 answers that by reading the key back
 * and adding a letter to its entry. The navigation items call the same handlers as the pointer, so
 * both ways of playing share one path.
 */
#include "minigames/joystick.h"

#include "input_ui/navigation.h"
#include "minigames/tv_game_level15.h"

namespace game {
namespace {

// The one of four that belongs to a direction other than none.
template <class T>
const T& ByDirection(ZubDirection dir, const T& up, const T& down, const T& left, const T& right) {
  if (dir == ZubDirection::up) return up;
  if (dir == ZubDirection::down) return down;
  // None would end up as right here, so callers rule it out first.
  return dir == ZubDirection::left ? left : right;
}

}  // namespace

void HandleItem_Level15::Describe(Type<HandleItem_Level15>& type) {
  type.Extends<ZubUIInput>()
      .Field("skAnim", &HandleItem_Level15::skAnim)
      .Field("up", &HandleItem_Level15::up)
      .Field("down", &HandleItem_Level15::down)
      .Field("left", &HandleItem_Level15::left)
      .Field("right", &HandleItem_Level15::right)
      .Field("upHover", &HandleItem_Level15::upHover)
      .Field("downHover", &HandleItem_Level15::downHover)
      .Field("leftHover", &HandleItem_Level15::leftHover)
      .Field("rightHover", &HandleItem_Level15::rightHover)
      .Field("normal", &HandleItem_Level15::normal)
      .Field("end", &HandleItem_Level15::end)
      .Field("hover", &HandleItem_Level15::hover)
      .Field("upArea", &HandleItem_Level15::upArea)
      .Field("downArea", &HandleItem_Level15::downArea)
      .Field("leftArea", &HandleItem_Level15::leftArea)
      .Field("rightArea", &HandleItem_Level15::rightArea)
      .Field("snake", &HandleItem_Level15::snake)
      .Method("PlayNormal", &HandleItem_Level15::PlayNormal)
      .Method("PlayEnd", &HandleItem_Level15::PlayEnd);
}

// Each activation adds the handlers and each deactivation takes them off. Without that pairing a
// second activation would make one press count twice.
void HandleItem_Level15::OnActivateHandle() {
  ZubUIInput::OnActivateHandle();
  for (const Ref<Object>& area : {upArea, downArea, leftArea, rightArea}) {
    EventListener::Of(*area).onPress.Add(this, &HandleItem_Level15::OnKeyPress);
    EventListener::Of(*area).onHover.Add(this, &HandleItem_Level15::OnKeyHover);
  }
}

void HandleItem_Level15::OnDeactivateHandle() {
  ZubUIInput::OnDeactivateHandle();
  for (const Ref<Object>& area : {upArea, downArea, leftArea, rightArea}) {
    // Looks for an existing listener and skips an area that is gone, where activation expects all
    // four to be set.
    const Ref<EventListener> listener = area ? area->Get<EventListener>() : nullptr;
    if (!listener) continue;
    listener->onPress.RemoveAll(this);
    listener->onHover.RemoveAll(this);
  }
}

ZubDirection HandleItem_Level15::DirectionOf(Ref<Object> area) const {
  if (area == upArea) return ZubDirection::up;
  if (area == downArea) return ZubDirection::down;
  if (area == leftArea) return ZubDirection::left;
  return area == rightArea ? ZubDirection::right : ZubDirection::none;
}

// Leaving any area brings back the resting look. An object that is none of the four areas changes
// nothing on entering.
void HandleItem_Level15::OnKeyHover(Ref<Object> area, bool entered) {
  if (!entered) return PlayNormal();
  const ZubDirection dir = DirectionOf(area);
  if (dir == ZubDirection::none) return;
  SetHoverDir(ByDirection(dir, upHover, downHover, leftHover, rightHover));
}

// Letting go brings back rest and sends no key, so a press and its release count once. The key is
// reported before the snake moves.
void HandleItem_Level15::OnKeyPress(Ref<Object> area, bool pressed) {
  if (!pressed) return PlayNormal();
  const ZubDirection dir = DirectionOf(area);
  if (dir == ZubDirection::none) return;
  GetKey(area);
  if (snake) snake->Move(dir, true);
}

// For an object that is no area the key ends up empty, and the event is still sent.
void HandleItem_Level15::GetKey(Ref<Object> area) {
  key.clear();
  if (const ZubDirection dir = DirectionOf(area); dir != ZubDirection::none) {
    Lean(dir);
    // The letters are temporaries that ByDirection returns by reference, so the chosen one has to
    // be copied within this statement.
    key = ByDirection(dir, 'u', 'd', 'l', 'r');
  }
  SendEvent();
}

void HandleItem_Level15::Lean(ZubDirection dir) {
  dir == ZubDirection::none ? PlayNormal() : SetAnimDir(ByDirection(dir, up, down, left, right));
}

// The looks of this class are all set through here, so none of them loops.
void HandleItem_Level15::SetAnimDir(const std::string& name) {
  skAnim->loop = false;
  skAnim->SetAnimationName(name);
}

// Besides the look, this ends the snake's shaking, so a release or a pointer leaving an area does
// so too.
void HandleItem_Level15::PlayNormal() {
  SetAnimDir(normal);
  if (snake) snake->isShake = false;
}

void ZubNavItem_Level14::Describe(Type<ZubNavItem_Level14>& type) {
  type.Extends<HoverItem>()
      .Field("m_WormItem_Level14", &ZubNavItem_Level14::m_WormItem_Level14)
      .Method("OnClickHandle", &ZubNavItem_Level14::OnClickHandle);
}

// Only moves the cursor; the joystick's look follows in ChangeHover.
void ZubNavItem_Level14::OnKeyHover(Ref<Object> area, bool entered) {
  if (entered && area == &Owner()) ZubNavigationControl::SetHover(m_zubNavItem);
}

void ZubNavItem_Level14::ChangeHover(bool hovered) {
  // The owner is passed as the area, so it has to be one of the joystick's four for the look to
  // change.
  if (m_WormItem_Level14) m_WormItem_Level14->OnKeyHover(&Owner(), hovered);
  HoverItem::ChangeHover(hovered);
}

void ZubNavItem_Level14::OnClickHandle() {
  if (!m_WormItem_Level14) return;
  // Releases first, so that the same key confirmed twice running passes through rest in between.
  // Only the press after it sends a letter.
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

// The key names a direction, not the letter entered: "r" enters "m", while "l" enters "r". An
// empty key enters an empty string, which matches no letter and so wipes the entry.
void WormGame_Level14::AnimationChanged() {
  const std::string& key = worm->key;
  OnItemClick(key == "r" ? "m" : key == "d" ? "o" : key == "l" ? "r" : key == "u" ? "w" : "");
}

// The entry is tested after each letter, so between calls it is empty or a right beginning. After
// "m", "m" a third "m" clears all three, since "o" is due, and the word has to be started afresh.
void WormGame_Level14::OnItemClick(const std::string& key) {
  if (IsUnlock()) return;
  clickList.push_back(key);
  BeginsAnswer() ? CheckUnlock() : clickList.clear();
}

bool WormGame_Level14::BeginsAnswer() const {
  // Keeps the index below within the answer when an entry is too long.
  if (clickList.size() > answers.size()) return false;
  for (size_t i = 0; i < clickList.size(); ++i) {
    if (clickList[i] != answers.substr(i, 1)) return false;
  }
  return true;
}

void WormGame_Level14::CheckUnlock() {
  // At full length, 11 letters, a right beginning is the whole word.
  if (clickList.size() == answers.size() && BeginsAnswer()) UnLock();
}

void WormGame_Level14::OnUnlockHandle() {
  BaseMiniGame::OnUnlockHandle();
  // A solved joystick takes no more input, and OnItemClick drops any letter that still arrives.
  worm->SetEnabled(false);
}

}  // namespace game
