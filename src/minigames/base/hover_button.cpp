/*
 * Turns hover and confirm into the look and the clicks of a UI button. Hover changes go through
 * ShowLook, which switches either the cover's image or the button's state; confirm fakes a press
 * and runs the click list with the button made current by AsCurrentButton.
 */
#include "minigames/base/hover_button.h"

#include <utility>

#include "engine/ui/event_camera.h"
#include "input_ui/widgets/zub_ui_button.h"

namespace game {
namespace {

using State = BaseZubUIButton::State;

constexpr float kPressedSeconds = 0.25f;

}  // namespace

void HoverButton::Describe(Type<HoverButton>& type) {
  type.Extends<HoverItem>()
      .Field("isBatteryCover", &HoverButton::isBatteryCover)
      .Field("m_gidHoverImage", &HoverButton::m_gidHoverImage)
      .Method("OnConfirm", &HoverButton::OnConfirm);
}

void HoverButton::OnCreate() {
  HoverItem::OnCreate();
  if (!m_UiButton) m_UiButton = Get<ZubUIButton>();
}

void HoverButton::OnHover(bool isOver) {
  // Leaving keeps only the look: taking the pointer's hover back would shut the other buttons out.
  isOver ? HoverItem::OnHover(true) : ShowLook(IsHover());
}

void HoverButton::ChangeHover(bool hovered) {
  ShowLook(hovered);
  if (!hovered || ShowsImage() || !m_UiButton) return;
  const AsCurrentButton scope(m_UiButton);
  EventCamera::SetHovered(&Owner());
}

void HoverButton::ShowLook(bool hovered) {
  if (ShowsImage()) return m_gidHoverImage->SetActive(hovered);
  if (m_UiButton) m_UiButton->ChangeState(hovered ? State::Hover : State::Normal);
}

void HoverButton::OnConfirm() {
  if (!m_UiButton) return;
  FakeDown();
  const AsCurrentButton scope(m_UiButton);
  m_UiButton->onClick.Execute();
}

void HoverButton::FakeDown() {
  if (!ActiveAndEnabled() || !m_UiButton) return;
  // Otherwise the earlier press would end this one too soon: pressed again after 0.2 seconds, the
  // look would last only 0.05 more.
  fakePress_.Stop();
  fakePress_ = StartRoutine(FakePress());
}

Routine HoverButton::FakePress() {
  m_UiButton->ChangeState(State::Pressed);
  co_await Seconds{kPressedSeconds};
  // Asks for the hover anew, as it may have changed during the wait.
  ShowLook(IsHover());
}

// Keeps the button that was current, so nested scopes put back the outer one and not null.
AsCurrentButton::AsCurrentButton(Ref<BaseZubUIButton> button)
    : before_(std::exchange(BaseZubUIButton::current(), button)) {}

AsCurrentButton::~AsCurrentButton() { BaseZubUIButton::current() = before_; }

}  // namespace game
