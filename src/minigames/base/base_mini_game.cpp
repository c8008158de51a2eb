/*
 * Runs the life of a puzzle between its popup and its own hooks. Showing finds out whether the
 * puzzle is already solved, connects the replay button and makes it the current game in Zub;
 * Closing undoes the last two. In between, OnUpdate drives the unsolved puzzle, and UnLock stores
 * the solve and leads to the close through OnUnlockHandle.
 */
#include "minigames/base/base_mini_game.h"

#include "data/player/user_data.h"
#include "gameplay/areas/hint_animation.h"
#include "gameplay/level/object_control.h"
#include "input_ui/config.h"
#include "input_ui/widgets/zub_ui_button.h"
#include "minigames/base/pop_up_game.h"
#include "shell/zub.h"

namespace game {
namespace {

// Above everything that a popup draws, its buttons among them.
constexpr int kHintOrderInPopup = 100;

}  // namespace
namespace {

// Set again when a puzzle is deactivated. With the default `m_StateThreshold` of 0.9, a stick must
// go further during a puzzle.
constexpr float kUsualStateThreshold = 0.5f;

}  // namespace

void BaseMiniGame::Describe(Type<BaseMiniGame>& type) {
  type.Extends<BaseObject>()
      .Field("gameId", &BaseMiniGame::gameId)
      .Field("backDelay", &BaseMiniGame::backDelay)
      .Field("m_StateThreshold", &BaseMiniGame::m_StateThreshold)
      .Field("replayBtn", &BaseMiniGame::replayBtn)
      .Field("strongShow", &BaseMiniGame::strongShow)
      .Field("tipsButtons", &BaseMiniGame::tipsButtons)
      .Method("Replay", &BaseMiniGame::Replay)
      .Method("UnLock", &BaseMiniGame::UnLock)
      .Method("CloseByUnlock", &BaseMiniGame::CloseByUnlock)
      .Method("CloseOwner", &BaseMiniGame::CloseOwner);
}

void BaseMiniGame::Showing() {
  isShow = true;
  // Settled before OnShowingHandle, so that the hook can already ask whether the puzzle is solved.
  isUnlock = gameId == GameId::GAME_NONE || UserData::GameIsUnLock(gameId);
  AddDownHandle(replayBtn, ReplayCallback());
  OnShowingHandle();
  BecomeCurrent(true);
}

void BaseMiniGame::Closing() {
  isShow = false;
  RemoveDownHandle(replayBtn, ReplayCallback());
  OnClosingHandle();
  BecomeCurrent(false);
}

// Clears the unlocking mark on showing as well as on closing, so one set by UnLock does not
// outlast the popup. The tip state comes last, after both values have changed.
void BaseMiniGame::BecomeCurrent(bool current) {
  Zub::isMiniGameUnlocking() = false;
  Zub::curMiniGame() = current ? this : nullptr;
  Zub::UpdateTipState();
}

void BaseMiniGame::OnUpdate() {
  if (!isUnlock) OnUpdateHandle();
}

void BaseMiniGame::Replay() {
  // A click runs OnReplayHandle straight from the button, so only this path fakes the pressed
  // look.
  JokeDownBtn(replayBtn);
  OnReplayHandle();
}

void BaseMiniGame::UnLock() {
  // Also stops a puzzle with GAME_NONE once Showing has marked it as solved: nothing is stored and
  // OnUnlockHandle does not run.
  if (isUnlock) return;
  isUnlock = true;
  Zub::isMiniGameUnlocking() = true;
  UserData::UnlockGame(gameId);
  OnUnlockHandle();
}

void BaseMiniGame::OnUnlockHandle() {
  // A delay of 0 or less closes at once; the default leaves the solved puzzle open for 0.3
  // seconds.
  if (backDelay > 0) {
    StartTimer("CloseByUnlock", backDelay);
  } else {
    CloseByUnlock();
  }
}

void BaseMiniGame::CloseByUnlock() {
  if (owner) owner->CloseByUnlock();
}

void BaseMiniGame::CloseOwner() {
  if (owner) owner->CloseScreen();
}

void BaseMiniGame::JokeDownBtn(Ref<BaseZubUIButton> button) {
  if (button) button->FakeDown();
}

void BaseMiniGame::AddDownHandle(Ref<BaseZubUIButton> button, Callback<> callback) {
  if (button) button->onClick.Add(std::move(callback));
}

void BaseMiniGame::RemoveDownHandle(Ref<BaseZubUIButton> button, const Callback<>& callback) {
  if (button) button->onClick.Remove(callback);
}

void BaseMiniGame::ShowPropHint(bool show, Ref<Object> anchor, Callback<> click) {
  const Ref<ObjectControl> control = ObjectControl::instance();
  if (!control) return;
  // Closing uses neither `anchor` nor `click`, but showing reads the anchor's position, so it must
  // not be null then.
  if (!show) return control->CloseHintDialog(&Owner());
  // Drawn over the popup that opens it, which would otherwise cover it and take its taps.
  control->ShowHintDialog(&Owner(), {.sortingLayerName = "Popup",
                                     .sortingOrder = kHintOrderInPopup,
                                     .openPos = anchor->Position(),
                                     .hintType = HintType::prop,
                                     .clickHandle = std::move(click)});
}

void BaseMiniGame::OnActivateHandle() {
  BaseObject::OnActivateHandle();
  Config::SetStateThreshold(m_StateThreshold);
}

void BaseMiniGame::OnDeactivateHandle() {
  BaseObject::OnDeactivateHandle();
  Config::SetStateThreshold(kUsualStateThreshold);
}

}  // namespace game
