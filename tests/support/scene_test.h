// A bare run for tests that bring their own classes and scene data.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/io/content.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scenes.h"

namespace engine {

// Fails on any error line that the test has not taken.
class SceneTest : public testing::Test, public Tracked {
 protected:
  SceneTest() {
    Log::SetEcho(false);
    Log::Hook().Add(this, [this](LogLevel level, const std::string& text) {
      if (level >= LogLevel::Error) errors_.push_back(text);
    });
  }
  ~SceneTest() override {
    runtime.reset();
    EXPECT_THAT(errors_, testing::IsEmpty());
  }

  void Load(const std::string& yaml) {
    Content::MountText("Stages/Test.scene.yaml", yaml);
    Scenes::Load("Test");
    Step();
  }
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) runtime->Step(1 / 60.f);
  }
  void Wait(float seconds) { Step(RoundToInt(seconds * 60)); }
  std::vector<std::string> TakeErrors() { return std::exchange(errors_, {}); }

  // "Top/Child", active or not.
  static Ref<Object> At(const std::string& path) {
    const size_t slash = path.find('/');
    for (const Ref<Object>& top : Scenes::TopObjects()) {
      if (top->Name() != path.substr(0, slash)) continue;
      return slash == path.npos ? top : top->Find(path.substr(slash + 1));
    }
    return nullptr;
  }

  TypeRegistry types;
  std::optional<Runtime> runtime{std::in_place, types};

 private:
  std::vector<std::string> errors_;
};

}  // namespace engine
