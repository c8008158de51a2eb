// Plays the game as a script says: it starts and restarts runs, passes frames, and watches the log.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <set>

#include "app/game_run.h"
#include "engine/core/enum.h"
#include "engine/core/log.h"
#include "engine/io/temp_folder.h"
#include "engine/platform/clock.h"
#include "playtest/script.h"
#include "playtest/service.h"

namespace play {

using namespace engine;

struct Stats {
  double gameSeconds = 0;
  double longestLoadMs = 0;
  std::vector<float> frameMs;
};

struct PlayOptions {
  app::Options game;
  bool show = false;
  bool paced = true;       // A shown game keeps to real time.
  Stats* stats = nullptr;  // With these, pictures are decoded as in a window, so loads count them.
};

class Player : public Tracked {
 public:
  static constexpr float kFrame = 1 / 60.f;

  explicit Player(const PlayOptions& options);

  // Throws `Failure`.
  void Do(const std::string& step);
  // Quits in good order.
  void Finish();
  void Restart();
  bool HasQuit() const { return started_ && !run_; }

  void Frames(int count = 1);
  void Wait(float seconds) { Frames(std::max(RoundToInt(seconds / kFrame), 1)); }
  // False when the time ran out.
  bool WaitFor(const std::function<bool()>& condition, float seconds);
  void Post(InputEvent event);
  // Plugs the pad in when it is first used.
  void SetPad(PadInput input, float value);
  void PlugPad(PadFamily family);
  void Shot(const std::string& path);

  // Set by `given` and `allow` lines.
  app::Options options;
  DateTime clock{2026, 5, 16, 10};
  std::vector<std::function<void()>> saved;  // Each puts something into the first save.
  std::vector<std::string> allowedErrors;
  bool byTouch = false;   // `click` and `drag` use a finger.
  bool restless = false;  // Quits and continues at every `until control`.

  Vec2 heldAt;  // Between `hold` and `release`.
  std::set<std::string> soundsSinceInput;
  std::optional<Service> service;  // From the first `serve` line on.

 private:
  void Serve(Words& words);
  void Start();
  void QuitAndContinue();
  void WriteGivenSave();
  void CheckLog();

  bool show_;
  bool paced_;
  Stats* stats_;
  TempFolder temp_;
  std::vector<std::string> errors_;
  app::FramePacer pacer_;
  double loadBegan_ = 0;
  bool started_ = false;
  bool hasPad_ = false;
  std::unique_ptr<Window> window_;
  std::optional<app::GameRun> run_;
};

// The words, each in a table of its own file. The first two are false for a word that is not
// theirs.
bool DoInput(Player& player, const std::string& word, Words& words);
bool DoCheck(Player& player, const std::string& word, Words& words);
void DoGiven(Player& player, Words& words);
void DoIf(Player& player, Words& words);
void DoMonkey(Player& player, Words& words);
void DoBackOut(Player& player);

bool Holds(Player& player, const Words& condition);

template <NamedEnum E>
E TakeEnum(Words& words) {
  const std::string name = words.Take();
  const std::optional<E> value = ParseEnum<E>(name);
  if (!value) throw Failure(fmt::format("{} has no member '{}'", EnumTableOf(E{}).Name(), name));
  return *value;
}

}  // namespace play
