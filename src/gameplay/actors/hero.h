// The player's character: he hears the facade's requests and looks after his own appearance.
#pragma once

#include "gameplay/actors/role.h"

namespace game {

// Makes the hero smaller toward the back of the room.
class HeroSizeControl : public BaseObject {
 public:
  static void Describe(Type<HeroSizeControl>& type);

  float GetRealSize(Vec3 pos) const;

  Ref<Object> pointMin, pointMax;  // The far line and the near line, by their heights.
  float minSize = 0.5f;
  float maxSize = 1;
};

struct HeroProperty {
  ZubDirection face{};
  Vec3 position;
};

class Hero : public Role {
 public:
  static void Describe(Type<Hero>& type);

  // Places him on arrival through a door.
  void InitProperty(const HeroProperty& property);
  Ref<HeroSizeControl> HeroSizeCtl() const { return heroSizeCtl; }
  void SetHeroSizeCtl(Ref<HeroSizeControl> control);
  void UpdateSize(Ref<HeroSizeControl> control);

  // The footsteps' sound where no surface lies.
  AreaType defaultArea = AreaType::none;
  std::vector<AnimationName> normalIdles, endingIdles;  // Played now and then while he stands.
  // The look he has after the good ending.
  AnimationName endingWalk, endingIdle;
  Vec2 idleSapceTimeRange{5, 10};  // Seconds between idle variants.

 protected:
  void OnStart() override;
  void OnActivateHandle() override;
  void Update() override;
  void UpdateAnimation() override;
  void UpdateRoleSize() override { UpdateSize(heroSizeCtl); }
  void OnAreaChangeHandle() override;

 private:
  void OnMoveToHandle(Vec3 to);
  void MoveDirHandle(float h, float v);
  void OnStopWalkingHandle();
  void OnDoVaildHandle();
  void OnBagStateHandle(bool show) {}  // Pim has nothing to do when the bag opens.
  void StopStickWalk();
  void UpdateIdle();
  const std::string& IdleName() const;

  bool isIdle = false;
  double idleSpaceTime = 10;  // The game time after which the next idle variant may play.
  Ref<HeroSizeControl> heroSizeCtl;
};

}  // namespace game
