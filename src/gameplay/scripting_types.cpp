/*
 * Enters the gameplay classes in a TypeRegistry, in one flat list without conditions. The includes
 * supply the full class definitions that the Add calls are instantiated with. Where a class has a
 * Describe function, that function gives the names of its fields and methods and the class it
 * extends; this list only says which classes are entered.
 */
#include "gameplay/scripting_types.h"

#include "gameplay/actions/action_triggers.h"
#include "gameplay/bag/bag_control.h"
#include "gameplay/bag/bag_items.h"
#include "gameplay/bag/collect_prop_effect.h"
#include "gameplay/collections/creatures.h"
#include "gameplay/collections/pickups.h"
#include "gameplay/finale/end_time_control.h"
#include "gameplay/finale/level31.h"
#include "gameplay/level/back_anim_button.h"
#include "gameplay/level/secret_level.h"
#include "gameplay/prop_views/prop_move.h"
#include "gameplay/prop_views/prop_views.h"
#include "gameplay/props/prop.h"
#include "gameplay/props/prop_area.h"
#include "gameplay/scripts/boy_play_anim_by_event.h"
#include "gameplay/scripts/level28.h"
#include "gameplay/scripts/level30.h"
#include "gameplay/skeletons/movie_clip.h"
#include "gameplay/skeletons/skeleton_button.h"
#include "gameplay/skeletons/skeleton_triggers.h"
#include "gameplay/story/story_level.h"
#include "gameplay/story/story_scene.h"
#include "gameplay/triggers/scene_triggers.h"
#include "gameplay/unlocks/animation_controll.h"
#include "gameplay/unlocks/shown_when.h"
#include "gameplay/unlocks/unlock_conditions.h"

namespace game {

// Keeps no state of its own: each call adds the same classes to the registry it is given. A
// further class needs both its header above and an Add here.
void RegisterScripting(TypeRegistry& types) {
  types.Add<ActiveTrigger>();
  types.Add<Cat>();
  types.Add<CatEnd>();
  types.Add<ChangeSortingTrigger>();
  types.Add<EnableTrigger>();
  types.Add<EndTimeControl>();
  types.Add<PhotoPieceItem>();
  types.Add<PillItem>();
  types.Add<PlayTriggers>();
  // The shared base PropCell is not in the list; both cell classes name it through Extends in
  // their Describe.
  types.Add<PropItem>();
  types.Add<PropItemNew>();
  types.Add<PropMove>();
  types.Add<PropMoveNew>();
  // PropView itself cannot be created, because its FillCell is pure virtual. PropUINew declares no
  // Describe, so looking one up in it finds the one inherited from PropView.
  types.Add<PropUI>();
  types.Add<PropUINew>();
  types.Add<PropUse>();
  types.Add<ScientistWorm>();
  types.Add<TriggerByGameId>();
  types.Add<TriggerByPropResource>();
  types.Add<TriggerByTriggers>();
  types.Add<TriggerOnStart>();
  types.Add<WaitTrigger>();

  types.Add<SKBaseTrigger>();
  types.Add<SKAnimTrigger>();
  types.Add<SequenceSKAnimTrigger>();
  types.Add<RandomAnimTrigger>();
  types.Add<TriggerBySkeletonEvent>();

  types.Add<SkeletonButton>();
  types.Add<BackAnimButton>();

  types.Add<MovieClip>();

  types.Add<ActionClip>();
  types.Add<WaitActionClip>();
  types.Add<WaitEndOfFrameClip>();
  types.Add<WalkActionClip>();
  types.Add<AnimationActionClip>();
  types.Add<ActionClipList>();
  types.Add<ActionArea>();
  types.Add<PlayActionsTrigger>();
  types.Add<WalkToTrigger>();

  types.Add<UnlockByGameIds>();
  types.Add<UnlockByCount>();
  types.Add<UnlockTrigger>();
  types.Add<UnlockAchieveTrigger>();
  types.Add<UnlockDiaryPages>();
  types.Add<UnlockDiaryPagesByGameIds>();
  types.Add<UnlockDiaryPagesByPropIds>();

  types.Add<AnimationControll>();
  types.Add<AnimTrigger>();
  types.Add<PlayAnimTrigger>();
  types.Add<ShownWhen>();

  // Both get HideSelf and ShowSelf from HideableObject, which they extend.
  types.Add<Prop>();
  types.Add<PropHideControl>();

  types.Add<PropArea>();
  // Usable on its own: its OnFakeUseHandle answers false, so it refuses whatever it is offered.
  types.Add<FakeUseProp>();
  types.Add<FakeUse_Level24>();

  types.Add<BagControl>();

  types.Add<BagPropItem>();
  types.Add<BagDropItem>();

  types.Add<CollectPropEffect>();

  types.Add<StoryLevel>();
  types.Add<LevelStory4Text>();
  types.Add<BeginAnim>();

  types.Add<StoryScene>();

  types.Add<BoyPlayAnimByEvent>();
  types.Add<LightLayerControl_Level28>();
  types.Add<PlayAnim_Level30>();
  types.Add<CountDown_Level31>();
  types.Add<Level31>();
  // A wheel reaches its lock by the name CheckUnlock, which SecretLevel::Describe lists, so a
  // rename has to change both strings.
  types.Add<SecretItem>();
  types.Add<SecretLevel>();
  // Adds no members to HoverItem; it gives the wheel's frame a type of its own.
  types.Add<ZubNavItem_LevelSecret>();
}

}  // namespace game
