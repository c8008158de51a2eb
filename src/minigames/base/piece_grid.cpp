/*
 * Lets a piece remember its present and previous cell, and glides it to a position by tween, with
 * a callback at the end.
 */
#include "minigames/base/piece_grid.h"

#include <utility>

#include "engine/animation/tweens.h"
#include "input_ui/tweens/play_ui_tweens.h"

namespace game {

void GridPiece::Describe(Type<GridPiece>& type) {
  type.Extends<BaseObject>()
      .Field("spRender", &GridPiece::spRender)
      .Method("DestroySelf", &GridPiece::DestroySelf);
}

// Setting the same cell twice loses the previous one: both indexes are then equal.
void GridPiece::SetCurrentIndex(ZubPoint2 cell) { oldIndex = std::exchange(currentIndex, cell); }

void GridPiece::DestroySelf() { engine::Destroy(Ref<Object>(&Owner())); }

void GlidingPiece::Describe(Type<GlidingPiece>& type) {
  type.Extends<GridPiece>()
      .Field("playTween", &GlidingPiece::playTween)
      .Field("tweenPosition", &GlidingPiece::tweenPosition)
      .Method("OnFinishHandle", &GlidingPiece::OnFinishHandle);
}

void GlidingPiece::Glide(Vec3 position, Callback<> finish) {
  moveComplete = std::move(finish);
  // Read now, so a glide begun during another starts from where the piece stands.
  tweenPosition->from = Owner().LocalPosition();
  tweenPosition->to = position;
  playTween->PlayTweens(true);
}

void GlidingPiece::OnFinishHandle() {
  if (moveComplete) moveComplete();
}

}  // namespace game
