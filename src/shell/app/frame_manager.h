// The frame hub: per-frame callbacks and routines for code that has no component of its own.
#pragma once

#include "game.h"

namespace game {

class ZubFrameManager : public Component {
 public:
  // Makes the hub on first use. It survives scene loads.
  static Ref<ZubFrameManager> Instance();

  static void AddFrameUpdate(Callback<> callback);
  static void RemoveFrameUpdate(const Callback<>& callback);
  static void AddFixedStep(Callback<> callback);
  static void RemoveFixedStep(const Callback<>& callback);

  // The routine is not tied to whoever started it.
  static RoutineHandle StartOneRoutine(Routine routine);
  // By the routine that was started, or by its handle.
  static void StopOneRoutine(const Routine& routine);
  static void StopOneRoutine(const RoutineHandle& handle) { handle.Stop(); }

 private:
  void WhenCreated() override;
  void Update() override { frameUpdate_.Raise(); }
  void FixedUpdate() override { fixedStep_.Raise(); }

  static inline PerRun<Ref<ZubFrameManager>> m_instance;
  CallbackList<> frameUpdate_, fixedStep_;
};

}  // namespace game
