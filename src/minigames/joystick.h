// The on-screen joystick of room 15's television, and room 14's chest, where it spells a word.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/skeleton.h"
#include "minigames/base/base_mini_game.h"
#include "minigames/base/hover_item.h"

namespace game {

class DotItem_Level15;

class HandleItem_Level15 : public ZubUIInput {
 public:
  static void Describe(Type<HandleItem_Level15>& type);

  void OnKeyHover(Ref<Object> area, bool entered);
  void OnKeyPress(Ref<Object> area, bool pressed);
  // Sets `key` and reports it.
  void GetKey(Ref<Object> area);
  // The pressed look of that key; the rest look for none.
  void Lean(ZubDirection dir);
  void SetAnimDir(const std::string& name);
  void SetHoverDir(const std::string& name) { SetAnimDir(name); }
  void PlayNormal();
  void PlayEnd() { SetAnimDir(end); }
  void SendEvent() { Owner().SendUp("AnimationChanged"); }

  Ref<Skeleton> skAnim;
  AnimationName up, down, left, right;
  AnimationName upHover, downHover, leftHover, rightHover;
  AnimationName normal, end;
  Ref<Object> hover;
  Ref<Object> upArea, downArea, leftArea, rightArea;
  Ref<DotItem_Level15> snake;  // May be none.
  std::string key;             // The last one pressed: "u", "d", "l" or "r".

 protected:
  void OnActivateHandle() override;
  void OnDeactivateHandle() override;

 private:
  ZubDirection DirectionOf(Ref<Object> area) const;
};

class WormItem_Level14 : public HandleItem_Level15 {};

// On each key of the joystick, so that the cursor and confirm can work it.
class ZubNavItem_Level14 : public HoverItem {
 public:
  static void Describe(Type<ZubNavItem_Level14>& type);

  void OnHover(bool isOver) override { OnKeyHover(&Owner(), isOver); }
  void OnKeyHover(Ref<Object> area, bool entered);
  void ChangeHover(bool hovered) override;
  void OnClickHandle();

  Ref<WormItem_Level14> m_WormItem_Level14;
};

class WormGame_Level14 : public BaseMiniGame {
 public:
  static void Describe(Type<WormGame_Level14>& type);

  // Right is "m", down "o", left "r" and up "w".
  static constexpr std::string_view answers = "mmorrrwwwww";

  void AnimationChanged();
  // A wrong letter wipes the entry, and does not begin the next.
  void OnItemClick(const std::string& key);
  void CheckUnlock();

  Ref<WormItem_Level14> worm;
  Ref<Skeleton> skAnim;
  std::string end;

 protected:
  void OnUnlockHandle() override;
  void OnConfirmHandle() override { HoverItem::SendToHovered("OnClickHandle"); }

 private:
  bool BeginsAnswer() const;

  std::vector<std::string> clickList;
};

}  // namespace game
