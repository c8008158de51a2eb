/*
 * Runs the screen around one BaseMiniGame found among its children and passes the stages of
 * opening and closing on to it, after the base screen has had its turn. CanShow decides whether
 * ShowGame opens the popup, whether the control area is valid and whether the owner stays active.
 * Stick values go through a dead zone before the puzzle gets them. Finger taps are listened for
 * from OnShowed until closing begins or the object is deactivated.
 */
#include "minigames/base/pop_up_game.h"

#include <algorithm>

#include "data/player/user_data.h"
#include "engine/animation/skeleton.h"
#include "engine/animation/tweens.h"
#include "engine/input/gestures.h"
#include "gameplay/areas/control_area.h"
#include "gameplay/level/object_control.h"
#include "input_ui/navigation.h"
#include "minigames/base/base_mini_game.h"
#include "shell/screens/covering_popup.h"
#include "shell/util/zub_tool.h"
#include "shell/zub.h"

namespace game {
namespace {

constexpr float kDeadZone = 0.3f;
constexpr float kPopUpZ = -1;

// Values past the dead zone are not rescaled: 0.29 gives 0, while 0.3 and -0.8 come through
// unchanged.
float Deadened(float axis) { return std::abs(axis) < kDeadZone ? 0 : axis; }

ZubDirection DirectionOf(float axis, ZubDirection negative, ZubDirection positive) {
  if (Deadened(axis) == 0) return ZubDirection::none;
  return axis < 0 ? negative : positive;
}

ZubDirection Horizontal(float h) { return DirectionOf(h, ZubDirection::left, ZubDirection::right); }
ZubDirection Vertical(float v) { return DirectionOf(v, ZubDirection::down, ZubDirection::up); }

}  // namespace

namespace Zubworks {

void PopUpGameEffect::Describe(Type<PopUpGameEffect>& type) {
  type.Extends<BaseEffect>()
      .Field("fromScale", &PopUpGameEffect::fromScale)
      .Field("toScale", &PopUpGameEffect::toScale)
      .Field("alphaFrom", &PopUpGameEffect::alphaFrom)
      .Field("alphaTo", &PopUpGameEffect::alphaTo)
      .Field("fromPosition", &PopUpGameEffect::fromPosition)
      .Field("toPosition", &PopUpGameEffect::toPosition);
}

// The position tween is kept because its ends are set anew for each flight by ChangePosition.
void PopUpGameEffect::OnReadyCreate() {
  BaseEffect::OnReadyCreate();
  AddEffect<TweenScale>(fromScale, toScale);
  AddEffect<TweenAlpha>(alphaFrom, alphaTo);
  position = AddEffect<TweenPosition>(fromPosition, toPosition);
}

// Does nothing until OnReadyCreate has made the tween.
void PopUpGameEffect::ChangePosition(Vec3 from, Vec3 to) {
  if (!position) return;
  position->from = from;
  position->to = to;
}

}  // namespace Zubworks

void PopUpGame::Describe(Type<PopUpGame>& type) {
  type.Extends<ZubScreen>()
      .Field("gamelayer", &PopUpGame::gamelayer)
      .Field("gameAnchor", &PopUpGame::gameAnchor)
      .Field("child", &PopUpGame::child)
      .Field("controlArea", &PopUpGame::controlArea)
      .Field("OnShowingEvent", &PopUpGame::OnShowingEvent)
      .Method("ShowGame", &PopUpGame::ShowGame)
      .Method("UnlockGame", &PopUpGame::UnlockGame)
      .Method("ShowOrHide", &PopUpGame::ShowOrHide)
      .Method("UpdateControlAreaState", &PopUpGame::UpdateControlAreaState);
}

void PopUpGame::OnCreate() {
  ZubScreen::OnCreate();
  Target()->SetActive(false);
  // Inactive objects are searched too, so a puzzle that is switched off is still found.
  // CheckUnlockState has to come after this: without a puzzle CanShow is false and the owner is
  // switched off.
  miniGame = Owner().GetInChildren<BaseMiniGame>(Inactive::Include);
  if (miniGame) miniGame->owner = this;
  CheckUnlockState();
}

void PopUpGame::OnActivateHandle() {
  ZubScreen::OnActivateHandle();
  // The flag is shared by all popups, so one left set by an earlier puzzle would mute the presses
  // here.
  isAxisPressHandleBlocked() = false;
}

// Repeats the clean-up of OnClosing and OnClosed for a popup that is switched off without being
// closed.
void PopUpGame::OnDeactivateHandle() {
  ZubScreen::OnDeactivateHandle();
  CoveringPopUp::Closed(Target());
  Gestures::On_FingerTap().RemoveAll(this);
}

void PopUpGame::Update() {
  if (isOpened && miniGame) miniGame->OnUpdate();
}

// A puzzle with strongShow opens even when solved, and one with GAME_NONE has no id to look up, so
// it opens too. The others open until their id is unlocked.
bool PopUpGame::CanShow() const {
  return miniGame && (miniGame->strongShow || miniGame->gameId == GameId::GAME_NONE ||
                      !UserData::GameIsUnLock(miniGame->gameId));
}

void PopUpGame::ShowGame() {
  if (CanShow()) ShowScreen();
}

void PopUpGame::UnlockGame() {
  if (miniGame) miniGame->UnLock();
}

void PopUpGame::ShowOrHide() {
  if (child) child->SetActive(!child->ActiveSelf());
}

void PopUpGame::UpdateControlAreaState() {
  if (controlArea) controlArea->SetValid(CanShow());
}

void PopUpGame::CheckUnlockState() {
  if (!CanShow()) Owner().SetActive(false);
}

// Opening flies from the anchor to the centre and closing flies back. Both ends have the same z,
// so the flight stays in one plane. Without an anchor, or with another kind of effect, the ends
// stay as they were.
void PopUpGame::AimEffect(const Ref<Zubworks::BaseEffect>& effect, bool opening) const {
  const auto flight = effect.As<Zubworks::PopUpGameEffect>();
  if (!flight || !gameAnchor) return;
  const Vec3 anchor{flight->Owner().ToLocal(gameAnchor->Position()).xy(), kPopUpZ};
  const Vec3 center{0, 0, kPopUpZ};
  flight->ChangePosition(opening ? anchor : center, opening ? center : anchor);
}

// From here on miniGame is used without a check, which relies on the popup having been opened with
// a puzzle, as CanShow demands in ShowGame.
void PopUpGame::OnShowIng(const Values& args) {
  ZubScreen::OnShowIng(args);
  CoveringPopUp::Opened(Target());
  AimEffect(showEffect, true);
  miniGame->Showing();
  OnShowingEvent.Execute();
  EnterFocus();
}

void PopUpGame::OnShowed() {
  ZubScreen::OnShowed();
  miniGame->Showed();
  // Added only at this stage, so that a tap during the opening does not close the popup.
  Gestures::On_FingerTap().Add(this, &PopUpGame::OnGestureFingerTap);
}

void PopUpGame::OnClosing() {
  ZubScreen::OnClosing();
  // Once the puzzle is solved this can turn the control area invalid as closing starts, before
  // OnClosed retires the owner.
  UpdateControlAreaState();
  AimEffect(closeEffect, false);
  Gestures::On_FingerTap().RemoveAll(this);
  miniGame->Closing();
}

void PopUpGame::OnClosed() {
  ZubScreen::OnClosed();
  CoveringPopUp::Closed(Target());
  ExitFocus();
  miniGame->Closed();
  // Comes last because it may switch the owner off, and the puzzle has to hear of the closing
  // first.
  CheckUnlockState();
}

// Taps on UI objects are left alone. Otherwise the target may be anywhere among the picks, so
// something lying over it does not make the tap a miss.
void PopUpGame::OnGestureFingerTap(int fingerIndex, Vec2 fingerPos, int tapCount) {
  if (ZubTool::PickUIObject(fingerPos)) return;
  const auto picks = ZubTool::GetPicksByFinger(fingerPos, gamelayer, true);
  if (std::find(picks.begin(), picks.end(), Target()) == picks.end()) CloseScreen();
}

void PopUpGame::OnButtonHandle(ButtonType type) {
  ZubScreen::OnButtonHandle(type);
  switch (type) {
    case ButtonType::confirm: return miniGame->Confirm();
    case ButtonType::play: return miniGame->Replay();
    case ButtonType::back: return CloseScreen();
    default:
      if (ObjectControl::instance()) ObjectControl::instance()->DoGameButton(type);
  }
}

// The puzzle gets the stick in two forms: h = -0.8 and v = 0.1 arrive as left and none, then as
// -0.8 and 0.
void PopUpGame::OnMoveHandle(float h, float v) {
  ZubScreen::OnMoveHandle(h, v);
  miniGame->MoveDirection(Horizontal(h), Vertical(v));
  miniGame->MoveAxis(Deadened(h), Deadened(v));
}

void PopUpGame::OnAxisPressHandle(bool left, bool right, bool up, bool down) {
  if (isAxisPressHandleBlocked()) return;
  ZubScreen::OnAxisPressHandle(left, right, up, down);
  // With nothing under the cursor the puzzle is not told of the press either. The right stick
  // below has no such condition.
  if (!ZubNavigationControl::CurrentHoverItem()) return;
  ZubNavigationControl::Move(left, right, up, down);
  miniGame->AxisPressed(left, right, up, down);
}

void PopUpGame::OnRightStickAxisPressHandle(bool left, bool right, bool up, bool down) {
  if (isAxisPressHandleBlocked()) return;
  ZubScreen::OnRightStickAxisPressHandle(left, right, up, down);
  miniGame->RightStickAxisPressed(left, right, up, down);
}

void PopUpGame::OnRightStickMoveHandle(float h, float v) {
  ZubScreen::OnRightStickMoveHandle(h, v);
  miniGame->RightStickMoveDirection(Horizontal(h), Vertical(v));
}

}  // namespace game
