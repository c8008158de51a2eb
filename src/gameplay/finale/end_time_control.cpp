/*
 * Drives the finale's countdown from unlock flags and the seconds used so far. Activation,
 * unlocks, data changes and level loads lead to CheckState, which starts the clock, stops it or
 * goes to the fail story. While it runs, CountDown re-arms a one-second timer through
 * NextCountDown, adds a second and raises the notice that other clock faces listen to. When the
 * seconds reach the total, it unlocks the bad ending and leaves the timer unset.
 */
#include "gameplay/finale/end_time_control.h"

#include <algorithm>

#include "data/player/user_data.h"
#include "gameplay/level/level_control.h"
#include "input_ui/tweens/play_ui_tweens.h"
#include "input_ui/tweens/sprite_timers.h"
#include "shell/app/zub_manager.h"
#include "shell/screens/gui_control.h"
#include "sound/audio_ctrl.h"

namespace game {

void EndTimeControl::Describe(Type<EndTimeControl>& type) {
  type.Extends<BaseObject>()
      .Field("spriteTimer", &EndTimeControl::spriteTimer)
      .Field("totalSeconds", &EndTimeControl::totalSeconds)
      .Field("happyEndingGameId", &EndTimeControl::happyEndingGameId)
      .Field("badEndingGameId", &EndTimeControl::badEndingGameId)
      .Field("dadOutGameId", &EndTimeControl::dadOutGameId)
      .Field("timeUI", &EndTimeControl::timeUI)
      .Field("failLevel", &EndTimeControl::failLevel)
      .Field("timeStartTween", &EndTimeControl::timeStartTween)
      .Method("CountDown", &EndTimeControl::CountDown)
      .Method("FakeEnd", &EndTimeControl::FakeEnd);
}

int EndTimeControl::UsedSeconds() const {
  // Once the bad ending is unlocked the time counts as fully used, whatever number is stored.
  // Otherwise the clamp keeps the remainder between 0 and the total: 200 stored of 180 leaves 0,
  // not -20.
  if (UserData::GameIsUnLock(badEndingGameId)) return totalSeconds;
  return Clamp(UserData::EndUsedSeconds(), 0, totalSeconds);
}

void EndTimeControl::SetUsedSeconds(int seconds) { UserData::SetEndUsedSeconds(seconds); }

int EndTimeControl::RemainSeconds() const { return totalSeconds - UsedSeconds(); }

void EndTimeControl::FakeEnd() {
  // CountDown adds one second itself. With a total of 180 this sets 176, the tick makes it 177,
  // and three remain.
  SetUsedSeconds(totalSeconds - 4);
  CountDown();
}

void EndTimeControl::OnCreate() {
  BaseObject::OnCreate();
  instance() = this;
}

void EndTimeControl::OnActivateHandle() {
  BaseObject::OnActivateHandle();
  UserData::On_UnlockGame().Add(this, &EndTimeControl::OnUnlockGame);
  UserData::On_UserDataChanged().Add(this, &EndTimeControl::UserDataChanged);
  ZubManager::On_LevelLoadedHandle().Add(this, &EndTimeControl::LevelLoadedHandle);
  // Catches up with whatever changed while this object was not subscribed.
  UserDataChanged();
}

void EndTimeControl::OnDeactivateHandle() {
  BaseObject::OnDeactivateHandle();
  UserData::On_UnlockGame().RemoveAll(this);
  UserData::On_UserDataChanged().RemoveAll(this);
  ZubManager::On_LevelLoadedHandle().RemoveAll(this);
  // A timer outlives deactivation, and would run the clock out at the title.
  StopCountDown();
  // The time may run out under the pause window or the diary, which must not cover the story.
  if (UserData::GameIsUnLock(badEndingGameId)) GUIControl::CloseAllWindow();
}

void EndTimeControl::OnUnlockGame(GameId id) {
  if (id == happyEndingGameId || id == badEndingGameId || id == dadOutGameId) CheckState();
}

void EndTimeControl::UserDataChanged() {
  UpdateTime();
  CheckState();
}

void EndTimeControl::LevelLoadedHandle(const std::string& level) {
  // Levels whose names begin with "Story" do not touch the clock; in any other level the display
  // and state are worked out again.
  if (!level.starts_with("Story")) UserDataChanged();
}

void EndTimeControl::UpdateTime() { spriteTimer->UpdateTime(RemainSeconds()); }

void EndTimeControl::CheckState() {
  CheckShowTimeUI();
  // The order matters, since several flags can be set together. The bad ending outranks the happy
  // one, and both outrank the father's taking, which would otherwise start the clock again.
  if (UserData::GameIsUnLock(badEndingGameId)) {
    AudioCtrl::PlaySound("Amb_Countdown_Final");
    CheckGotoFailStory();
  } else if (UserData::GameIsUnLock(happyEndingGameId)) {
    StopCountDown();
  } else if (UserData::GameIsUnLock(dadOutGameId)) {
    StartCountDown();
  }
}

void EndTimeControl::CheckShowTimeUI() {
  const bool show =
      UserData::GameIsUnLock(dadOutGameId) && !UserData::GameIsUnLock(happyEndingGameId);
  timeUI->SetActive(show);
  // With the happy ending unlocked, CheckState stops the clock a second time, so the stop notice
  // can come twice in a row. Its listeners must bear repeats.
  if (!show) StopCountDown();
}

void EndTimeControl::CheckGotoFailStory() {
  if (UserData::GameIsUnLock(badEndingGameId)) failLevel->TurnOn();
}

void EndTimeControl::StartCountDown() {
  // May be called while already counting, as after a data change. The opening tween plays just on
  // the change from stopped to counting, but the current second starts afresh.
  if (!std::exchange(isCounting, true)) timeStartTween->PlayForward();
  spriteTimer->StartCountDown();
  NextCountDown();
  On_CountStartHandle().Raise();
}

void EndTimeControl::StopCountDown() {
  // Cleared before the notice is raised, because listeners read IsCounting from inside it.
  isCounting = false;
  spriteTimer->StopCountDown();
  CancelTimer("CountDown");
  On_CountStopHandle().Raise();
}

void EndTimeControl::NextCountDown() {
  // Keeps a single tick pending; a second timer would make the clock run too fast.
  CancelTimer("CountDown");
  StartTimer("CountDown", 1);
}

void EndTimeControl::CountDown() {
  SetUsedSeconds(UsedSeconds() + 1);
  if (UsedSeconds() < totalSeconds) {
    NextCountDown();
  } else if (!UserData::GameIsUnLock(badEndingGameId)) {
    UserData::UnlockGame(badEndingGameId);
    CheckGotoFailStory();
  }
  // Writes at 10, 20, 30 and so on. A clock that last stood at 57 has 50 as its latest written
  // value.
  if (UsedSeconds() % 10 == 0) UserData::SetExtraData(ExtraKey::EndCountTime, UsedSeconds());
  UpdateTime();
  On_CountDownHandle().Raise();
  AudioCtrl::PlaySound("Amb_Countdown");
}

}  // namespace game
