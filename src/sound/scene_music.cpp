/*
 * Picks a scene's music state from the player's progress and keeps a plain audio source at the
 * stored music volume. On enable, SceneMusicControl first copies the chosen entry into
 * sceneMusicState and then applies it. MusicVolFix mutes its source at creation and unmutes it
 * once started, then follows volume changes while enabled.
 */
#include "sound/scene_music.h"

#include "data/player/game_sub_data.h"
#include "data/player/serialize_manager.h"
#include "gameplay/finale/end_time_control.h"
#include "menus/album/photo_window.h"
#include "shell/util/zub_tool.h"
#include "shell/zub.h"

namespace game::Sonaril {

void SceneMusicControl::Describe(Type<SceneMusicControl>& type) {
  type.Extends<BaseObject>()
      .Field("sceneMusicState", &SceneMusicControl::sceneMusicState)
      .Field("phopieceMusicState", &SceneMusicControl::phopieceMusicState);
}

void SceneMusicControl::OnActivateHandle() {
  constexpr int kCountdownState = 4;
  BaseObject::OnActivateHandle();
  ListenWhileEnabled(PhotoWindow::unlockPhotoCallback(), [this] { PhotoUnlockedPagesPlayMusic(); });
  // The countdown takes precedence over the photos. When neither applies, sceneMusicState keeps
  // the data it already has.
  if (EndTimeControl::IsCounting()) {
    SetDate(kCountdownState);
  } else if (Zub::IsCanShowPhotoPiece()) {
    PhotoUnlockedPagesPlayMusic();
  }
  sceneMusicState->Apply();
  Log::Info("Play Music :{}", sceneMusicState->data.text);
  sceneMusicState->Owner().SetActive(true);
}

// What it listens to while enabled goes by itself.
void SceneMusicControl::OnDeactivateHandle() { BaseObject::OnDeactivateHandle(); }

void SceneMusicControl::PhotoUnlockedPagesPlayMusic() {
  PhotoUnlockedPagesPlayMusic(GameSubData::Instance().gameData.PhotoUnlockPageCount());
}

void SceneMusicControl::PhotoUnlockedPagesPlayMusic(int unlockedPages) {
  Log::Info("unlockedPages = {}", unlockedPages);
  // For example, 0 pages give entry 0, 8 give 1, 9 and 17 give 2, and 18 give 3.
  SetDate(unlockedPages > 17 ? 3 : unlockedPages > 8 ? 2 : unlockedPages > 0 ? 1 : 0);
}

void SceneMusicControl::SetDate(int stataId) {
  // The cast turns a negative number into a huge one, so a single comparison rejects both ends. A
  // rejected number is logged and the previous choice stays.
  if (static_cast<size_t>(stataId) >= phopieceMusicState.size()) {
    return Log::Error("{} 没有第 {} 个音乐状态", Owner().Path(), stataId);
  }
  sceneMusicState->data = phopieceMusicState[stataId];
}

void MusicVolFix::Describe(Type<MusicVolFix>& type) {
  type.Extends<BaseObject>().Field("ratio", &MusicVolFix::ratio);
}

void MusicVolFix::OnCreate() {
  BaseObject::OnCreate();
  music = Get<AudioSource>();
  // Muted until UpdateVolume has set the level, so the source is not heard at the volume it was
  // saved with.
  if (music) music->SetMuted(true);
}

void MusicVolFix::OnStart() {
  BaseObject::OnStart();
  UpdateVolume();
}

void MusicVolFix::OnActivateHandle() {
  BaseObject::OnActivateHandle();
  ListenWhileEnabled(ZubTool::On_VolumeChanged(), &MusicVolFix::UpdateVolume);
  UpdateVolume();
}

// What it listens to while enabled goes by itself.
void MusicVolFix::OnDeactivateHandle() { BaseObject::OnDeactivateHandle(); }

void MusicVolFix::UpdateVolume() {
  // An enable that comes before the start ends here with the source still muted; OnStart then
  // calls again. A stored volume of 0.8 with a ratio of 0.5 gives 0.4.
  if (!isStarted || !music) return;
  music->SetMuted(false);
  music->SetVolume(SerializeManager::MusicVolume() * ratio);
}

}  // namespace game::Sonaril
