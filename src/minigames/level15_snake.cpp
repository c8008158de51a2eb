/*
 * Moves a snake over a grid, one cell at a push. Move locks the grid, and MoveTo decides by the
 * target cell whether the head advances, eats, backs up or shakes. An advancing head raises
 * On_BindItemHandle as its glide starts, which brings the follower into the cell just left and
 * raises the event again for the next one. Backing up runs the other way, tail first, with the
 * event left out. The lock opens when the head's glide ends, or at once when a push leads nowhere.
 */
#include "minigames/level15_snake.h"

#include <algorithm>
#include <utility>

#include "data/player/achievement_manager.h"
#include "input_ui/tweens/play_ui_tweens.h"
#include "input_ui/widgets/zub_ui_button.h"
#include "minigames/base/steering.h"
#include "minigames/level15_joystick.h"
#include "shell/util/zub_tool.h"
#include "sound/audio_ctrl.h"

namespace game {
namespace {

// Compared with the moves made before the last bite, so a finish on move 24 still counts as fast
// and one on move 25 does not.
constexpr int kFastMoves = 23;
constexpr float kLeanSeconds = 0.25f;

}  // namespace

void Item_Level15::Describe(Type<Item_Level15>& type) {
  type.Extends<GlidingPiece>()
      .Field("snake1", &Item_Level15::snake1)
      .Method("ReturnPicture", &Item_Level15::ReturnPicture);
}

void Item_Level15::MoveTo(Vec3 position, Callback<> finish, bool useTween, bool moveWithBind) {
  // Without the tween the piece jumps, `finish` is not called and no follower is pulled.
  if (!useTween) return Owner().SetLocalPosition(position);
  Glide(position, std::move(finish));
  // `oldIndex` has to be the cell this piece has just left, so the grid exchange must come before
  // this call. The last segment has no `bindItem`, which ends the chain.
  if (moveWithBind && bindItem) On_BindItemHandle().Raise(bindItem, oldIndex);
}

void Item_Level15::ReturnPicture() { spRender->picture = snake1; }

void DotItem_Level15::Describe(Type<DotItem_Level15>& type) {
  type.Extends<PieceGrid>()
      .Field("blackDot", &DotItem_Level15::blackDot)
      .Field("panel", &DotItem_Level15::panel)
      .Field("handle", &DotItem_Level15::handle)
      .Field("playTween", &DotItem_Level15::playTween)
      .Field("tv", &DotItem_Level15::tv)
      .Field("snake2", &DotItem_Level15::snake2)
      .Method("Moving", &DotItem_Level15::Moving)
      .Method("PlayAnim", &DotItem_Level15::StartPlayAnim)
      .Method("Back", &DotItem_Level15::Back)
      .Method("UpdateShakeState", &DotItem_Level15::UpdateShakeState);
}

void DotItem_Level15::OnActivateHandle() {
  InstanceList::OnActivateHandle();
  // This is what pulls the body along: without it a moving head would leave its segments behind.
  ListenWhileEnabled(Item_Level15::On_BindItemHandle(), &DotItem_Level15::OnMoveBindItemHandle);
}

// What it listens to while enabled goes by itself.
void DotItem_Level15::OnDeactivateHandle() { InstanceList::OnDeactivateHandle(); }

void DotItem_Level15::ReadyCreat() {
  PieceGrid::ReadyCreat();
  moveCount = 0;
  isRunning = false;
}

void DotItem_Level15::OnPieceStored(Ref<Item_Level15> piece) {
  if (piece->type == ItemType::snake) snake = piece;
}

void DotItem_Level15::CleanDot(ZubPoint2 at) {
  if (const Ref<Item_Level15> piece = GetDot(at)) piece->DestroySelf();
  SetDotAndType(at, nullptr, ItemType::empty);
}

void DotItem_Level15::SwitchDot(ZubPoint2 from, ZubPoint2 to, const Callback<>& finish,
                                bool moveWithBand) {
  // Both pieces are read before the exchange, for afterwards each cell holds the other one. When
  // the head enters the tail's cell, the tail is sent to the head's old cell and then trades
  // places with each segment in turn. With segments a, b and c, c passes through the old cells of
  // the head and a, and stops in b's, where a following tail belongs.
  const Ref<Item_Level15> leaving = GetDot(from), arriving = GetDot(to);
  Exchange(from, to);
  if (arriving) MoveToPos(arriving, from, finish, true, moveWithBand);
  if (leaving) MoveToPos(leaving, to, finish, true, moveWithBand);
}

void DotItem_Level15::MoveToPos(Ref<Item_Level15> piece, ZubPoint2 at, Callback<> finish,
                                bool useTween, bool moveWithBand) const {
  piece->MoveTo(GetLocalPosition(at), std::move(finish), useTween, moveWithBand);
}

void DotItem_Level15::OnMoveBindItemHandle(Ref<Item_Level15> item, ZubPoint2 toIndex) {
  SwitchDot(item->CurrentIndex(), toIndex, {}, true);
}

bool DotItem_Level15::Move(ZubDirection dir, bool useMouse) {
  // There is no snake until the grid has started; a press during a step is refused.
  if (snake && !std::exchange(isRunning, true)) MoveTo(snake, dir, useMouse);
  return true;
}

void DotItem_Level15::MoveTo(Ref<Item_Level15> piece, ZubDirection dir, bool useMouse) {
  const ZubPoint2 current = piece->CurrentIndex(), target = GetPointByDirection(current, dir);
  switch (GetType(target)) {
    case ItemType::empty: return Advance(current, target);
    case ItemType::red_dot:
      // The food goes first: EatFood then counts only what is left, and the exchange in Advance
      // finds an empty cell instead of a piece to send gliding back.
      CleanDot(target);
      EatFood();
      AudioCtrl::PlaySound("Retro_Snaker");
      ChangePicture();
      Advance(current, target);
      // Only after the step is there a vacated cell behind the last piece for the new segment to
      // take.
      return CreatBlackDot();
    case ItemType::black_dot:
      // A lone segment is the neck as well as the tail, and does not make way.
      if (body.size() >= 2) {
        // The tail leaves its cell in this same step, so the head may enter it.
        if (GetDot(target)->isTail) return Advance(current, target);
        // A push at the neck is no bump, but a wish to back up, which MoveStop sees to.
        if (!GetDot(target)->isNeck) ShakeOnce();
      }
      return MoveStop(dir);
    default: MoveStop(dir); return ShakeOnce();
  }
}

void DotItem_Level15::Advance(ZubPoint2 from, ZubPoint2 to) {
  MoveOnce();
  // MoveStop has three overloads, and the cast picks the one without arguments.
  SwitchDot(from, to, {this, static_cast<void (DotItem_Level15::*)()>(&DotItem_Level15::MoveStop)},
            true);
  Turn(to, from);
}

void DotItem_Level15::MoveStop(ZubDirection dir) {
  // The release comes first because BackByDir may take the lock again for a backward glide.
  MoveStop();
  BackByDir(dir);
}

void DotItem_Level15::MoveOnce() { Log::Info("移动次数：{}", ++moveCount); }

void DotItem_Level15::EatFood() {
  if (std::count(itemTypes.begin(), itemTypes.end(), ItemType::red_dot) > 0) return;
  if (moveCount <= kFastMoves) {
    AchievementManager::GetInstance().UnlockAchievement(AchievementId::FastFinishGame);
  }
  Owner().SendUp("EatAllFood");
}

void DotItem_Level15::CreatBlackDot() {
  const auto segment = ZubTool::Instance(&blackDot->Owner(), panel)->Get<Item_Level15>();
  // A lone segment is not marked as the neck. The mark comes with the second one, early enough for
  // MoveTo, which reads it only from two segments on.
  if (snake->bindItem) snake->bindItem->isNeck = true;
  nextItem = body.empty() ? snake : body.back();
  segment->Owner().SetName(fmt::format("dot-{}", body.size()));
  body.push_back(segment);
  nextItem->bindItem = segment;
  nextItem->isTail = false;
  // `nextItem` is the old tail, or the head if there is no body yet, and its `oldIndex` is the
  // cell that the last step left free.
  SetDotAndType(nextItem->oldIndex, segment, ItemType::black_dot);
  MoveToPos(segment, nextItem->oldIndex, {}, false);
}

void DotItem_Level15::BackByDir(ZubDirection dir) {
  if (body.empty() || dir == ZubDirection::none) return;
  if (GetPointByDirection(snake->CurrentIndex(), dir) == body.front()->CurrentIndex()) MoveByBack();
}

void DotItem_Level15::MoveByBack() {
  if (body.empty()) return ShakeOnce();
  const ZubPoint2 tail = body.back()->CurrentIndex();
  // With the head at (3, 0) and segments at (2, 0) and (1, 0), the step is (-1, 0): the tail goes
  // to (0, 0), the neck to (1, 0) and the head to (2, 0).
  const ZubPoint2 step = tail - (body.size() == 1 ? snake : body[body.size() - 2])->CurrentIndex();
  taiDirection = step;
  ZubPoint2 vacant = tail + step;
  // The tail leads, straight on from the segment before it, whatever the snake's bends.
  if (GetType(vacant) != ItemType::empty) return ShakeOnce();

  isRunning = true;
  // From tail to neck, so that each piece enters a cell already vacated. The event stays off, or
  // each glide would pull the follower forward again.
  for (size_t i = body.size(); i-- > 0;) {
    const ZubPoint2 from = body[i]->CurrentIndex();
    SwitchDot(from, std::exchange(vacant, from), {}, false);
  }
  MoveOnce();
  // The head goes last and carries the callback that opens the lock.
  SwitchDot(snake->CurrentIndex(), vacant, {this, &DotItem_Level15::FinishBacking}, false);
}

void DotItem_Level15::FinishBacking() {
  // Backing can take the head round a bend, so it is aimed anew, away from the neck.
  TurnBack();
  MoveStop();
}

void DotItem_Level15::Shake() {
  playTween->PlayTweens(true, true);
  isShake = true;
}

void DotItem_Level15::ShakeOnce() {
  // The flag stays set until PlayHandleAnim gets none or UpdateShakeState runs, so a direction
  // held against a wall shakes once.
  if (!isShake) Shake();
}

void DotItem_Level15::Turn(ZubPoint2 target, ZubPoint2 current) {
  // The y difference is turned round: a step from (2, 3) to (2, 2) looks along (0, 1).
  ZubTool::LookAtDirection(snake->Owner(), {target.x - current.x, current.y - target.y});
}

void DotItem_Level15::ChangePicture() { snake->spRender->picture = snake2; }

void DotItem_Level15::PlayHandleAnim(ZubDirection dir) {
  handle->Lean(dir);
  if (dir == ZubDirection::none) isShake = false;
}

Routine DotItem_Level15::PlayAnim(ZubDirection dir, bool useMouse) {
  // Only the mouse needs the timed release; for the stick, OnMoveDirectionHandle resets the
  // handle.
  if (!useMouse) co_return;
  PlayHandleAnim(dir);
  co_await Seconds{kLeanSeconds};
  PlayHandleAnim(ZubDirection::none);
}

void TvGame_Level15::Describe(Type<TvGame_Level15>& type) {
  type.Extends<BaseMiniGame>()
      .Field("dotList", &TvGame_Level15::dotList)
      .Field("resetButton", &TvGame_Level15::resetButton)
      .Field("m_HandleItem_Level15", &TvGame_Level15::m_HandleItem_Level15)
      .Method("EatAllFood", &TvGame_Level15::EatAllFood);
}

void TvGame_Level15::OnMoveDirectionHandle(ZubDirection h, ZubDirection v) {
  const ZubDirection dir = StickDirection(h, v);
  if (dir != ZubDirection::none) return Move(dir);
  // The handle is reset once on release, not at each further report of a centred stick.
  if (!std::exchange(hasStop, true)) dotList->PlayHandleAnim(ZubDirection::none);
}

void TvGame_Level15::Move(ZubDirection dir) {
  dotList->Move(dir, false);
  dotList->PlayHandleAnim(dir);
  hasStop = false;
}

void TvGame_Level15::OnReplayHandle() {
  AudioCtrl::PlaySound("Button_Physics");
  ReplayGame();
  JokeDownBtn(resetButton);
}

void TvGame_Level15::ReplayGame() {
  dotList->ReCreat();
  // ReadyCreat leaves `body` alone, and with old segments in it MoveTo and BackByDir would
  // misjudge the new snake.
  dotList->body.clear();
}

}  // namespace game
