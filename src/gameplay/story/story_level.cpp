/*
 * Runs a watched level from its opening triggers to the change of scene, with a caption component
 * and an intro component beside it. On start the level unlocks its game flag and turns on the
 * playback triggers. The story's end and a skip raised by the story page both arrive at
 * OnNextLevel, which begins a fade and turns on the finish triggers. When the fade is done,
 * DarkComplete moves to the next level or the main scene.
 */
#include "gameplay/story/story_level.h"

#include "data/player/user_data.h"
#include "data/tables/config_manager.h"
#include "data/text/localization_manager.h"
#include "engine/animation/skeleton.h"
#include "engine/render/sprite.h"
#include "gameplay/story/story_scene.h"
#include "shell/app/zub_manager.h"
#include "shell/base/trigger_object.h"
#include "shell/util/zub_tool.h"
#include "shell/zub.h"

namespace game {
namespace {

constexpr float kFadeSeconds = 1;

}  // namespace

void StoryLevel::Describe(Type<StoryLevel>& type) {
  type.Extends<BaseObject>()
      .Field("nextLevel", &StoryLevel::nextLevel)
      .Field("nextDoorId", &StoryLevel::nextDoorId)
      .Field("storyGameId", &StoryLevel::storyGameId)
      .Field("timeScale", &StoryLevel::timeScale)
      .Field("playTriggers", &StoryLevel::playTriggers)
      .Field("playTriggers_chinese", &StoryLevel::playTriggers_chinese)
      .Field("finishTriggers", &StoryLevel::finishTriggers)
      .Field("backToMenuScene", &StoryLevel::backToMenuScene)
      .Method("StoryPlayComplete", &StoryLevel::StoryPlayComplete)
      .Method("OnNextLevel", &StoryLevel::OnNextLevel);
}

// Inactive skeletons are included so that the time scale set in OnStart also reaches those that
// the sequence shows later.
void StoryLevel::OnCreate() { skAnims = Owner().GetAllInChildren<Skeleton>(Inactive::Include); }

void StoryLevel::OnStart() {
  // A scale of 1 leaves each skeleton with the time scale it already has.
  if (timeScale != 1) UpdateTimeScale();
  UserData::UnlockGame(storyGameId);
  const bool chinese = !playTriggers_chinese.empty() &&
                       LocalizationManager::CurrentLanguage() == LanguageId::Chinese;
  ZubTool::TurnTriggers(chinese ? playTriggers_chinese : playTriggers, true);
}

void StoryLevel::OnActivateHandle() {
  ListenWhileEnabled(StoryScene::On_SkipHandle(), &StoryLevel::OnSkipHandle);
}

void StoryLevel::UpdateTimeScale() {
  for (const Ref<Skeleton>& skeleton : skAnims) {
    if (skeleton) skeleton->timeScale = timeScale;
  }
}

void StoryLevel::OnNextLevel() {
  // The second flag stops repeated calls; the first also stops this one after a direct call of
  // Change, in which case the finish triggers are not turned on.
  if (isSwitchingLevel || isSkiped) return;
  isSkiped = true;
  // The fade starts first, so the finish hook and triggers do not wait for the dark.
  Change();
  OnFinishHandle();
  ZubTool::TurnTriggers(finishTriggers, true);
}

void StoryLevel::Change() {
  // The exchange tests and sets in one step. Nothing in the class clears the flag, so a level
  // starts one fade in its life.
  if (std::exchange(isSwitchingLevel, true)) return;
  ZubManager::Current()->LightToDark(kFadeSeconds, {this, &StoryLevel::DarkComplete});
}

void StoryLevel::DarkComplete() {
  // A next level wins over backToMenuScene when both are set.
  if (!nextLevel.empty()) return Zub::GotoLevel({.level = nextLevel, .door = nextDoorId});
  if (!backToMenuScene) return;
  ZubManager::Current()->GotoMainScene();
  ZubManager::Current()->DarkToLight(kFadeSeconds);
}

void LevelStory4Text::Describe(Type<LevelStory4Text>& type) {
  type.Extends<BaseObject>()
      .Field("captionText", &LevelStory4Text::captionText)
      .Field("skeletonAnimation", &LevelStory4Text::skeletonAnimation)
      .Field("textPos", &LevelStory4Text::textPos)
      .Method("ClearData", &LevelStory4Text::ClearData);
}

void LevelStory4Text::OnStart() {
  ClearData();
  skeletonAnimation->onStart.Add(this, &LevelStory4Text::Starthandle);
  skeletonAnimation->onEvent.Add(this, &LevelStory4Text::UpdateText);
}

void LevelStory4Text::ClearData() {
  index = 0;
  captionText->SetText("");
}

void LevelStory4Text::UpdateText(const TrackEntry&, const std::string& event) {
  const std::string textData = ConfigManager::GetDialogText(event);
  // An event without dialog text uses up no position. With two positions and the events text, no
  // text, text, the captions take positions 0 and 1; a further text finds index 2 and leaves the
  // last caption standing.
  if (textData.empty() || index >= textPos.size()) return;
  captionText->Owner().SetPosition(textPos[index++]);
  captionText->SetText(textData);
}

void BeginAnim::Describe(Type<BeginAnim>& type) {
  type.Extends<BaseObject>()
      .Field("playTrigger", &BeginAnim::playTrigger)
      .Field("hasPlayed", &BeginAnim::hasPlayed)
      .Method("PlayBeginAnim", &BeginAnim::PlayBeginAnim)
      .Method("StartGame", &BeginAnim::StartGame);
}

void BeginAnim::PlayBeginAnim() { playTrigger->TurnOn(); }

void BeginAnim::StartGame() {
  hasPlayed = true;
  // The scene is found by name, so renaming it has to be matched here.
  Scenes::Load("Logo");
}

}  // namespace game
