/*
 * Shows short notices one after another when a cat, an achievement or a scientist is found. The
 * boards turn each event into a callback that fills their widgets, and ToastBoard queues it.
 * CheckNext starts a notice when none is open, OnShowed sets the timer that closes it, and
 * OnClosed calls CheckNext again until the queue is empty.
 */
#include "menus/trophies/toasts.h"

#include "data/player/achievement_manager.h"
#include "data/player/user_data.h"
#include "data/tables/config_manager.h"
#include "data/text/scene_label.h"
#include "engine/ui/widget.h"
#include "menus/journal/journal_window.h"
#include "menus/trophies/achievement_list.h"
#include "shell/event_center.h"
#include "shell/zub.h"
#include "sound/audio_ctrl.h"

namespace game {

void ToastBoard::OnCreate() {
  ZubScreen::OnCreate();
  Target()->SetActive(false);
}

// The callback runs when its turn comes, perhaps well after the event, so it must hold copies of
// what it shows.
void ToastBoard::Enqueue(Callback<> fill) {
  threadList.push_back(std::move(fill));
  CheckNext();
}

void ToastBoard::CheckNext() {
  // While a notice is open new ones just wait; OnClosed comes back here for them, oldest first.
  if (IsOpened() || threadList.empty()) return;
  // Copied before the erase, which destroys the queued one. The widgets are filled before the
  // screen is shown, so the last notice's content does not appear again.
  const Callback<> fill = threadList.front();
  threadList.erase(threadList.begin());
  fill();
  ShowScreen();
  AudioCtrl::PlaySound("UI_Unlock");
}

void ToastBoard::OnShowed() {
  ZubScreen::OnShowed();
  // Dropping an older timer of this name keeps it from closing the new notice early.
  CancelTimer("CloseScreen");
  StartTimer("CloseScreen", 3);
}

void ToastBoard::OnClosed() {
  ZubScreen::OnClosed();
  CheckNext();
}

void CatUnlockBoard::Describe(Type<CatUnlockBoard>& type) {
  type.Extends<ToastBoard>().Field("iconText", &CatUnlockBoard::iconText);
}

void CatUnlockBoard::OnActivateHandle() {
  ToastBoard::OnActivateHandle();
  ListenWhileEnabled(UserData::On_UnlockCatHandle(), &CatUnlockBoard::OnCatFound);
}

// What it listens to while enabled goes by itself.
void CatUnlockBoard::OnDeactivateHandle() { ToastBoard::OnDeactivateHandle(); }

void CatUnlockBoard::OnCatFound(const std::string& level) {
  // The level is captured by value, as the reference may be gone when the notice is shown.
  Enqueue([this, level] { ShowAtPixelSize(*iconText, ConfigManager::GetCatSmallIcon(level)); });
}

void AchieveBoard::Describe(Type<AchieveBoard>& type) {
  type.Extends<ToastBoard>()
      .Field("titleLabel", &AchieveBoard::titleLabel)
      .Field("descLabel", &AchieveBoard::descLabel)
      .Field("iconTex", &AchieveBoard::iconTex);
}

void AchieveBoard::OnActivateHandle() {
  ToastBoard::OnActivateHandle();
  ListenWhileEnabled(AchievementManager::On_AchievementCompleteHandle(),
                     &AchieveBoard::OnAchievementComplete);
  // Unlike the listener above, this one does not go by itself, so OnDeactivateHandle removes it
  // with the same three arguments.
  ZubEventCenter::AddListener(EventName::FoundScientist, this, &AchieveBoard::OnScientistFound);
}

void AchieveBoard::OnDeactivateHandle() {
  ToastBoard::OnDeactivateHandle();
  ZubEventCenter::RemoveListener(EventName::FoundScientist, this, &AchieveBoard::OnScientistFound);
}

void AchieveBoard::AddThread(const std::string& title, const std::string& content,
                             const std::string& icon) {
  // The entry is filled as icon, title, content, which is not the order of the parameters. Texts
  // are fixed when queued, while the icon is looked up at display.
  Enqueue([this, entry = ThreadContent{icon, title, content}] {
    titleLabel->ChangeText(entry.title);
    descLabel->ChangeText(entry.content);
    ShowAtPixelSize(*iconTex, ConfigManager::GetAchievementIcon(entry.icon));
  });
}

void AchieveBoard::OnAchievementComplete(AchievementId id) {
  const AchievementVO row = ConfigManager::GetAchievementConfig(id);
  // An achievement with no table row gives no notice.
  if (!row.inited) return;
  AddThread(ConfigManager::GetDialogText(row.title), ConfigManager::GetDialogText(row.desc),
            row.icon);
}

void AchieveBoard::OnScientistFound() {
  // The check comes first because this find may complete the achievement. If it is finished, no
  // progress notice is added, and the completed one is left to OnAchievementComplete. Otherwise
  // the text carries the count so far.
  Zub::CheckScientistFoundAchievement();
  if (AchievementManager::GetInstance().IsFinish(AchievementId::FoundAllScientist)) return;
  const AchievementVO row = ConfigManager::GetAchievementConfig(AchievementId::FoundAllScientist);
  AddThread(ConfigManager::GetDialogText(row.title), AchievementDescription(row), row.icon);
}

}  // namespace game
