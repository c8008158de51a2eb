/*
 * Registers the world's component types with the given registry, one Add per type, in three
 * groups: actors, areas, and level parts together with the level scripts.
 */
#include "gameplay/world_types.h"

#include "gameplay/actors/hero.h"
#include "gameplay/actors/refusal_sign.h"
#include "gameplay/actors/role_nav_agent.h"
#include "gameplay/actors/walking_states.h"
#include "gameplay/areas/area_reach.h"
#include "gameplay/areas/control_area.h"
#include "gameplay/areas/surface_area.h"
#include "gameplay/areas/tap_area.h"
#include "gameplay/level/camera_follow.h"
#include "gameplay/level/door.h"
#include "gameplay/level/game_scene.h"
#include "gameplay/level/level_control.h"
#include "gameplay/level/level_object.h"
#include "gameplay/level/object_control.h"
#include "gameplay/level/touch_point_fix.h"
#include "gameplay/scripts/level1.h"
#include "gameplay/scripts/level12.h"
#include "gameplay/scripts/level14.h"
#include "gameplay/scripts/level16.h"
#include "gameplay/scripts/level4.h"

namespace game {

void RegisterWorld(TypeRegistry& types) {
  // Add takes its type as a template argument, so a new component needs both a line here and an
  // include that brings in its definition. One header often supplies several types, which is why
  // there are more lines than includes.
  types.Add<DepthChild>();
  types.Add<SKDepthChild>();
  types.Add<DepthSorter>();
  types.Add<AnimationObject>();
  types.Add<Actor>();
  types.Add<Role>();
  types.Add<Hero>();
  types.Add<HeroSizeControl>();
  types.Add<RefusalSign>();
  types.Add<RefusalCue>();
  types.Add<NPC>();
  types.Add<FSMControll>();
  types.Add<TouchMoveFSM>();
  types.Add<ControllerMoveFSM>();
  types.Add<RoleNavAgent>();
  types.Add<NavObstacle>();

  types.Add<PhyEffectorArea>();
  types.Add<SurfaceArea>();
  types.Add<MapCollider>();
  types.Add<BaseTriggerArea>();
  types.Add<TriggerArea>();
  types.Add<TriggerAreaExtra>();
  types.Add<ControlArea>();
  types.Add<ControlAreaDeviceInputCtrl>();
  types.Add<AreaReach>();
  types.Add<HintAnimation>();
  types.Add<TapArea>();

  types.Add<LevelControl>();
  types.Add<GotoLevel>();
  types.Add<ObjectControl>();
  types.Add<GameScene>();
  types.Add<Door>();
  types.Add<TouchPointFix>();
  types.Add<CameraFollow>();
  types.Add<Zubworks::FollowTarget>();
  types.Add<Zubworks::LevelObject>();
  // From here on the types come from the gameplay/scripts headers and serve particular levels. A
  // type may look unused in C++ and still need its line, because scene data can refer to it.
  types.Add<Level1>();
  types.Add<EyeItem_Level1>();
  types.Add<HatControl_Level12>();
  types.Add<HasPickHat_Level12>();
  types.Add<DrawerState_Level14>();
  types.Add<Level16>();
  types.Add<telecontrol_box_level4>();
}

}  // namespace game
