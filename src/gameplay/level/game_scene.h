// The in-level page: its buttons, and the indicator for a load that takes long.
#pragma once

#include <string>

#include "shell/screens/zub_screen.h"

namespace engine {
class Grid;
}

namespace game {

class BackAnimButton;
class SkeletonButton;

// Comes with the notices "GetBook" and "GetPhotoBook".
struct BookGetEventData {
  Vec2 fromPos;  // Where in the world the book was picked up.
};

class GameScene : public ZubScene {
 public:
  static void Describe(Type<GameScene>& type);

  void DoGameButton(ButtonType type);
  void CheckOpenWindow(ScreenName name);
  void ClickMapBtn() { DoGameButton(ButtonType::map); }
  void ClickDialyBtn() { DoGameButton(ButtonType::dialy); }
  void ClickPhotoBtn() { DoGameButton(ButtonType::photo); }
  void ClickPaintBtn() { CheckOpenWindow(ScreenName::Draw); }
  void OnBookFlyFinish() { UpdateDiaryBookState(); }
  void OnPhotoBookFlyFinish() { UpdatePhotoBookState(); }

  Ref<Object> mapBtn, dialyBtn, photoBtn, paintBtn, loadingItem;
  Ref<SkeletonButton> mapSkeletonButton, diarySkeletonButton;
  Ref<BackAnimButton> backAnimation;
  Ref<Grid> leftBtnGrid;

 protected:
  void OnCreate() override;
  void OnActivateHandle() override;
  void OnDeactivateHandle() override;
  void OnButtonHandle(ButtonType type) override;

 private:
  void OnLevelLoading(const std::string& level);
  void OnLevelLoaded(const std::string& level) { CloseLoading(); }
  void OnGetBook(BookGetEventData data);
  void OnGetPhotoBook(BookGetEventData data);
  void UpdateDiaryBookState();
  void UpdatePhotoBookState();
  void UpdateLoadingState();
  void DelayShowLoading() { loadingItem->SetActive(true); }
  void CloseLoading();
};

}  // namespace game
