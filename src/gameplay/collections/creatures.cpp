/*
 * Runs the creatures that react when found: a cat that shows in one level at a time, a cat that
 * can be woken repeatedly, and scientists who vanish for good. On creation the first and the last
 * compare themselves with the saved progress and hide if they should not be there. Their reactions
 * save the find first, or right after starting the animation, so it does not depend on the
 * animation ending.
 */
#include "gameplay/collections/creatures.h"

#include "data/player/game_sub_data.h"
#include "data/player/user_data.h"
#include "engine/animation/skeleton.h"
#include "engine/core/random.h"
#include "gameplay/level/level_control.h"
#include "input_ui/tweens/game_tweens.h"
#include "shell/app/zub_manager.h"
#include "shell/zub.h"

namespace game {

void Cat::Describe(Type<Cat>& type) {
  type.Extends<BaseObject>()
      .Field("controlArea", &Cat::controlArea)
      .Field("skAnim", &Cat::skAnim)
      .Field("actAnim", &Cat::actAnim)
      .Field("emptyAnim", &Cat::emptyAnim)
      .Method("TurnOn", &Cat::TurnOn);
}

void Cat::OnCreate() {
  BaseObject::OnCreate();
  currentLevel = LevelControl::CurrentLevel();
  Log::Info("当前猫所在场景：{}", Zub::CurrentCatLevel());
  if (Zub::CurrentCatLevel() != currentLevel) Owner().SetActive(false);
}

SKAnimCtl& Cat::SkAnimCtl() {
  // Built on first use, so TurnOn does not rely on any earlier setup; later calls share the same
  // controller.
  if (!skAnimCtl) skAnimCtl = std::make_shared<SKAnimCtl>(skAnim);
  return *skAnimCtl;
}

void Cat::TurnOn() {
  // Unsigned, since a stored seed may be the largest there is.
  UserData::SetRandomCatSeed(
      static_cast<int>(static_cast<unsigned>(UserData::RandomCatSeed()) + 1));
  // Uses the level noted in OnCreate, which therefore has to run before TurnOn.
  UserData::EnterCat(currentLevel);
  controlArea->SetActive(false);
  SkAnimCtl().PlayAnimation(actAnim, false, {this, &Cat::ActFinish});
}

void Cat::ActFinish() { SkAnimCtl().PlayAnimation(emptyAnim, false); }

void CatEnd::Describe(Type<CatEnd>& type) {
  type.Extends<BaseObject>()
      .Field("catAnim", &CatEnd::catAnim)
      .Method("EnterCatArea", &CatEnd::EnterCatArea);
}

void CatEnd::EnterCatArea() {
  // The exchange returns the old value, so calls made while she is waking or settling are ignored.
  // Rest clears the flag and lets her be woken again.
  if (std::exchange(isCatWakeUp, true)) return;
  UserData::EnterCat(LevelControl::CurrentLevel());
  catAnim.PlayAnimation(1, false, {this, &CatEnd::Settle});
}

void CatEnd::Settle() { catAnim.PlayAnimation(2, false, {this, &CatEnd::Rest}); }

void CatEnd::Rest() {
  // Loops and has no callback: the chain of animations 1, 2 and 0 ends here until the next call of
  // EnterCatArea.
  catAnim.PlayAnimation(0, true);
  isCatWakeUp = false;
}

void ScientistWorm::Describe(Type<ScientistWorm>& type) {
  type.Extends<BaseObject>()
      .Field("skAnim", &ScientistWorm::skAnim)
      .Field("actionAnims", &ScientistWorm::actionAnims)
      .Field("normalAnim", &ScientistWorm::normalAnim)
      .Field("ControlArea", &ScientistWorm::ControlArea)
      .Field("scientistId", &ScientistWorm::scientistId)
      .Method("ClickWorm", &ScientistWorm::ClickWorm);
}

void ScientistWorm::OnCreate() {
  BaseObject::OnCreate();
  // Leaves skAnimCtl empty and the saved state unread when the manager is not ready. ClickWorm
  // therefore checks the controller before using it.
  if (!ZubManager::Inited()) return;
  skAnimCtl = std::make_shared<SKAnimCtl>(skAnim);
  if (GameSubData::Instance().gameData.IsScientistFounded(scientistId)) Owner().SetActive(false);
}

void ScientistWorm::ClickWorm() {
  // Nothing resets this flag, so a second tap during the fade has no effect.
  if (std::exchange(isMoving, true)) return;
  if (ControlArea) ControlArea->SetActive(false);
  if (skAnimCtl && !actionAnims.empty()) {
    // The pick is used directly as an index, so the upper bound has to be exclusive. The check for
    // an empty list keeps the range from being empty.
    const int pick = Random::Shared().Range(0, static_cast<int>(actionAnims.size()));
    skAnimCtl->PlayAnimation(actionAnims[pick], false);
  }
  GameSubData::Instance().gameData.FoundScientist(scientistId);
  // Waits 0.2 seconds and fades for 0.5, so the object is switched off after about 0.7 seconds.
  // Switching it off at once would cut the run short.
  const Ref<ZubTweenAlpha> fade = ZubTweenAlpha::Begin(&skAnim->Owner(), 0.5f, 1, 0);
  fade->delay = 0.2f;
  fade->onFinished.Add({this, [this] { Owner().SetActive(false); }});
}

}  // namespace game
