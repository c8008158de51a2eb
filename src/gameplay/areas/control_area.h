// An area the player acts on. While the hero stands in it a bubble opens; a tap on the bubble, or
// confirm, runs its handlers.
#pragma once

#include <vector>

#include "engine/ui/pointer.h"
#include "gameplay/areas/hint_animation.h"
#include "gameplay/areas/trigger_area.h"

namespace game {

class ControlArea : public TriggerAreaExtra, public PointerHandler {
 public:
  static void Describe(Type<ControlArea>& type);

  // Walks the hero to the clicked point; he acts there through the bubble or confirm.
  void OnClick() override;
  void DoTrigger() { finishHandles.Execute(); }

  void ShowHint(bool show);
  void UpdateHintState();
  void AllowShowHint();
  // Leaves an open bubble open, unlike `CloseDialog`.
  void DisAllowShowHint() { allowShowHint = false; }
  void ShowDialog() { AllowShowHint(); }
  void CloseDialog();

  static void RecordActiveArea(Ref<ControlArea> area);
  static void UnRecordActiveArea(Ref<ControlArea> area) { std::erase(activeAreas(), area); }
  // Priority 0 always is; of the others the highest that the hero stands in, first entered first.
  static bool IsActiveArea(Ref<ControlArea> area);

  bool needHeroIn = true;
  Ref<Object> hintAnchor;
  HintType hintType = HintType::none;
  int hintPriority = 0;
  HandlerList finishHandles;
  bool allowShowHint = true;

 protected:
  void OnActivateHandle() override;
  void OnDeactivateHandle() override;
  void OnEnterTrigger() override;
  void OnExitTrigger() override;
  // Confirm acts in every area the hero stands in, whether or not its bubble shows.
  void OnButtonHandle(ButtonType type) override;

 private:
  void OnFocusChangeHandle() { UpdateHintState(); }

  static inline PerRun<std::vector<Ref<ControlArea>>> activeAreas;
};

// Keeps an area switched on only while an input device is attached.
class ControlAreaDeviceInputCtrl : public Component {
 public:
  static void Describe(Type<ControlAreaDeviceInputCtrl>& type);

  bool m_Enable = true;
  bool m_DeviceConnectedOnly = true;
  Ref<ControlArea> m_controlArea;

 protected:
  void Update() override;
};

}  // namespace game
