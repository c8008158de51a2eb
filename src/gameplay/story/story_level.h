// Levels that the player only watches, or skips.
#pragma once

#include <string>
#include <vector>

#include "shell/base/base_object.h"
#include "shell/ids.h"

namespace engine {
class Skeleton;
struct TrackEntry;
class WorldText;
}  // namespace engine

namespace game {

class TriggerObject;

// Starts the scene's sequence, and leads on when it ends or is skipped.
class StoryLevel : public BaseObject {
 public:
  static void Describe(Type<StoryLevel>& type);

  // Only the first call of these three counts.
  void OnNextLevel();
  void OnSkipHandle() { OnNextLevel(); }
  void StoryPlayComplete() { OnNextLevel(); }
  void Change();
  void DarkComplete();
  void UpdateTimeScale();

  std::string nextLevel;
  DoorId nextDoorId{};
  GameId storyGameId{};  // Set as the story starts.
  float timeScale = 1;
  std::vector<Ref<TriggerObject>> playTriggers;
  std::vector<Ref<TriggerObject>> playTriggers_chinese;  // In their place, when there are any.
  std::vector<Ref<TriggerObject>> finishTriggers;
  bool backToMenuScene = false;  // Without a next level.

 protected:
  virtual void OnFinishHandle() {}

  void OnCreate() override;
  void OnStart() override;
  void OnActivateHandle() override;

 private:
  std::vector<Ref<Skeleton>> skAnims;
  bool isSkiped = false;
  bool isSwitchingLevel = false;
};

// A caption driven by a skeleton: each event's name is a text key, shown at the next position.
class LevelStory4Text : public BaseObject {
 public:
  static void Describe(Type<LevelStory4Text>& type);

  void Starthandle(const TrackEntry&) { ClearData(); }
  void UpdateText(const TrackEntry& entry, const std::string& event);
  void ClearData();

  Ref<WorldText> captionText;
  Ref<Skeleton> skeletonAnimation;
  std::vector<Vec3> textPos;

 protected:
  void OnStart() override;

 private:
  size_t index = 0;
};

// An intro that is a scene of its own, before the game's start-up.
class BeginAnim : public BaseObject {
 public:
  static void Describe(Type<BeginAnim>& type);

  void PlayBeginAnim();
  // Replaces the intro with the second scene of the build's order.
  void StartGame();

  Ref<TriggerObject> playTrigger;
  bool hasPlayed = false;

 protected:
  void OnStart() override { PlayBeginAnim(); }
};

}  // namespace game
