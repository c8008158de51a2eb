// Room 10's picture lock: pieces that turn in eighths, by a click or by a drag about their centre.
#pragma once

#include <vector>

#include "input_ui/widgets/hover_item.h"
#include "minigames/base/base_mini_game.h"
#include "sound/audio_references.h"

namespace engine {
class TweenRotation;
}

namespace game {

class PieceItem_Level10 : public HoverItem {
 public:
  static void Describe(Type<PieceItem_Level10>& type);

  static constexpr int kSteps = 8;
  static constexpr float stepRange = 360.f / kSteps;

  // Steps run clockwise from 0 to 7, and wrap.
  void ChangeRotation(int step, bool useTween);
  void DragRotation();
  // The scene calls it at the end of the turn.
  void TweenFinished();
  void SendEvent() { Owner().SendUp("LatticeItemChanged"); }
  void OnConfirm() { OnClick(); }
  void ReStart() { ChangeRotation(0, true); }
  int CurrentStep() const { return currentStep; }

  void OnHover(bool isOver) override { HoverItem::OnHover(true); }
  void OnClick() override;
  void OnDragStart() override;
  void OnDrag(Vec2 delta) override { DragRotation(); }

  Ref<Object> piece;  // Only annotates scene data.
  Ref<TweenRotation> tweenRotation;
  std::vector<Sonaril::AudioEvent> rotateAudioEvents;

 private:
  int currentStep = 0;
  bool isTurning = false;
  Vec3 dragStartPos;
  int rotateDir = 0;  // Of the drag step under way.
};

class PieceGame_Level10 : public BaseMiniGame {
 public:
  static void Describe(Type<PieceGame_Level10>& type);

  void LatticeItemChanged();

  std::vector<Ref<PieceItem_Level10>> pieces;
  std::vector<int> answer;

 protected:
  void OnReplayHandle() override;
  void OnConfirmHandle() override;
};

}  // namespace game
