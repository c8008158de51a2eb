// The album's ending: it flips back through the photos, shows three pages of text, closes, and the
// game returns to the title.
#pragma once

#include "shell/actions/node_action.h"

namespace game {

class PhotoWindow;

// Turns to a photo's page, or to a text page when the number is negative.
class ShowPhotoPageAction : public NodeAction {
 public:
  ShowPhotoPageAction(Ref<PhotoWindow> window, int page) : _photoWindow(window), _page(page) {}

 private:
  void OnStartImplement() override;

  Ref<PhotoWindow> _photoWindow;
  int _page;
};

class PhotoWindowEffect : public Tracked {
 public:
  void StartEffect(Ref<PhotoWindow> window);
  void PlayIntroEffect(Ref<PhotoWindow> window);

 private:
  void FinishFlip();
  void CloseBook();
  void FadeOut();
  void ReturnToTitle();

  Ref<PhotoWindow> window_;
  float preTimeScale = 1;
};

}  // namespace game
