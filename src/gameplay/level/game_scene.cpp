/*
 * Runs the in-level page by passing its clicks and buttons on to ObjectControl, which opens the
 * windows. Pause takes a longer way: the button flies out first, and the end of that animation
 * calls ObjectControl. The diary and photo buttons show according to the saved progress, which is
 * read on activation and after each pickup notice. A timer holds the loading indicator back, so
 * that short loads pass without it.
 */
#include "gameplay/level/game_scene.h"

#include "data/player/game_sub_data.h"
#include "engine/ui/layout.h"
#include "gameplay/level/back_anim_button.h"
#include "gameplay/level/object_control.h"
#include "input_ui/config.h"
#include "shell/app/zub_manager.h"
#include "shell/event_center.h"
#include "shell/zub.h"

namespace game {
namespace {

// A reference, so the pickup handlers change the stored progress itself.
GameData& Progress() { return GameSubData::Instance().gameData; }

}  // namespace

void GameScene::Describe(Type<GameScene>& type) {
  type.Extends<ZubScene>()
      .Field("mapBtn", &GameScene::mapBtn)
      .Field("dialyBtn", &GameScene::dialyBtn)
      .Field("mapSkeletonButton", &GameScene::mapSkeletonButton)
      .Field("diarySkeletonButton", &GameScene::diarySkeletonButton)
      .Field("backAnimation", &GameScene::backAnimation)
      .Field("photoBtn", &GameScene::photoBtn)
      .Field("paintBtn", &GameScene::paintBtn)
      .Field("loadingItem", &GameScene::loadingItem)
      .Field("leftBtnGrid", &GameScene::leftBtnGrid)
      .Method("ClickMapBtn", &GameScene::ClickMapBtn)
      .Method("ClickDialyBtn", &GameScene::ClickDialyBtn)
      .Method("ClickPhotoBtn", &GameScene::ClickPhotoBtn)
      .Method("ClickPaintBtn", &GameScene::ClickPaintBtn)
      .Method("OnBookFlyFinish", &GameScene::OnBookFlyFinish)
      .Method("OnPhotoBookFlyFinish", &GameScene::OnPhotoBookFlyFinish)
      .Method("DelayShowLoading", &GameScene::DelayShowLoading);
}

void GameScene::OnCreate() {
  paintBtn->SetActive(Config::SupportPaint);
  // The grid is laid out again once it is settled which buttons show.
  leftBtnGrid->Reposition();
}

void GameScene::OnActivateHandle() {
  ListenWhileEnabled(ZubManager::On_LevelLoadingHandle(), &GameScene::OnLevelLoading);
  ListenWhileEnabled(ZubManager::On_LevelLoadedHandle(), &GameScene::OnLevelLoaded);
  // These two need the matching removal in OnDeactivateHandle, unlike the listeners above.
  ZubEventCenter::AddListener(EventName::GetBook, this, &GameScene::OnGetBook);
  ZubEventCenter::AddListener(EventName::GetPhotoBook, this, &GameScene::OnGetPhotoBook);
  EnterFocus();
  // Notices raised while the page was off went unheard, so its state is read afresh.
  UpdateDiaryBookState();
  UpdatePhotoBookState();
  UpdateLoadingState();
}

void GameScene::OnDeactivateHandle() {
  // Once the page is off it no longer hears the load end, and nothing else would stop the timer.
  CancelTimer("DelayShowLoading");
  ZubEventCenter::RemoveListener(EventName::GetBook, this, &GameScene::OnGetBook);
  ZubEventCenter::RemoveListener(EventName::GetPhotoBook, this, &GameScene::OnGetPhotoBook);
  ExitFocus();
}

void GameScene::OnGetBook(BookGetEventData /*data*/) {
  // Record first: the refresh reads the progress back.
  Progress().GetBook();
  UpdateDiaryBookState();
}

void GameScene::OnGetPhotoBook(BookGetEventData /*data*/) {
  Progress().GetPhotoBook();
  UpdatePhotoBookState();
}

void GameScene::UpdateDiaryBookState() { dialyBtn->SetActive(Progress().hasGetBook); }

void GameScene::UpdatePhotoBookState() {
  photoBtn->SetActive(Progress().hasGetPhotoBook);
  leftBtnGrid->Reposition();
}

void GameScene::OnLevelLoading(const std::string& /*level*/) {
  CancelTimer("DelayShowLoading");
  // The name is that of the method registered in Describe. A load of 0.8 s shows nothing; a second
  // notice at 0.6 s moves the indicator to 1.6 s.
  StartTimer("DelayShowLoading", 1);
}

void GameScene::CloseLoading() {
  // The load may end before or after the timer has fired, so both the timer and the indicator are
  // dealt with.
  CancelTimer("DelayShowLoading");
  loadingItem->SetActive(false);
}

// On activation a running load shows at once, without the delay.
void GameScene::UpdateLoadingState() { loadingItem->SetActive(ZubManager::IsLoading()); }

void GameScene::OnButtonHandle(ButtonType type) {
  if (type == ButtonType::pause) {
    backAnimation->OnClickBack();
  } else if (type == ButtonType::map && mapBtn->ActiveInHierarchy()) {
    mapSkeletonButton->FakeHover();
    DoGameButton(type);
  } else if (type == ButtonType::dialy && dialyBtn->ActiveInHierarchy()) {
    diarySkeletonButton->FakeHover();
    DoGameButton(type);
  } else if (type == ButtonType::photo && photoBtn->ActiveInHierarchy()) {
    DoGameButton(type);
  }
}

void GameScene::DoGameButton(ButtonType type) {
  if (ObjectControl::instance()) ObjectControl::instance()->DoGameButton(type);
}

void GameScene::CheckOpenWindow(ScreenName name) {
  // ObjectControl checks for UI control in DoGameButton but not in CheckOpenWindow, so the direct
  // way checks it here.
  if (Zub::IsUICanControl() && ObjectControl::instance()) {
    ObjectControl::instance()->CheckOpenWindow(name);
  }
}

}  // namespace game
