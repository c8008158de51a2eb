/*
 * Turns the text of steps into a running game. `Do` reads the first word and hands the rest to the
 * matching function; setup words only change the settings, and the first other step starts the
 * run. Game time passes in `Frames`, which also serves the scripted HTTP service and looks through
 * the log, so an error the script does not allow comes out as a `Failure` from the step that
 * passed the frame. `Finish` ends the run, and `Restart` builds a new one with the same window,
 * settings and data folder.
 */
#include "playtest/player.h"

#include <algorithm>

#include "data/player/game_sub_data.h"
#include "data/player/user_data.h"
#include "data/save/save_data_manager.h"
#include "data/tables/config_manager.h"
#include "engine/audio/audio.h"
#include "engine/input/input.h"
#include "engine/io/files.h"
#include "engine/platform/application.h"
#include "engine/platform/http.h"
#include "engine/render/drawing.h"
#include "engine/render/texture.h"
#include "shell/app/zub_manager.h"
#include "startup/login/login_flow.h"

namespace play {

using namespace game;

// Works on its own copy of the game options, so what one script sets does not reach the next.
// Unless a data folder was given, the player uses its own temporary one.
Player::Player(const PlayOptions& play)
    : options(play.game), show_(play.show), paced_(play.show && play.paced), stats_(play.stats) {
  if (options.edition.empty()) options.edition = "desktop";
  if (options.dataDir.empty()) options.dataDir = temp_.Path();
  if (options.window.width == 0) options.window = {1920, 1080};
  if (options.content.empty()) options.content = {app::FindContent()};
  Log::Hook().Add(this, [this](LogLevel level, const std::string& text) {
    // Errors are only collected here; `CheckLog` throws later, outside the game's logging call.
    if (level >= LogLevel::Error) errors_.push_back(text);
  });
}

void Player::Do(const std::string& step) {
  Words words(step);
  const std::string word = words.Take();
  // These words return early because they use up the whole line themselves.
  if (word == "allow" && words.TakeIf("error")) return allowedErrors.push_back(words.TakeRest());
  if (word == "serve") return Serve(words);
  if (word == "given") {
    if (started_) throw Failure("`given` belongs in the first lines");
    DoGiven(*this, words);
    return words.ExpectEnd();
  }

  if (!started_) Start();
  // The step itself is still carried out afterwards, in the continued game. The steps inside
  // `QuitAndContinue` have other texts, so this does not call itself again.
  if (restless && step == "until control") QuitAndContinue();
  if (word == "wait") {
    Wait(words.TakeNumber());
  } else if (word == "shot") {
    Shot(words.TakeRest());
  } else if (word == "restart") {
    Restart();
  } else if (word == "if") {
    DoIf(*this, words);
  } else if (word == "monkey") {
    DoMonkey(*this, words);
  } else if (word == "back-out") {
    DoBackOut(*this);
  } else if (!DoCheck(*this, word, words) && !DoInput(*this, word, words)) {
    throw Failure(fmt::format("there is no step '{}'", word));
  }
  words.ExpectEnd();
}

void Player::Serve(Words& words) {
  if (!service) {
    // The run is built from `options`, so the address has to be there before the start. Later
    // `serve` lines only change the answers and may come at any time.
    if (started_) throw Failure("the first `serve` belongs in the first lines");
    options.service = service.emplace().Url();
  }
  service->Serve(words);
}

// Lets the game's own code write the save, in a short headless run that ends before the real one
// begins.
void Player::WriteGivenSave() {
  Window headless;
  const app::GameRun setup(options, headless);
  LocalClock::Set(clock);
  ConfigManager::Init();
  LoginFlow::CreateLoginFlow(false)->StartLogin({}, {});
  UserData::SynchronizeUserData();
  SaveDataManager::Default().RegisterSubData(GameSubData::Instance());
  // Clears the data first, or it would wipe out what the `saved` functions put in.
  UserData::DeleteGameData();
  GameSubData::Instance().gameData.hasGameData = true;
  // Emptying the list makes this happen once; a restart would otherwise overwrite the progress
  // made since.
  for (const auto& put : std::exchange(saved, {})) put();
  SaveDataManager::Save();
}

void Player::Start() {
  started_ = true;
  // A new run knows of no pad, so the next `SetPad` plugs it in again.
  hasPad_ = false;
  if (!saved.empty()) WriteGivenSave();
  if (!window_) {
    window_ = show_ ? OpenWindow({"playtest", options.window, options.fullscreen})
                    : std::make_unique<Window>(options.window);
  }
  run_.emplace(options, *window_);
  LocalClock::Set(clock);
  Audio::OnPosted().Add(this, [this](const std::string& event) { soundsSinceInput.insert(event); });
  if (stats_) {
    Texture::SetDecoding(Texture::Decoding::InBackground);
    ZubManager::On_LevelLoadingHandle().Add(
        this, [this](const std::string&) { loadBegan_ = RealTime::Seconds(); });
    ZubManager::On_LevelLoadedHandle().Add(this, [this](const std::string&) {
      stats_->longestLoadMs =
          std::max(stats_->longestLoadMs, (RealTime::Seconds() - loadBegan_) * 1000);
    });
  }
  run_->LoadFirstScene();
  Frames();
}

void Player::Finish() {
  if (!started_) Start();
  // `Start` sets this time again, so a restarted game goes on from the hour at which it stopped.
  if (run_) clock = LocalClock::Now();
  run_.reset();
  // Comes after the run is destroyed, so errors logged while it shuts down count as well.
  CheckLog();
}

void Player::Restart() {
  Finish();
  Start();
}

void Player::QuitAndContinue() {
  Restart();
  for (const char* step : {"until page Menu", "click @Continue", "until page Game"}) Do(step);
}

// Stops early when the game quits, since `Finish` then clears `run_`.
void Player::Frames(int count) {
  for (int i = 0; i < count && run_; ++i) {
    if (service) service->Poll();
    // A real transfer takes real time.
    if (paced_ || Network::IsBusy()) pacer_.NextFrame();
    // Sleeps before `began` is taken, so the pause counts towards load times but not frame times.
    if (stats_ && (ZubManager::IsLoading() || !ZubManager::Inited())) RealTime::Sleep(0.002);
    const double began = RealTime::Seconds();
    run_->Frame(kFrame);
    if (stats_) {
      stats_->frameMs.push_back(static_cast<float>((RealTime::Seconds() - began) * 1000));
      stats_->gameSeconds += kFrame;
    }
    Drawing::Present();
    Application::IsQuitting() ? Finish() : CheckLog();
  }
}

// Tests the condition before passing a frame, so one that holds already costs no time. Five
// seconds allow 300 frames, with a last test after the final one.
bool Player::WaitFor(const std::function<bool()>& condition, float seconds) {
  for (int left = RoundToInt(seconds / kFrame); !condition(); --left) {
    if (left <= 0 || !run_) return false;
    Frames();
  }
  return true;
}

void Player::CheckLog() {
  // Takes the list away before throwing, so a later `Finish` does not report the same errors
  // again.
  for (const std::string& error : std::exchange(errors_, {})) {
    const auto allows = [&](const std::string& text) { return error.find(text) != error.npos; };
    if (std::none_of(allowedErrors.begin(), allowedErrors.end(), allows)) {
      throw Failure("the game logged an error: " + error);
    }
  }
}

void Player::Post(InputEvent event) {
  if (run_) Input::Post(std::move(event));
}

void Player::PlugPad(PadFamily family) {
  // Changing one pad for another detaches the old one first; `None` only detaches.
  if (std::exchange(hasPad_, family != PadFamily::None)) Post(PadDetachEvent{0});
  if (hasPad_) Post(PadAttachEvent{0, family, "Scripted pad"});
  Frames();
}

void Player::SetPad(PadInput input, float value) {
  if (!hasPad_) PlugPad(PadFamily::Xbox);
  Post(PadEvent{0, input, value});
}

void Player::Shot(const std::string& path) {
  if (!run_) throw Failure("the game has quit");
  Files::CreateFolder(Files::FolderOf(Files::FullPath(path)));
  Files::Replace(path, EncodePng(Drawing::Capture()));
}

}  // namespace play
