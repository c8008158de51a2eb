// A run with the animation classes, and a recorder for handler lists to write to.
#pragma once

#include "engine/animation/skeleton.h"
#include "engine/animation/types.h"
#include "engine/render/types.h"
#include "support/built_content.h"
#include "support/scene_test.h"

namespace engine {

// Notes the texts that handler lists send it.
class Recorder : public Component {
 public:
  static void Describe(Type<Recorder>& type) {
    type.Extends<Component>().Method("Note", &Recorder::Note);
  }
  void Note(const std::string& text) { notes.push_back(text); }

  std::vector<std::string> notes;
};

class AnimationTest : public SceneTest {
 protected:
  AnimationTest() {
    RegisterRender(types);
    RegisterAnimation(types);
    types.Add<Recorder>();
  }

  // What the object "Log" has noted since the last call.
  static std::vector<std::string> Notes() {
    return std::exchange(At("Log")->Get<Recorder>()->notes, {});
  }
};

}  // namespace engine
