/*
 * Brings up a skip button on a tap or key, hides it after delayClose seconds, and raises
 * On_SkipHandle when it is used. Taps are heard from OnShowed until OnClosing. isSkipBtnShow goes
 * along with the button object and gates the skip, so a play press counts only while the button is
 * up.
 */
#include "gameplay/story/story_scene.h"

#include "engine/input/gestures.h"
#include "engine/ui/layout.h"
#include "gameplay/level/object_control.h"

namespace game {

void StoryScene::Describe(Type<StoryScene>& type) {
  type.Extends<ZubScene>()
      .Field("skipObj", &StoryScene::skipObj)
      .Field("delayClose", &StoryScene::delayClose)
      .Field("anchorRect", &StoryScene::anchorRect)
      .Method("ShowSkipBtn", &StoryScene::ShowSkipBtn)
      .Method("CloseSkipBtn", &StoryScene::CloseSkipBtn)
      .Method("ClickSkipBtn", &StoryScene::ClickSkipBtn);
}

void StoryScene::OnStart() {
  ZubScene::OnStart();
  if (anchorRect) ObjectControl::BindAnchorToCamera(*anchorRect);
  CloseSkipBtn();
}

void StoryScene::OnActivateHandle() {
  ZubScene::OnActivateHandle();
  EnterFocus();
}

void StoryScene::OnDeactivateHandle() {
  ZubScene::OnDeactivateHandle();
  ExitFocus();
}

void StoryScene::OnShowed() {
  ZubScene::OnShowed();
  Gestures::On_FingerTap().Add(this, &StoryScene::OnGestureFingerTap);
}

void StoryScene::OnClosing() {
  ZubScene::OnClosing();
  Gestures::On_FingerTap().RemoveAll(this);
  CloseSkipBtn();
}

void StoryScene::OnButtonHandle(ButtonType type) {
  ZubScene::OnButtonHandle(type);
  if (type == ButtonType::anykey) ShowSkipBtn();
  if (type == ButtonType::play) ClickSkipBtn();
}

void StoryScene::ShowSkipBtn() {
  if (std::exchange(isSkipBtnShow, true)) return;
  skipObj->SetActive(true);
  StartTimer("CloseSkipBtn", delayClose);
}

void StoryScene::CloseSkipBtn() {
  // Closing can come before the timer ends. Left running for 3 seconds from time 0, it would hide
  // a button shown again at 2 after one second.
  CancelTimer("CloseSkipBtn");
  skipObj->SetActive(false);
  isSkipBtnShow = false;
}

void StoryScene::ClickSkipBtn() {
  if (isSkipBtnShow) SkipStory();
}

}  // namespace game
