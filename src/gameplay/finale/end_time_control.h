// The finale's clock. It runs from the moment the father is taken, in whatever room, until he is
// rescued or the time is up. Its state follows from three flags and the stored seconds.
#pragma once

#include <string>

#include "shell/base/base_object.h"
#include "shell/ids.h"

namespace game {

class BaseSpriteTimer;
class GotoLevel;
class PlayUITweens;

class EndTimeControl : public BaseObject {
 public:
  static void Describe(Type<EndTimeControl>& type);

  static inline PerRun<CallbackList<>> On_CountStartHandle, On_CountDownHandle, On_CountStopHandle;

  static Ref<EndTimeControl> Instance() { return instance(); }
  static bool IsCounting() { return instance() && instance()->isCounting; }

  int UsedSeconds() const;
  // Not stored; the clock does that every ten seconds.
  void SetUsedSeconds(int seconds);
  int RemainSeconds() const;
  // For developers: leaves three seconds.
  void FakeEnd();

  Ref<BaseSpriteTimer> spriteTimer;
  int totalSeconds = 180;
  GameId happyEndingGameId{}, badEndingGameId{}, dadOutGameId{};
  Ref<Object> timeUI;
  Ref<GotoLevel> failLevel;
  Ref<PlayUITweens> timeStartTween;

 protected:
  void OnCreate() override;
  void OnActivateHandle() override;
  void OnDeactivateHandle() override;

 private:
  void OnUnlockGame(GameId id);
  void UserDataChanged();
  void LevelLoadedHandle(const std::string& level);
  void UpdateTime();
  void CheckState();
  void CheckShowTimeUI();
  void CheckGotoFailStory();
  void StartCountDown();
  void StopCountDown();
  void NextCountDown();
  void CountDown();

  static inline PerRun<Ref<EndTimeControl>> instance;
  bool isCounting = false;
};

}  // namespace game
