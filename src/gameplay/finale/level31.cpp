/*
 * Shows the finale's clock in the room and records the steps that lead to the good ending. The
 * clock face keeps no time of its own: it follows the notices of EndTimeControl and asks it for
 * the state. DadOut stores what UnlockHappyEnding later needs to choose an achievement, and
 * CheckGoodEndingFinish lets the ending run once.
 */
#include "gameplay/finale/level31.h"

#include "data/player/achievement_manager.h"
#include "data/player/game_sub_data.h"
#include "data/player/user_data.h"
#include "gameplay/finale/end_time_control.h"
#include "gameplay/level/level_control.h"
#include "input_ui/tweens/sprite_timers.h"
#include "shell/zub.h"

namespace game {

void CountDown_Level31::Describe(Type<CountDown_Level31>& type) {
  type.Extends<BaseObject>().Field("spriteTimer", &CountDown_Level31::spriteTimer);
}

void CountDown_Level31::OnActivateHandle() {
  BaseObject::OnActivateHandle();
  ListenWhileEnabled(EndTimeControl::On_CountStartHandle(), &CountDown_Level31::OnCountStart);
  ListenWhileEnabled(EndTimeControl::On_CountDownHandle(), &CountDown_Level31::UpdateTime);
  ListenWhileEnabled(EndTimeControl::On_CountStopHandle(), &CountDown_Level31::CheckCountState);
  // The face is set at once, as the next notice may be a second away or not come at all while the
  // clock stands.
  UpdateTime();
}

void CountDown_Level31::OnCountStart() {
  CheckCountState();
  UpdateTime();
}

void CountDown_Level31::UpdateTime() {
  // Without a clock the face keeps what it showed.
  if (const auto clock = EndTimeControl::Instance())
    spriteTimer->UpdateTime(clock->RemainSeconds());
}

void CountDown_Level31::CheckCountState() {
  // Start and stop share this handler, since the clock changes its flag before raising either
  // notice. Repeated notices lead to the same state.
  EndTimeControl::IsCounting() ? spriteTimer->StartCountDown() : spriteTimer->StopCountDown();
}

void Level31::Describe(Type<Level31>& type) {
  type.Extends<BaseObject>()
      .Field("goodEndingLevel", &Level31::goodEndingLevel)
      .Field("fatherItem", &Level31::fatherItem)
      .Method("DadOut", &Level31::DadOut)
      .Method("UnlockHappyEnding", &Level31::UnlockHappyEnding)
      .Method("CheckGoodEndingFinish", &Level31::CheckGoodEndingFinish);
}

void Level31::OnStart() {
  BaseObject::OnStart();
  if (Zub::IsCanShowPhotoPiece()) fatherItem->SetActive(false);
}

void Level31::DadOut() {
  // The note is taken before the flag is set below. If the first taking stores 1 for the pill, a
  // retry without it finds the flag at 1 and leaves the note alone.
  if (UserData::GetExtraData(ExtraKey::HasDadOut, 0) == 0) {
    UserData::SetExtraData(ExtraKey::HasPillWhenDadOut,
                           UserData::HasProp(PropId::Pill_Level8) ? 1 : 0);
  }
  UserData::SetExtraData(ExtraKey::HasDadOut, 1);
}

void Level31::UnlockHappyEnding() {
  GameSubData::Instance().gameData.UnlockPhotoPiece();
  // A note that was never written reads as 0 and counts as not having had the pill.
  const bool hadPill = UserData::GetExtraData(ExtraKey::HasPillWhenDadOut, 0) == 1;
  AchievementManager::GetInstance().UnlockAchievement(hadPill ? AchievementId::RescueDadAndHasPill
                                                              : AchievementId::RescueDadByTempPill);
}

void Level31::CheckGoodEndingFinish() {
  // Has to be asked before UnlockHappyEnding, which unlocks the photo pieces. Asked afterwards, it
  // could end the call before the ending is started.
  if (Zub::IsCanShowPhotoPiece()) return;
  UnlockHappyEnding();
  goodEndingLevel->TurnOn();
}

}  // namespace game
