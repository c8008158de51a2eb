/*
 * Plays the album's ending as a chain of callbacks: fast flips back through the photos, timed text
 * pages, closing the book, a fade and the return to the title. Each step starts the next when it
 * finishes, and the window and the saved time scale are carried between them in members.
 */
#include "menus/album/album_ending.h"

#include "input_ui/tweens/game_tweens.h"
#include "menus/album/photo_window.h"
#include "shell/actions/actions.h"
#include "shell/app/zub_manager.h"

namespace game {

void ShowPhotoPageAction::OnStartImplement() {
  const Callback<> done(this, &NodeAction::Finish);
  _page < 0 ? _photoWindow->ChangeAfterPage(_page, done)
            : _photoWindow->ChangePage(_page, true, done);
}

void PhotoWindowEffect::StartEffect(Ref<PhotoWindow> window) {
  window_ = window;
  preTimeScale = Time::Scale();
  Time::SetScale(window->effect_flipPageTimeScale);
  // Makes the first flip, to the page before the last, count as a turn back.
  window->SetCurPageEnd();

  const auto flips = std::make_shared<SequenceAction>();
  // With ten photos this queues pages 8 down to 1. The last is where the book already stands, and
  // page 0 is not queued.
  for (int page = PhotoWindow::TotalCount() - 2; page >= 1; --page) {
    flips->AddAction(std::make_shared<ShowPhotoPageAction>(window, page));
  }
  flips->Start({this, &PhotoWindowEffect::FinishFlip});
  window->timeControl->Replay(true);
  window->timeControl->OnValueHandle.Add(this, [](float scale) { Time::SetScale(scale); });
}

void PhotoWindowEffect::FinishFlip() {
  // The text pages and their delays run at the speed the game had before the flips.
  Time::SetScale(preTimeScale);
  PlayIntroEffect(window_);
}

void PhotoWindowEffect::PlayIntroEffect(Ref<PhotoWindow> window) {
  window_ = window;
  const auto pages = std::make_shared<SequenceAction>();
  for (int page = 1; page <= PhotoWindow::IntroPageCount; ++page) {
    pages->AddAction(std::make_shared<ShowPhotoPageAction>(window, -page));
    pages->AddAction(std::make_shared<DelayAction>(window->introPagePlayTime));
  }
  pages->Start({this, &PhotoWindowEffect::CloseBook});
}

void PhotoWindowEffect::CloseBook() {
  window_->PlayCloseBookAnim({this, &PhotoWindowEffect::FadeOut});
}

void PhotoWindowEffect::FadeOut() {
  ZubManager::Current()->LightToDark(1, {this, &PhotoWindowEffect::ReturnToTitle});
}

void PhotoWindowEffect::ReturnToTitle() {
  window_->PlayAllUnlockEffectFinish();
  ZubManager::Current()->GotoMainScene();
  ZubManager::Current()->DarkToLight(1);
}

}  // namespace game
