// The start-up module of the sound layer.
#pragma once

#include "shell/base/base_object.h"

namespace game::Sonaril {

class AudioInit : public ZubModule {
 public:
  static constexpr const char* GlobalAudioObjectTemplate = "GlobalAudioObject";

  static bool Init();
  // Puts up the stored template for the rest of the run. False when there is none.
  static bool InitFromTemplate();
  void OnInitHandle() override;

 private:
  static inline PerRun<bool> inited;
};

}  // namespace game::Sonaril
