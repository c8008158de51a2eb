// Room 14's chest: the keys of a joystick spell a word.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "input_ui/widgets/hover_item.h"
#include "minigames/base/base_mini_game.h"
#include "minigames/level15_joystick.h"

namespace game {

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
