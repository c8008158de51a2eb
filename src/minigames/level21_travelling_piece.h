// A piece of room 21's lock: it travels along a drawn path, and must touch nothing on the way.
#pragma once

#include <vector>

#include "engine/physics/body.h"
#include "shell/base/base_object.h"
#include "sound/audio_references.h"

namespace engine {
class TweenPosition;
}

namespace game {

class BaseZubUIButton;
class DrawLine;

// The moving object and the anchors must share one space, since local positions are joined.
class PuzzleItemLevel21 : public BaseObject {
 public:
  using Anchors = std::vector<Ref<Object>>;

  static void Describe(Type<PuzzleItemLevel21>& type);
  // The active children.
  static Anchors GetAnchors(Ref<Object> parent);
  static void StartDrawLine(Ref<DrawLine> line, const Anchors& anchors, Color color);

  // Once in each attempt.
  void StartMove();
  void CheckNextMove();
  void MoveFromTo(int fromIndex, int toIndex);
  void MoveOnceFinish();
  void MoveFinish();
  void HitCrash();
  void ResetState();
  bool IsMoving() const { return isMoving; }
  bool IsMovedFinish() const { return isMovedFinish; }

  void OnClickWord();
  void Showed() { hitArea->SetLocalPosition({}); }
  void Hover(bool isOver);
  void ReDrawLine();
  void CleanLine();
  void CleanShadow();

  Ref<Object> anchorParent, shandowAnchorParent;
  Ref<DrawLine> drawLine, shadowLine;
  Color lineColor{1, 1, 0, 1}, shadowLineColor{1, 1, 0, 1};
  Ref<Object> hitArea;
  Ref<TweenPosition> moveTween;  // On the object that moves.
  float durationRatio = 0.1f;    // Seconds for each unit of the path.
  Ref<BaseZubUIButton> wordBtn;  // Its own letter.
  Ref<Object> wrongEffect;
  Sonaril::AudioEvent movesound;

 protected:
  void OnCreate() override;
  void Update() override;

 private:
  int LastIndex() const { return static_cast<int>(lineAnchors.size()) - 1; }
  void DrawWayAhead(Ref<DrawLine> line, const Anchors& anchors, Color color);

  Anchors lineAnchors, shadowAnchors, tempAnchors;
  bool isMoving = false, isMoved = false, isMovedFinish = false;
  int curIndex = 0;  // The anchor it last left or reached.
};

// On a piece's hit area: stops the piece when it runs into something tagged "HurtTarget".
class HurtAreaCheckLevel21 : public Component, public ContactHandler {
 public:
  static void Describe(Type<HurtAreaCheckLevel21>& type);

  void OnTriggerEnter(Collider& other) override;

  Ref<PuzzleItemLevel21> puzzleItem;
};

}  // namespace game
