// The start-up module of the game logic.
#pragma once

#include "shell/base/base_object.h"

namespace game {

class LogicModule : public ZubModule {
 public:
  static void Describe(Type<LogicModule>& type);

  // Starts sound, the player state and the tables once; hands over the volumes every time.
  static void CheckInit();
  void OnInitHandle() override;

  // Blocks the game while the minor-protection kit has a window open.
  Ref<Object> canvasDark;

 private:
  void FollowKitBusyState();

  static inline PerRun<bool> isAudioInited, isInited;
};

}  // namespace game
