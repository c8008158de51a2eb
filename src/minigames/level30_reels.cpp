/*
 * Rolls picture reels and opens the lock when their positions match the answer. Clicks, drags and
 * the vertical axis all end in WordItemMove, which slides the strips, swaps pictures if needed and
 * moves `index`. Each new position is sent up as WordState, where the game compares its reels with
 * the answer. Until MoveFinished is called, a reel takes no further step.
 */
#include "minigames/level30_reels.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/tweens.h"
#include "engine/input/input.h"
#include "engine/render/sprite.h"
#include "input_ui/tweens/play_ui_tweens.h"
#include "minigames/base/steering.h"
#include "sound/audio_ctrl.h"
#include "sound/audio_manager.h"

namespace game {
namespace {

constexpr int kLastPosition = 4;
constexpr float kAtEndTolerance = 0.2f;
constexpr float kAxisThreshold = 0.5f;

}  // namespace

void WordItem_Level30::Describe(Type<WordItem_Level30>& type) {
  type.Extends<HoverItem>()
      .Field("playUITweens", &WordItem_Level30::playUITweens)
      .Field("words", &WordItem_Level30::words)
      .Field("pictures", &WordItem_Level30::pictures)
      .Field("pointUp", &WordItem_Level30::pointUp)
      .Field("pointDown", &WordItem_Level30::pointDown)
      .Field("rotateAudioEvents", &WordItem_Level30::rotateAudioEvents)
      .Method("OnClickHandle", &WordItem_Level30::OnClickHandle)
      .Method("MoveFinished", &WordItem_Level30::MoveFinished);
}

int WordItem_Level30::Clamp(int value, int min, int max) {
  // Counts from `min` so that a range can start anywhere: with 0 to 4, 5 gives 0 and -1 gives 4.
  return min + WrapStep(value - min, max - min + 1);
}

void WordItem_Level30::OnStart() {
  HoverItem::OnStart();
  UpdatePicture();
  for (const Ref<PlayUITweens>& strip : playUITweens) {
    const Ref<TweenPosition> tween = strip->Get<TweenPosition>();
    // `from` and `to` are captured by value at the start and put back after each run, since
    // WordItemMove reads them as the two end heights.
    tween->onFinished.Add([tween, from = tween->from, to = tween->to] {
      tween->from = from;
      tween->to = to;
    });
  }
}

void WordItem_Level30::Update() {
  if (IsHover()) {
    const float axis = Input::RawAxis("Vertical");
    if (std::abs(axis) > kAxisThreshold) WordItemMove(axis > 0 ? 1 : -1);
  }
  for (const Ref<Sprite>& cell : words) {
    const float height = HeightOf(cell->Owner());
    // The upper bound counts and the lower does not, so of two cells exactly on the bounds only
    // the upper one shows.
    cell->Owner().SetActive(height > HeightOf(*pointDown) && height <= HeightOf(*pointUp));
  }
}

float WordItem_Level30::HeightOf(const Object& object) const {
  return (Owner().LocalToWorld().Inverse() * object.LocalToWorld()).origin.y;
}

void WordItem_Level30::OnDrag(Vec2 delta) {
  if (delta.y != 0) WordItemMove(delta.y > 0 ? 1 : -1);
}

void WordItem_Level30::WordItemMove(int dir) {
  if (!hasFinished) return;
  AudioCtrl::PlaySound(rotateAudioEvents, Sonaril::AudioManager::Instance().GlobalSoundObject);
  bool jumpsBack = false;
  for (const Ref<PlayUITweens>& strip : playUITweens) {
    const Ref<TweenPosition> tween = strip->Get<TweenPosition>();
    const float goal = dir < 0 ? tween->to.y : tween->from.y;
    // Measured before PlayTweens moves the strip. The last strip decides for the whole reel.
    jumpsBack = std::abs(strip->Owner().LocalPosition().y - goal) < kAtEndTolerance;
    strip->PlayTweens(dir < 0);
  }
  hasFinished = false;
  // On the first roll the direction alone decides: up swaps the pictures, down does not. Later
  // rolls swap them when the strip already stands at its goal.
  if (hasClick ? jumpsBack : dir > 0) ChangePicture(dir);
  hasClick = true;
  Count(dir);
}

void WordItem_Level30::Count(int dir) {
  // Rolling down adds one: from 4, a `dir` of -1 gives 5, which wraps to 0.
  index = Clamp(index - dir, 0, kLastPosition);
  SendEvent();
}

void WordItem_Level30::ChangePicture(int dir) {
  for (const Ref<Sprite>& cell : words) {
    const auto shown =
        std::find(pictures.begin(), pictures.end(), cell->picture) - pictures.begin();
    // `pictures` needs five entries, or `at` throws. They must differ, because the search stops at
    // the first match. With a `dir` of -1, picture 0 becomes picture 4.
    cell->picture = pictures.at(Clamp(static_cast<int>(shown) + dir, 0, kLastPosition));
  }
}

void WordItem_Level30::UpdatePicture() {
  for (size_t i = 0; i < words.size(); ++i) words[i]->picture = pictures.at(i);
  SendEvent();
}

void WordGame_Level30::Describe(Type<WordGame_Level30>& type) {
  type.Extends<BaseMiniGame>()
      .Field("wordItems", &WordGame_Level30::wordItems)
      .Field("answer", &WordGame_Level30::answer)
      .Method("WordState", &WordGame_Level30::WordState);
}

void WordGame_Level30::WordState() {
  size_t matches = 0;
  for (size_t i = 0; i < std::min(wordItems.size(), answer.size()); ++i) {
    // Unlocks when the count reaches the full length of the answer; an empty answer or too few
    // reels never gets there.
    if (wordItems[i]->index == answer[i] && ++matches == answer.size()) UnLock();
  }
}

void WordGame_Level30::OnConfirmHandle() {
  AudioCtrl::PlaySound("Module_Switch");
  if (!IsUnlock()) HoverItem::SendToHovered("OnClickHandle");
}

}  // namespace game
