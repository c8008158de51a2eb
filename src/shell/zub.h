// The gameplay facade: requests, notices and questions between parts that do not know each other.
// A request that nobody listens to is dropped.
#pragma once

#include <string>

#include "game.h"
#include "shell/ids.h"

namespace engine {
class Camera;
}

namespace game {

class ActionClip;
class BaseMiniGame;

// Whether a prop was picked up in the room or inside a popup.
ENGINE_ENUM(PropType, sceneProp, popUpProp);

class Zub {
 public:
  static inline PerRun<CallbackList<Ref<ActionClip>>> On_PlayActionHandle;
  static inline PerRun<CallbackList<LevelProperty>> On_GotoLevelHandle;
  static inline PerRun<CallbackList<std::string>> On_PreloadLevelHandle;
  static inline PerRun<CallbackList<Vec3>> On_MoveToHandle;
  static inline PerRun<CallbackList<float, float>> On_MoveAxisHandle;
  static inline PerRun<CallbackList<bool>> On_ShowBagHandle;
  static inline PerRun<CallbackList<PropId, Vec3, PropType>> On_CollectPropHandle;
  static inline PerRun<CallbackList<>> On_StopWakingHandle, On_DoInvaildHandle,
      On_SortChangedHandle, On_ShowFingerHandle, On_SetNavHandle, On_DeviceChangedHandle,
      On_UpdateTipHandle;

  // What the key tips need to know.
  static inline PerRun<Ref<BaseMiniGame>> curMiniGame;
  static inline PerRun<bool> isMiniGameUnlocking, isHintAnimationOpen;

  // Requests.
  static void PlayAction(Ref<ActionClip> clip);
  static void GotoLevel(const LevelProperty& property);
  static void PreloadLevel(const std::string& level);
  static void MoveTo(Vec3 pos);
  // A tap-target fix under the point redirects the walk to its nearest anchor.
  static void MoveToScreenPos(Vec2 screenPos);
  static void MoveAxis(float hAxis, float vAxis);
  static void StopWalking();
  static void ShowBag(bool show);
  static void ShowOrCloseBag();
  static void JustCollectProp(PropId propId, Vec3 fromPos, PropType propType);
  // The hero refuses what the player tried.
  static void PlayDoInvaildAction();
  static void ReSort();
  static void ForceUpdateNavMap();

  // Notices.
  static void ShowMenuFinger();
  static void DeviceChangedHandle();
  // Held back while a puzzle is recording its solution.
  static void UpdateTipState();
  static void SetNavCollider(bool isTrigger);
  // Has device changes reported straight from the input layer.
  static void Init();

  // Questions.
  static bool ControlEnable();
  static bool IsAllowUseItem();
  static bool CanPause();
  static bool IsCanShowPhotoPiece();
  static bool IsBagShow();
  static bool IsUICanControl();
  static void SetIsUICanControl(bool can) { isUICanControl() = can; }
  static bool IsNavCollTrigger() { return isNavCollTrigger(); }
  // A prop is being steered out of the bag by pad or keys.
  static bool IsDragItem() { return isDragItem(); }
  static void SetItemDraging() { isDragItem() = true; }
  static void SetItemDragEnd() { isDragItem() = false; }
  static bool IsRightMouseTouch();
  static bool IsMiddleMouseTouch();
  static bool IsRightAndMiddleMouseTouch() { return IsRightMouseTouch() || IsMiddleMouseTouch(); }
  static bool CheckLevelAllow(const std::string& level) { return true; }
  // The level in which the hidden cat waits.
  static std::string CurrentCatLevel();

  // The tap-target fix under a screen point.
  static Ref<Object> GetObjectByScreenPos(Vec2 screenPos);
  static Ref<Object> GetObjectByScreenPos(Vec2 screenPos, Ref<Camera> camera, LayerMask layer);
  // Keeps control from the player for half a second.
  static void DelayTakeOverControl();
  // Phones and tablets have no hover.
  static void CheckAndHoverTarget(Ref<Object> object);

  // Volumes run from 0 to 1.
  static void SetMusicVolume(float volume);
  static void SetAudioVolume(float volume);

  static void CheckScientistFoundAchievement();
  static void CheckDiaryBooksFoundAchievement();

 private:
  static inline PerRun<bool> isUICanControl{true}, isNavCollTrigger{true}, isInit, isDragItem;
  static inline PerRun<double> heroStuckEndTime;
};

}  // namespace game
