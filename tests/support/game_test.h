// A run of the whole game on a fresh data folder, for what a play script cannot see.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

#include "app/game_run.h"
#include "engine/input/input.h"
#include "engine/io/temp_folder.h"
#include "engine/scene/scenes.h"
#include "shell/screens/gui_control.h"

namespace game {

// Fails on any error line that the test has not taken.
class GameTest : public testing::Test, public Tracked {
 protected:
  GameTest() {
    Log::Hook().Add(this, [this](LogLevel level, const std::string& text) {
      if (level >= LogLevel::Error) errors_.push_back(text);
    });
  }
  ~GameTest() override {
    run_.reset();
    EXPECT_THAT(errors_, testing::IsEmpty());
  }

  // Skips the splash and stops at the title menu.
  void Boot(const std::string& edition = "desktop", PixelSize screen = {1920, 1080}) {
    run_.reset();
    app::Options options;
    options.edition = edition;
    options.locale = "en_GB";
    options.dataDir = data_.Path();
    options.firstScene = "MainScene";
    run_.emplace(options, window_.emplace(screen));
    run_->LoadFirstScene();
    Wait(0.5f);
    ASSERT_EQ(GUIControl::currentScene(), ScreenName::Menu);
  }
  void Wait(float seconds) {
    for (int frame = RoundToInt(seconds * 60); frame > 0; --frame) run_->Frame(1 / 60.f);
  }
  // All in one frame, as far as the devices allow.
  void Send(std::initializer_list<InputEvent> events) {
    for (const InputEvent& event : events) Input::Post(event);
    do {
      run_->Frame(1 / 60.f);
    } while (Input::HasQueuedEvents());
  }
  std::vector<std::string> TakeErrors() { return std::exchange(errors_, {}); }

 private:
  std::vector<std::string> errors_;
  TempFolder data_;
  std::optional<Window> window_;
  std::optional<app::GameRun> run_;
};

}  // namespace game
