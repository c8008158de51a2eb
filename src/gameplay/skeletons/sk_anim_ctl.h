// How the game plays skeletons: by name on track 0, with a callback for that very animation.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/animation/skeleton.h"
#include "game.h"

namespace game {

// Several controllers may watch one skeleton; each hears only of the name it last played.
class SKAnimCtl : public Tracked {
 public:
  explicit SKAnimCtl(Ref<Skeleton> skeleton) : skAnim(skeleton) {}
  SKAnimCtl(const SKAnimCtl&) = delete;

  // `complete` stays until the next play, so a loop runs it at every lap.
  void PlayAnimation(const std::string& name, bool loop, Callback<> complete = {});
  // False, dropping `complete`, when that animation is current, even if it has finished.
  bool PlayIfDifferent(const std::string& name, bool loop, Callback<> complete = {});
  // Of track 0.
  std::optional<std::string> AnimationName() const { return skAnim->CurrentAnimation(); }

  void AddCompleteHandle();
  void RemoveCompleteHandle();
  void PlayComplete(const TrackEntry& entry);
  void CleanHandle() { completeHandle = {}; }
  void Destroy() { On_PlayCompleteHandle.Clear(); }

  void UpdateImmediately() { skAnim->Advance(Time::Delta()); }
  void UpdateSortingLayer(const std::string& sortingLayer, int sortingOrder);
  // Starts over, with other data when given, from the name last set.
  void Reset(const SkeletonAsset& skeletonData = {});

  // `complete` still answers to the name last given to `PlayAnimation`.
  void SetAnimation(int trackIndex, const std::string& name, bool loop, Callback<> complete = {});
  void AddAnimation(int trackIndex, const std::string& name, bool loop, float delay);
  void SetEmptyAnimation(float mixDuration) { skAnim->SetEmptyAnimation(0, mixDuration); }
  void ClearTrack(int trackIndex) { skAnim->ClearTrack(trackIndex); }
  void ClearTracks() { skAnim->ClearTracks(); }

  Ref<Skeleton> SkAnim() const { return skAnim; }
  // Leaves the old skeleton's completions; the new one's are heard from its next play.
  void SetSkAnim(Ref<Skeleton> skeleton);

  CallbackList<const TrackEntry&> On_PlayCompleteHandle;

 private:
  Ref<Skeleton> skAnim;
  Callback<> completeHandle;
  std::optional<std::string> currentAnimName;
};

// One shared controller for each skeleton, made on first use and dropped once the skeleton is gone.
class SkeletonAnimControl {
 public:
  static SKAnimCtl& GetOrCreateAnimCtl(Ref<Skeleton> skeleton);
  // Plays only what differs from the current animation.
  static bool PlayAnimation(Ref<Skeleton> skeleton, const std::string& name, bool loop,
                            Callback<> complete = {});
  static void ReloadAnimation(Ref<Skeleton> skeleton, const SkeletonAsset& skeletonData = {});
  static void UpdateAnimationImmediately(Ref<Skeleton> skeleton);
  static void ClearTrack(Ref<Skeleton> skeleton, int trackIndex);
  static void ClearTracks(Ref<Skeleton> skeleton);
  static void Remove(Ref<Skeleton> skeleton);
  static void Clear();

  static bool HasSkeletonAnimation(Ref<Skeleton> skeleton, const std::string& name);
  static bool HasSkeletonAnimation(const SkeletonAsset& skeletonData, const std::string& name);
  // In written order; empty without data.
  static std::vector<std::string> GetSkeletonAnimations(Ref<Skeleton> skeleton);
  static std::vector<std::string> GetSkeletonAnimations(const SkeletonAsset& skeletonData);
};

// A skeleton with a list of animations, played by index through the shared controllers.
struct MuliSkAnimParam {
  static void Describe(Type<MuliSkAnimParam>& type);

  // Out of range gives the empty name, which clears the track when played.
  std::string GetAnim(int index) const;
  bool PlayAnimation(int index, bool loop, Callback<> complete = {}) const;
  bool PlayAnimation(const std::string& name, bool loop, Callback<> complete = {}) const;
  static void ReloadAnimation(Ref<Skeleton> skeleton);
  void UpdateImmediately() const { SkeletonAnimControl::UpdateAnimationImmediately(skAnim); }
  void Destroy() const { SkeletonAnimControl::Remove(skAnim); }
  // Empty without a skeleton, none when nothing plays.
  std::optional<std::string> CurrentAnimName() const;

  Ref<Skeleton> skAnim;
  std::vector<std::string> anims;
};

}  // namespace game
