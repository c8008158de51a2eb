// Room 15: the on-screen joystick of the television, which room 14 uses too.
#pragma once

#include <string>

#include "engine/animation/skeleton.h"
#include "input_ui/widgets/zub_ui_input.h"

namespace game {

class DotItem_Level15;
enum class ZubDirection;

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

}  // namespace game
