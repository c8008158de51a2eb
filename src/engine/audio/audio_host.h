// Ties the life of the sound engine to a scene object.
#pragma once

#include "engine/audio/audio.h"
#include "engine/scene/component.h"

namespace engine {

class AudioInitializer : public Component {
 protected:
  void WhenCreated() override { Audio::Start(); }
};

class AudioTerminator : public Component {
 protected:
  void WhenDestroyed() override { Audio::Shutdown(); }
};

}  // namespace engine
