/*
 * Turns pointer events into one of four looks and into handler lists. The base class picks the
 * state and its two subclasses draw it, one by swapping a picture and one by switching child
 * objects. No state is stored: each event works out the look afresh and passes it to
 * OnSetStateHandle. A press changes the look alone, while a click and a hover run lists through
 * Run, which marks the button in the shared `current`.
 */
#include "input_ui/widgets/zub_ui_button.h"

#include "engine/physics/collider.h"
#include "engine/render/sprite.h"
#include "engine/ui/event_camera.h"

namespace game {
namespace {

constexpr float kFakePressSeconds = 0.25f;

}  // namespace

void BaseZubUIButton::Describe(Type<BaseZubUIButton>& type) {
  type.Extends<ZubUIInput>()
      .Field("dragHighlight", &BaseZubUIButton::dragHighlight)
      .Field("onClick", &BaseZubUIButton::onClick)
      .Field("onHoverIn", &BaseZubUIButton::onHoverIn)
      .Field("onHoverOut", &BaseZubUIButton::onHoverOut)
      .Method("ChangeState", &BaseZubUIButton::ChangeState)
      .Method("FakeDown", &BaseZubUIButton::FakeDown);
}

bool BaseZubUIButton::isEnabled() const {
  const Ref<Collider> collider = Get<Collider>();
  return Enabled() && collider && collider->Enabled();
}

void BaseZubUIButton::SetIsEnabled(bool value) {
  if (value == isEnabled()) return;
  const Ref<Collider> collider = Get<Collider>();
  if (!collider) return SetEnabled(value);
  collider->SetEnabled(value);
  // The collider belongs to the object, so enabling or disabling it changes the answer of
  // isEnabled() for the other buttons there too, and they have to be redrawn with this one.
  for (const Ref<BaseZubUIButton>& button : Owner().GetAll<BaseZubUIButton>()) {
    button->SetState(value ? State::Normal : State::Disabled, false);
  }
}

void BaseZubUIButton::OnActivateHandle() {
  ZubUIInput::OnActivateHandle();
  // The pointer may already rest on the button when it comes alive, so the look is taken from
  // where it is now. Going through OnHover also runs onHoverIn or onHoverOut at activation.
  isEnabled() ? OnHover(EventCamera::Hovered() == &Owner()) : ChangeState(State::Disabled);
}

void BaseZubUIButton::Run(HandlerList& handlers) {
  current() = this;
  Guarded([&] { handlers.Execute(); });
  current() = nullptr;
}

void BaseZubUIButton::OnClick() {
  // The mark is shared between buttons, so a click raised from inside a running list is dropped
  // even when it lands on a different button.
  if (!current() && isEnabled() && EventCamera::IsPrimary()) Run(onClick);
}

void BaseZubUIButton::OnHover(bool isOver) {
  if (!isEnabled()) return;
  SetState(isOver ? State::Hover : State::Normal, false);
  Run(isOver ? onHoverIn : onHoverOut);
}

void BaseZubUIButton::OnPress(bool isPressed) {
  const Pointer* pointer = EventCamera::Current();
  if (!isEnabled() || !pointer) return;
  if (isPressed) return SetState(State::Pressed, false);
  const ControlScheme scheme = EventCamera::Scheme();
  // On release a mouse or controller pointer still over the button leaves it in Hover. Other
  // schemes, touch among them, go back to Normal.
  const bool hovers = scheme == ControlScheme::Controller ||
                      (scheme == ControlScheme::Mouse && EventCamera::Hovered() == &Owner());
  SetState(hovers && pointer->over == &Owner() ? State::Hover : State::Normal, false);
}

void BaseZubUIButton::ShowDrag(State state) {
  const Pointer* pointer = EventCamera::Current();
  // Without dragHighlight, a drag changes the look just where the press began on this button.
  if (isEnabled() && (dragHighlight || (pointer && pointer->pressed == &Owner()))) {
    SetState(state, false);
  }
}

void BaseZubUIButton::FakeDown() {
  if (!ActiveAndEnabled()) return;
  // A second call restarts the wait. If it comes 0.1 s after the first, the look ends at 0.35 s;
  // the old routine would have ended it at 0.25 s.
  fakePress_.Stop();
  fakePress_ = StartRoutine(FakePress());
}

Routine BaseZubUIButton::FakePress() {
  ChangeState(State::Pressed);
  co_await Seconds{kFakePressSeconds};
  ChangeState(State::Normal);
}

void ZubUIButton::Describe(Type<ZubUIButton>& type) {
  type.Extends<BaseZubUIButton>()
      .Field("spRender", &ZubUIButton::spRender)
      .Field("normalSprite", &ZubUIButton::normalSprite)
      .Field("hoverSprite", &ZubUIButton::hoverSprite)
      .Field("pressedSprite", &ZubUIButton::pressedSprite)
      .Field("disabledSprite", &ZubUIButton::disabledSprite);
}

void ZubUIButton::SetSprite(const Picture& sprite) {
  if (spRender) spRender->picture = sprite;
}

void ZubUIButton::OnSetStateHandle(State state, bool immediate) {
  switch (state) {
    case State::Normal: return SetSprite(normalSprite);
    case State::Hover: return SetSprite(hoverSprite ? hoverSprite : normalSprite);
    case State::Pressed: return SetSprite(pressedSprite);
    case State::Disabled: return SetSprite(disabledSprite);
  }
}

void ZubUIAdvanceButton::Describe(Type<ZubUIAdvanceButton>& type) {
  type.Extends<BaseZubUIButton>()
      .Field("normalObject", &ZubUIAdvanceButton::normalObject)
      .Field("hoverObject", &ZubUIAdvanceButton::hoverObject)
      .Field("pressObject", &ZubUIAdvanceButton::pressObject)
      .Field("disableObject", &ZubUIAdvanceButton::disableObject);
}

void ZubUIAdvanceButton::ActiveObject(Ref<Object> object, bool show) {
  if (object) object->SetActive(show);
}

void ZubUIAdvanceButton::ShowObject(Ref<Object> target) {
  // A missing target leaves the present look standing, so a button without a pressObject doesn't
  // vanish when pressed.
  if (!target) return;
  for (const Ref<Object>& look : {normalObject, hoverObject, pressObject, disableObject}) {
    // Looks are compared by object, so one object may fill several fields and still stays on when
    // it is the target.
    ActiveObject(look, look == target);
  }
}

void ZubUIAdvanceButton::OnSetStateHandle(State state, bool immediate) {
  switch (state) {
    case State::Normal: return ShowObject(normalObject);
    case State::Hover: return ShowObject(hoverObject ? hoverObject : normalObject);
    case State::Pressed: return ShowObject(pressObject);
    case State::Disabled: return ShowObject(disableObject ? disableObject : normalObject);
  }
}

}  // namespace game
