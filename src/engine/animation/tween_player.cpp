/*
 * Gathers the target's tweens of one group into a list, starts them and hooks FinishIfDone to
 * their finishes. Whenever one finishes the whole list is checked again, and once no enabled
 * play-once tween is left the player reports its own finish. Looping tweens never hold that up.
 */
#include "engine/animation/tween_player.h"

#include "engine/animation/tween.h"

namespace engine {

void TweenPlayer::Describe(Type<TweenPlayer>& type) {
  type.Extends<Component>()
      .Field("target", &TweenPlayer::target)
      .Field("group", &TweenPlayer::group)
      .Field("includeChildren", &TweenPlayer::includeChildren)
      .Field("resetOnPlay", &TweenPlayer::resetOnPlay)
      .Field("resetIfIdle", &TweenPlayer::resetIfIdle)
      .Field("activateTarget", &TweenPlayer::activateTarget)
      .Field("hideAfterReverse", &TweenPlayer::hideAfterReverse)
      .Field("onFinished", &TweenPlayer::onFinished)
      .Method("Play", &TweenPlayer::Play)
      .Method("PlayForward", &TweenPlayer::PlayForward)
      .Method("PlayReverse", &TweenPlayer::PlayReverse);
}

void TweenPlayer::Play(bool forward) {
  const Ref<Object> object = Target();
  if (!object->ActiveSelf()) {
    if (!activateTarget) return;
    object->SetActive(true);
  }
  forward_ = forward;
  playing_ = includeChildren ? object->GetAllInChildren<Tween>() : object->GetAll<Tween>();
  std::erase_if(playing_, [this](const Ref<Tween>& tween) { return tween->group != group; });
  for (const Ref<Tween>& tween : playing_) {
    if (resetOnPlay || (resetIfIdle && !tween->Enabled())) {
      tween->Replay(forward);
    } else {
      tween->Play(forward);
    }
    tween->onFinished.AddOnce({this, &TweenPlayer::FinishIfDone});
  }
  // Needed when the group is empty or holds nothing but loops, as no finish would then call back.
  FinishIfDone();
}

void TweenPlayer::FinishIfDone() {
  for (const Ref<Tween>& tween : playing_) {
    if (tween && tween->Enabled() && tween->style == Tween::Style::Once) return;
  }
  // The list is emptied before the handlers run, so one that calls Play again fills a fresh list.
  for (const Ref<Tween>& tween : std::exchange(playing_, {})) {
    if (tween) tween->onFinished.Remove({this, &TweenPlayer::FinishIfDone});
  }
  // Hiding comes first, so a finish handler may show the target again.
  if (hideAfterReverse && !forward_) Target()->SetActive(false);
  onFinished.Execute();
}

}  // namespace engine
