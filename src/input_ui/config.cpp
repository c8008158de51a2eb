/*
 * Builds the game's single set of input actions and answers questions about it by ButtonType.
 * DefaultActionSet creates the set on first use; GetControlType maps a type to an action in it,
 * and the polling and threshold functions go through that set. A second group of functions goes
 * from a type to a pad control, then to the name the pad gives it, and last to an index into the
 * key pictures. Functions that take a device fall back to the active pad and give false or an
 * empty result when there is none.
 */
#include "input_ui/config.h"

#include <algorithm>

#include "engine/platform/device.h"
#include "shell/zub.h"

namespace game {
namespace {

using Pad = PadControl;

constexpr float kDefaultThreshold = 0.5f;

// The bindings read this choice once, when the set is created, while GetActionTypes reads it on
// each call. The flag therefore has to be settled before the set exists, or tips and bindings
// would disagree.
Pad ConfirmButton() { return Config::isAsiaControlHabit() ? Pad::FaceButton2 : Pad::FaceButton1; }
Pad BackButton() { return Config::isAsiaControlHabit() ? Pad::FaceButton1 : Pad::FaceButton2; }

const Gamepad* OrDefault(const Gamepad* device) {
  return device ? device : Config::DefaultDevice();
}

// Compares whole texts by value, since the array holds plain character pointers; gives the first
// match, or -1.
template <size_t N>
int IndexOf(const std::array<const char*, N>& texts, std::string_view text) {
  const auto found = std::find(texts.begin(), texts.end(), text);
  return found == texts.end() ? -1 : static_cast<int>(found - texts.begin());
}

}  // namespace

GameInputActionSet::GameInputActionSet() {
  // Both sticks start at the same threshold, but SetStateThreshold later changes only the left
  // one.
  Move.threshold = RightStickMove.threshold = kDefaultThreshold;
  Input::On_SourceChanged().Add(this, &GameInputActionSet::OnInputTypeChanged);
}

std::unique_ptr<GameInputActionSet> GameInputActionSet::CreateWithDefaultBindings() {
  auto set = std::make_unique<GameInputActionSet>();
  set->Confirm.Bind({Key::Return, Key::Space, ConfirmButton()});
  set->Back.Bind({Key::Escape, BackButton()});
  // Escape is bound to Back as well, so one press of it makes both actions report a press in the
  // same frame.
  set->Pause.Bind({Key::Escape, Pad::Select, Pad::Start, Pad::Options, Pad::Menu, Pad::Plus});
  set->Play.Bind({Key::R, Pad::FaceButton4});
  set->Bag.Bind({Key::B, MouseButton::Right, Pad::RightTrigger});
  set->Map.Bind({Key::M, Pad::RightBumper});
  set->Dialy.Bind({Key::Tab, Pad::LeftBumper});
  set->Test.Bind({Key::T, Pad::View});
  set->Photo.Bind({Key::P, Pad::LeftTrigger});
  set->Up.Bind({Key::W, Key::Up, Pad::LeftStickUp, Pad::DPadUp});
  set->Down.Bind({Key::S, Key::Down, Pad::LeftStickDown, Pad::DPadDown});
  set->Left.Bind({Key::A, Key::Left, Pad::LeftStickLeft, Pad::DPadLeft});
  set->Right.Bind({Key::D, Key::Right, Pad::LeftStickRight, Pad::DPadRight});
  set->RightStickLeft.Bind({Pad::RightStickLeft});
  set->RightStickRight.Bind({Pad::RightStickRight});
  set->RightStickUp.Bind({Pad::RightStickUp});
  set->RightStickDown.Bind({Pad::RightStickDown});
  return set;
}

void GameInputActionSet::OnInputTypeChanged(InputSource source) { Zub::DeviceChangedHandle(); }

// Actions are recognised by address, so the argument must point into this very set. Null, the
// any-button control, Test and the directions give an empty list. Keyboard keys and the mouse
// button are left out.
std::vector<PadControl> GameInputActionSet::GetActionTypes(const ButtonControl* action) const {
  if (action == &Confirm) return {ConfirmButton()};
  if (action == &Back) return {BackButton()};
  if (action == &Play) return {Pad::FaceButton4};
  if (action == &Bag) return {Pad::RightTrigger};
  if (action == &Map) return {Pad::RightBumper};
  if (action == &Pause) return {Pad::Menu, Pad::Plus, Pad::Options, Pad::Start, Pad::Select};
  if (action == &Dialy) return {Pad::LeftBumper};
  if (action == &Photo) return {Pad::LeftTrigger};
  return {};
}

GameInputActionSet& Config::DefaultActionSet() {
  static PerRun<std::unique_ptr<GameInputActionSet>> defaultActionSet;
  // Built on first use rather than at program start, which leaves time to set isAsiaControlHabit
  // beforehand.
  if (!defaultActionSet()) defaultActionSet() = GameInputActionSet::CreateWithDefaultBindings();
  return *defaultActionSet();
}

PadFamily Config::GetCurrentDeviceStype() {
  return DefaultDevice() ? DefaultDevice()->Family() : PadFamily::None;
}

const ButtonControl* Config::GetControlType(ButtonType type) {
  // This control belongs to no action set, so it needs static storage for the returned pointer to
  // stay valid.
  static const AnyPadButton anyButton{};
  const GameInputActionSet& set = DefaultActionSet();
  switch (type) {
    case ButtonType::confirm: return &set.Confirm;
    case ButtonType::back: return &set.Back;
    case ButtonType::play: return &set.Play;
    case ButtonType::pause: return &set.Pause;
    case ButtonType::map: return &set.Map;
    case ButtonType::dialy: return &set.Dialy;
    case ButtonType::bag: return &set.Bag;
    case ButtonType::anykey: return &anyButton;
    case ButtonType::testGUI: return &set.Test;
    case ButtonType::photo: return &set.Photo;
    default: return nullptr;
  }
}

bool Config::IsButtonDown(ButtonType type) {
  const ButtonControl* control = GetControlType(type);
  // A type without an action gives null and counts as not pressed.
  return control && control->WasPressed();
}

bool Config::IsAnyButtonDown(const Gamepad* device) {
  return OrDefault(device) && OrDefault(device)->AnyButtonWasPressed();
}

bool Config::IsButtonUp(PadControl control, const Gamepad* device) {
  return OrDefault(device) && OrDefault(device)->WasReleased(control);
}

bool Config::IsButtonPressed(PadControl control, const Gamepad* device) {
  return OrDefault(device) && OrDefault(device)->IsHeld(control);
}

void Config::SetStateThreshold(float threshold) {
  GameInputActionSet& set = DefaultActionSet();
  // The four directions and the combined Move each keep their own threshold, so all five are
  // written together. CurStateThreshold reads back only the one in Move.
  for (InputAction* way : {&set.Right, &set.Left, &set.Up, &set.Down}) way->threshold = threshold;
  set.Move.threshold = threshold;
}

std::vector<PadControl> Config::GetInputTypes(ButtonType type) {
  return DefaultActionSet().GetActionTypes(GetControlType(type));
}

// Gives a single control for each action, where GetActionTypes may list several: pause is Start
// here, but five controls there.
PadControl Config::GetInputControlType(ButtonType type) {
  switch (type) {
    case ButtonType::confirm: return Pad::FaceButton1;
    case ButtonType::back: return Pad::FaceButton2;
    case ButtonType::play: return Pad::FaceButton4;
    case ButtonType::pause: return Pad::Start;
    case ButtonType::map: return Pad::RightBumper;
    case ButtonType::dialy: return Pad::LeftBumper;
    case ButtonType::bag: return Pad::RightTrigger;
    case ButtonType::photo: return Pad::LeftTrigger;
    default: return Pad::None;
  }
}

std::string Config::GetInputBtnHandle(PadControl control, const Gamepad* device) {
  return OrDefault(device) ? std::string(OrDefault(device)->ControlName(control)) : "";
}

std::string Config::GetControlIcon(ButtonType type) {
  const PadControl control = GetInputControlType(type);
  // The placeholder matches no entry of KeyIcons, so GetControlIconIndex turns it into -1. A pad
  // that calls its control "Cross" gives index 4.
  return control == Pad::None ? "UnKnown" : GetInputBtnHandle(control);
}

int Config::GetControlIconIndex(ButtonType type) { return IndexOf(KeyIcons, GetControlIcon(type)); }

bool Config::IsMobiePlatform() { return Device::IsMobile(); }

bool Config::IsRunOnConsole() { return Device::IsConsole(); }

// Only a whole name counts: "1" and "19" are found, "20" is not.
bool Config::IsInDemoLevel(std::string_view level) { return IndexOf(DemoLevels, level) >= 0; }

const std::string& Config::SaveFolderPath() { return Device::DataFolder(); }

}  // namespace game
