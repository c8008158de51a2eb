// The badges on the diary and album buttons, and the flights of what is picked up towards them.
// A pill or photo piece is recorded when it lands.
#pragma once

#include <string>
#include <vector>

#include "gameplay/collections/pickups.h"

namespace engine {
class Graphic;
class Label;
}  // namespace engine

namespace game {

class BezierTweenPosition;
class PlayUITweens;

class BaseUnreadPageUICtrl : public BaseObject {
 public:
  static void Describe(Type<BaseUnreadPageUICtrl>& type);

  void UpdateUnreadCount();
  void UnreadJustChanged();
  // Pulses for three seconds.
  void AnimateUnreadCounter();
  void ResetUnreadCounterAnimation();

  Ref<Object> unreadChild;  // Shown while anything is unread.
  Ref<Label> countLabel;
  Ref<PlayUITweens> scaleTweens;
  bool animateCounter = true;

 protected:
  virtual void OnAddListener() {}
  virtual void OnRemoveListener() {}
  virtual int UnreadPageCount() const { return 0; }

  void OnActivateHandle() override;
  void OnDeactivateHandle() override;
};

// The diary's.
class UnreadPageUICtrl : public BaseUnreadPageUICtrl {
 public:
  static void Describe(Type<UnreadPageUICtrl>& type);

  Ref<Object> pillEffectTemplate, pillEffectParent;

 private:
  void OnAddListener() override;
  void OnRemoveListener() override;
  int UnreadPageCount() const override;

  void OnUnlockDiaryPage(const std::vector<std::string>& pageIds) { UnreadJustChanged(); }
  void OnGetPill(const PillGetEventData& data);
};

// The album's.
class UnreadPageUICtrl_Photo : public BaseUnreadPageUICtrl {
 public:
  static void Describe(Type<UnreadPageUICtrl_Photo>& type);

  void PlayGetPillEffect(const PhotoPieceGetEventData& data);

  Ref<Object> effectTemplate, effectParent;

 private:
  void OnAddListener() override;
  void OnRemoveListener() override;
  int UnreadPageCount() const override;

  void OnPhotoDataChanged() { UpdateUnreadCount(); }
  void OnUnlockPhotoPieces(const std::string& pieceId) { UnreadJustChanged(); }
  void OnGetPhotoPiece(const PhotoPieceGetEventData& data) { PlayGetPillEffect(data); }
};

// Flies along a curve between two points of the interface, lands, and removes itself.
class BadgeFlyEffect : public BaseObject {
 public:
  static void Describe(Type<BadgeFlyEffect>& type);

  Ref<PlayUITweens> playUiTweens;
  Ref<BezierTweenPosition> tweenPos;

 protected:
  void OnCreate() override;
  void Fly(Vec2 fromPos, Vec2 toPos);
  virtual void Land() = 0;

 private:
  void OnFlyFinish();
};

class PillFlyEffect : public BadgeFlyEffect {
 public:
  void StartFly(int id, Vec2 fromPos, Vec2 toPos);

 private:
  void Land() override;

  int pillId = 0;
};

class PhotoPieceFlyEffect : public BadgeFlyEffect {
 public:
  struct Param {
    std::string pieceId;
    Picture sprite;
    Vec2 fromPos, toPos;
  };

  static void Describe(Type<PhotoPieceFlyEffect>& type);

  void StartFly(const Param& flight);

  Ref<Graphic> iconRender;

 private:
  void Land() override;

  Param param;
};

}  // namespace game
