// A state of the sound, such as which music plays, as scene data names and applies it.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace engine {

// In scene data: `Group/Value`.
struct SoundStateName {
  void Read(Reader& reader, const Data& data);
  // Does nothing when empty.
  void Apply() const;

  std::string text;
};

class SoundState : public Component {
 public:
  static void Describe(Type<SoundState>& type);

  void Apply() { data.Apply(); }

  SoundStateName data;
  bool applyOnStart = true;

 protected:
  void WhenStarted() override;
};

}  // namespace engine
