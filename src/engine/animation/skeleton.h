// Plays and draws a cut-out skeleton.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/animation/animation_name.h"
#include "engine/animation/skeleton_data.h"
#include "engine/engine.h"
#include "engine/render/renderer.h"

namespace engine {

// The play of one animation that a notice is about.
struct TrackEntry {
  std::string name;
  int track = 0;
  bool loop = false;
};

class Skeleton : public Renderer {
 public:
  // Tints one bone's picture, over whatever the animations key.
  struct Slot {
    Color color;
  };

  static void Describe(Type<Skeleton>& type);

  const SkeletonAsset& Asset() const { return data_; }
  // Takes effect at the next `Initialize`.
  void SetAsset(SkeletonAsset asset) { data_ = std::move(asset); }
  bool Valid() const { return static_cast<bool>(data_); }
  // Forgets the tracks and the slots' colours, then plays the name last set from its start.
  void Initialize();

  // A finished animation stays current.
  std::optional<std::string> CurrentAnimation(int track = 0);
  // Whether any track has it current.
  bool IsPlaying(std::string_view name) const;
  // Plays on track 0 with `loop`. Ignores the name last set; an empty one clears the track.
  void SetAnimationName(const std::string& name);

  // Always starts from the beginning.
  void SetAnimation(int track, const std::string& name, bool looped);
  // Starts `delay` seconds after the animation before it did; with no delay, when that completes.
  void AddAnimation(int track, const std::string& name, bool looped, float delay);
  // Fades the track's channels to rest, then clears it.
  void SetEmptyAnimation(int track, float mixSeconds);
  // With no track left the pose stays as it is.
  void ClearTrack(int track);
  void ClearTracks();
  // Moves time on. What that has to report waits for the skeleton's own update.
  void Advance(float seconds);

  // Null when there is no such bone.
  Slot* FindSlot(std::string_view bone);
  // From the bone's space to the object's. Throws `Error` when there is no such bone.
  Affine BoneTransform(std::string_view bone);
  // With its parents' alpha. Throws `Error` when there is no such bone.
  float BoneAlpha(std::string_view bone);

  void Draw(DrawList& list) override;
  // Around the pictures that show now.
  Rect LocalBounds() const override;

  bool loop = false;
  float timeScale = 1;
  CallbackList<const TrackEntry&> onStart;
  CallbackList<const TrackEntry&, const std::string&> onEvent;
  CallbackList<const TrackEntry&> onComplete;

 protected:
  void WhenEnabled() override;

 private:
  struct Play {
    const Animation* animation = nullptr;  // Null fades to rest.
    bool loop = false;
    float delay = 0;
  };
  struct Track {
    std::vector<Play> plays;  // The current one, then those queued.
    float time = 0;
    bool begun = false;
  };
  struct Notice {
    enum class Kind { Start, Event, Complete } kind;
    TrackEntry entry;
    std::string event;
  };
  struct BoneState {
    BonePose pose, mixedFrom;
    Affine toObject;
    float alpha = 1;
    Slot slot;
  };

  void InitializeOnce();
  Track& TrackAt(int index);
  const Animation* Find(const std::string& name);
  void Start(int track, Play play, float mixSeconds);
  void BeginMix(float seconds);
  void AdvanceTrack(int index, float seconds);
  void RunCurrent(int index, float seconds);
  void Step();
  void Pose();
  template <class Visit>
  void ForEachPicture(Visit visit);

  SkeletonAsset data_;
  SkeletonAsset playing_;  // What the tracks and bones refer to; none until initialised.
  AnimationName animation_;
  std::vector<Track> tracks_;
  std::vector<BoneState> bones_;
  std::vector<Notice> notices_;
  float mixLength_ = 0, mixLeft_ = 0;
  bool posed_ = false;
  bool shown_ = false;
};

}  // namespace engine
