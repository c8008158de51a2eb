/*
 * Ties five sliders to one lock: an axis press or Finished sends LatticeItemChanged up from a
 * panel, and the game then compares the sliders with the answers. Sideways input goes to the
 * hovered panel, and a replay puts each slider back on its own start step.
 */
#include "minigames/level02_slider_panel.h"

#include "input_ui/navigation.h"
#include "input_ui/widgets/progress_bar.h"

namespace game {
namespace {

constexpr size_t kMatchesNeeded = 5;

}  // namespace

void PanelItem_Level2::Describe(Type<PanelItem_Level2>& type) {
  type.Extends<game::HoverItem>()
      .Field("ring", &PanelItem_Level2::ring)
      .Field("bg", &PanelItem_Level2::bg)
      .Field("slider", &PanelItem_Level2::slider)
      .Field("currentvalue", &PanelItem_Level2::currentvalue)
      .Method("Finished", &PanelItem_Level2::Finished);
}

void PanelItem_Level2::OnActivateHandle() {
  ZubUIInput::OnActivateHandle();
  auto& thumbHover = EventListener::Of(*slider->thumb).onHover;
  // Clearing this panel's own handler first keeps a repeated activation from handling one hover
  // twice.
  thumbHover.RemoveAll(this);
  thumbHover.Add(this, &PanelItem_Level2::OnHoverThumb);
}

void PanelItem_Level2::HoverItem(bool hovered) {
  ring->SetActive(hovered);
  bg->SetActive(hovered);
}

void PanelItem_Level2::OnAxisPressHandle(bool left, bool right, bool up, bool down) {
  if (left || right) slider->SetCurrentStep(slider->CurrentStep() + (left ? -1 : 1));
  SendEvent();
}

void PanelItem_Level2::UpdateStates() { slider->SetCurrentStep(currentvalue); }

void PanelGame_Level2::Describe(Type<PanelGame_Level2>& type) {
  type.Extends<BaseMiniGame>()
      .Field("panels", &PanelGame_Level2::panels)
      .Field("answers", &PanelGame_Level2::answers)
      .Method("LatticeItemChanged", &PanelGame_Level2::LatticeItemChanged);
}

void PanelGame_Level2::LatticeItemChanged() {
  size_t matches = 0;
  // The counter is also the index into answers, so it advances only on a match. With five panels a
  // single miss puts five out of reach: one wrong slider leaves at most four.
  for (const Ref<PanelItem_Level2>& panel : panels) {
    if (panel->slider->CurrentStep() == answers.at(matches)) ++matches;
    if (matches == kMatchesNeeded) return UnLock();
  }
}

void PanelGame_Level2::OnReplayHandle() {
  for (const Ref<PanelItem_Level2>& panel : panels) panel->UpdateStates();
}

void PanelGame_Level2::OnAxisPressHandle(bool left, bool right, bool up, bool down) {
  if (const auto panel = ZubNavigationControl::GetHoverItem<PanelItem_Level2>()) {
    panel->OnAxisPressHandle(left, right, false, false);
  }
}

}  // namespace game
