/*
 * Plays skeleton animations by name and calls back when the requested one completes. At each play
 * a controller subscribes to its skeleton, and on a completion it compares the entry's name with
 * the one it stored. A table holds one shared controller per skeleton, which the static play
 * functions and the indexed animation lists use, so a new play through any of them replaces the
 * callback of the last.
 */
#include "gameplay/skeletons/sk_anim_ctl.h"

#include <memory>

namespace game {
namespace {

// Holding pointers keeps the references given out by `GetOrCreateAnimCtl` valid when the vector
// grows. They end when the entry is erased.
PerRun<std::vector<std::unique_ptr<SKAnimCtl>>> animCtlTable;

}  // namespace

void SKAnimCtl::PlayAnimation(const std::string& name, bool loop, Callback<> complete) {
  completeHandle = std::move(complete);
  currentAnimName = name;
  skAnim->loop = loop;
  skAnim->SetAnimationName(name);
  AddCompleteHandle();
}

bool SKAnimCtl::PlayIfDifferent(const std::string& name, bool loop, Callback<> complete) {
  // With nothing playing the current name is none, which equals no string, so even the empty name
  // is then played.
  if (AnimationName() == name) return false;
  PlayAnimation(name, loop, std::move(complete));
  return true;
}

void SKAnimCtl::AddCompleteHandle() {
  // Repeated plays would otherwise pile up subscriptions, and one completion would run the
  // callback several times.
  RemoveCompleteHandle();
  if (skAnim) skAnim->onComplete.Add(this, &SKAnimCtl::PlayComplete);
}

void SKAnimCtl::RemoveCompleteHandle() {
  if (skAnim) skAnim->onComplete.RemoveAll(this);
}

void SKAnimCtl::PlayComplete(const TrackEntry& entry) {
  // The skeleton reports completions of animations started by others as well, and these must not
  // use up or trigger this callback.
  if (entry.name != currentAnimName) return;
  const Ref<SKAnimCtl> self = this;  // The callback may drop this controller.
  completeHandle();
  // Listeners hear after the callback, so they may find another animation already started by it.
  if (self) On_PlayCompleteHandle.Raise(entry);
}

void SKAnimCtl::UpdateSortingLayer(const std::string& sortingLayer, int sortingOrder) {
  skAnim->sortingLayer = SortingLayer::Named(sortingLayer);
  skAnim->order = sortingOrder;
}

void SKAnimCtl::Reset(const SkeletonAsset& skeletonData) {
  if (skeletonData) skAnim->SetAsset(skeletonData);
  skAnim->Initialize();
}

void SKAnimCtl::SetAnimation(int trackIndex, const std::string& name, bool loop,
                             Callback<> complete) {
  completeHandle = std::move(complete);
  skAnim->SetAnimation(trackIndex, name, loop);
  AddCompleteHandle();
}

void SKAnimCtl::AddAnimation(int trackIndex, const std::string& name, bool loop, float delay) {
  skAnim->AddAnimation(trackIndex, name, loop, delay);
}

void SKAnimCtl::SetSkAnim(Ref<Skeleton> skeleton) {
  if (skeleton == skAnim) return;
  // Must come before the assignment, because it unsubscribes from whichever skeleton `skAnim`
  // holds. Afterwards the old skeleton would go on reporting here.
  RemoveCompleteHandle();
  skAnim = skeleton;
}

SKAnimCtl& SkeletonAnimControl::GetOrCreateAnimCtl(Ref<Skeleton> skeleton) {
  // Every static function that goes through here therefore throws without a skeleton, while the
  // name queries below answer false or an empty list.
  if (!skeleton) throw Error("没有可控制的骨骼动画");
  // Sweeping at each lookup keeps controllers of vanished skeletons from collecting in the table.
  std::erase_if(animCtlTable(), [](const auto& ctl) { return !ctl->SkAnim(); });
  for (const auto& ctl : animCtlTable()) {
    if (ctl->SkAnim() == skeleton) return *ctl;
  }
  return *animCtlTable().emplace_back(std::make_unique<SKAnimCtl>(skeleton));
}

bool SkeletonAnimControl::PlayAnimation(Ref<Skeleton> skeleton, const std::string& name, bool loop,
                                        Callback<> complete) {
  return GetOrCreateAnimCtl(skeleton).PlayIfDifferent(name, loop, std::move(complete));
}

void SkeletonAnimControl::ReloadAnimation(Ref<Skeleton> skeleton,
                                          const SkeletonAsset& skeletonData) {
  GetOrCreateAnimCtl(skeleton).Reset(skeletonData);
}

void SkeletonAnimControl::UpdateAnimationImmediately(Ref<Skeleton> skeleton) {
  GetOrCreateAnimCtl(skeleton).UpdateImmediately();
}

void SkeletonAnimControl::ClearTrack(Ref<Skeleton> skeleton, int trackIndex) {
  GetOrCreateAnimCtl(skeleton).ClearTrack(trackIndex);
}

void SkeletonAnimControl::ClearTracks(Ref<Skeleton> skeleton) {
  GetOrCreateAnimCtl(skeleton).ClearTracks();
}

void SkeletonAnimControl::Remove(Ref<Skeleton> skeleton) {
  // Only the controller and its callback go; the skeleton is not told to stop.
  std::erase_if(animCtlTable(), [&](const auto& ctl) { return ctl->SkAnim() == skeleton; });
}

void SkeletonAnimControl::Clear() { animCtlTable().clear(); }

bool SkeletonAnimControl::HasSkeletonAnimation(Ref<Skeleton> skeleton, const std::string& name) {
  return skeleton && HasSkeletonAnimation(skeleton->Asset(), name);
}

bool SkeletonAnimControl::HasSkeletonAnimation(const SkeletonAsset& skeletonData,
                                               const std::string& name) {
  // The empty name can be played, to clear a track, but never counts as an animation here.
  return skeletonData && !name.empty() && skeletonData->FindAnimation(name);
}

std::vector<std::string> SkeletonAnimControl::GetSkeletonAnimations(Ref<Skeleton> skeleton) {
  return GetSkeletonAnimations(skeleton ? skeleton->Asset() : SkeletonAsset());
}

std::vector<std::string> SkeletonAnimControl::GetSkeletonAnimations(
    const SkeletonAsset& skeletonData) {
  std::vector<std::string> names;
  if (!skeletonData) return names;
  for (const Animation& animation : skeletonData->animations) names.push_back(animation.name);
  return names;
}

void MuliSkAnimParam::Describe(Type<MuliSkAnimParam>& type) {
  type.Field("skAnim", &MuliSkAnimParam::skAnim).Field("anims", &MuliSkAnimParam::anims);
}

std::string MuliSkAnimParam::GetAnim(int index) const {
  // `std::ssize` is signed, so the comparison with an `int` is too. With three animations, 2 gives
  // the last, and 3 or -1 the empty name.
  return index >= 0 && index < std::ssize(anims) ? anims[index] : "";
}

bool MuliSkAnimParam::PlayAnimation(int index, bool loop, Callback<> complete) const {
  return PlayAnimation(GetAnim(index), loop, std::move(complete));
}

bool MuliSkAnimParam::PlayAnimation(const std::string& name, bool loop, Callback<> complete) const {
  return SkeletonAnimControl::PlayAnimation(skAnim, name, loop, std::move(complete));
}

void MuliSkAnimParam::ReloadAnimation(Ref<Skeleton> skeleton) {
  SkeletonAnimControl::ReloadAnimation(skeleton);
}

std::optional<std::string> MuliSkAnimParam::CurrentAnimName() const {
  return skAnim ? skAnim->CurrentAnimation() : "";
}

}  // namespace game
