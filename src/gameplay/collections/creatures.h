// The cat and the scientists who hide in the rooms.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/player/player_ids.h"
#include "gameplay/skeletons/sk_anim_ctl.h"
#include "shell/base/base_object.h"

namespace game {

// Ten rooms have one, but only that of the current cat level shows.
class Cat : public BaseObject {
 public:
  static void Describe(Type<Cat>& type);

  // She is found, and moves on to another room.
  void TurnOn();
  void ActFinish();
  SKAnimCtl& SkAnimCtl();

  Ref<Object> controlArea;
  Ref<Skeleton> skAnim;
  AnimationName actAnim, emptyAnim;

 protected:
  void OnCreate() override;

 private:
  std::shared_ptr<SKAnimCtl> skAnimCtl;
  std::string currentLevel;
};

// The cat asleep after the ending, who can be woken again and again.
class CatEnd : public BaseObject {
 public:
  static void Describe(Type<CatEnd>& type);

  void EnterCatArea();

  MuliSkAnimParam catAnim;  // Resting, waking, settling.

 private:
  void Settle();
  void Rest();

  bool isCatWakeUp = false;
};

// A tiny scientist who runs away when tapped, and then counts as found.
class ScientistWorm : public BaseObject {
 public:
  static void Describe(Type<ScientistWorm>& type);

  void ClickWorm();

  Ref<Skeleton> skAnim;
  std::vector<AnimationName> actionAnims;
  AnimationName normalAnim;
  Ref<Object> ControlArea;
  ScientistId scientistId = ScientistId::None;

 protected:
  void OnCreate() override;

 private:
  std::shared_ptr<SKAnimCtl> skAnimCtl;
  bool isMoving = false;
};

}  // namespace game
