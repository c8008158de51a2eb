// The secret room, opened from the title: a lock of digit wheels with a photograph behind it.
#pragma once

#include <memory>
#include <vector>

#include "engine/render/picture.h"
#include "gameplay/skeletons/sk_anim_ctl.h"
#include "input_ui/widgets/hover_item.h"
#include "shell/base/base_scene_object.h"
#include "shell/ids.h"

namespace engine {
class Sprite;
}

namespace game {

// One wheel.
class SecretItem : public BaseObject {
 public:
  static void Describe(Type<SecretItem>& type);

  void ClickNum();
  // Ignores an index that has no picture.
  void ChangeNum(int index);
  int CurIndex() const { return curIndex; }

  Ref<Sprite> spRender;
  std::vector<Picture> nums;

 private:
  int curIndex = 0;
};

// A wheel's hover frame.
class ZubNavItem_LevelSecret : public HoverItem {};

class SecretLevel : public BaseSceneObject {
 public:
  static void Describe(Type<SecretLevel>& type);

  void CheckUnlock();
  // Plays the opening. The scene calls it once the flag is set.
  void Unlock();
  void UpdateNormalState();
  bool IsGameUnlock() const;

  void ClickExitBtn();
  void ClickPhoto();
  void ClosePhoto();
  void PhotoOpenFinish() { ShowCloseArea(true); }
  void PhotoCloseFinish() { UpdateNormalState(); }
  void OnConfirmHandle();
  void HandleGameUnlockButtonPress();

  void ShowGameContent(bool show) { gameContent->SetActive(show); }
  void ShowClickArea(bool show) { clickArea->SetActive(show); }
  void ShowCloseArea(bool show) { closeArea->SetActive(show); }

  Ref<Skeleton> skAnim;
  AnimationName openAnim, openedAnim, closedAnim, photoOpenAnim, photoCloseAnim;
  GameId gameId{};
  Ref<Object> gameContent;           // Holds the wheels.
  Ref<Object> clickArea, closeArea;  // Open and close the photograph.
  std::vector<Ref<SecretItem>> secretItems;
  std::vector<int> startIndexs, answerIndexs;

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnActivateHandle() override;
  void OnDeactivateHandle() override;
  void OnButtonHandle(ButtonType type) override;
  void OnAxisPressHandle(bool left, bool right, bool up, bool down) override;

 private:
  std::unique_ptr<SKAnimCtl> skAnimCtl;
};

}  // namespace game
