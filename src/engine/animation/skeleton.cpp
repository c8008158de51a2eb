/*
 * Plays animations on numbered tracks and turns them into bone transforms and pictures. Once a
 * frame Step moves the tracks on, then reports the starts, events and completions that were
 * passed. The bones are worked out apart from that, by Pose, when drawing, bounds or a bone query
 * asks for them; posed_ says the result still holds, so code that changes what the bones should
 * show has to clear it. A single fade, from mixedFrom to the sampled pose, is shared by all
 * tracks.
 */
#include "engine/animation/skeleton.h"

#include <algorithm>

#include "engine/core/scratch.h"
#include "engine/render/draw_list.h"

namespace engine {
namespace {

constexpr int kMaxTracks = 16;

float TimeWithin(const Animation& animation, bool loop, float time) {
  return loop && animation.length > 0 ? Repeat(time, animation.length) : time;
}

// Pictures switch at once, and a bone turns the short way round.
void Mix(const BonePose& from, BonePose& to, float amount) {
  // Relies on Picture being the last channel. At amount 0 the result is from, at 1 it is to.
  // Turning from 350 to 10 gives way = 340, wrapped to -20, so the bone passes through 0 and not
  // round the other side.
  for (int channel = 0; channel < BonePose::Picture; ++channel) {
    float way = from.values[channel] - to.values[channel];
    if (channel == BonePose::Rotate) way = Repeat(way + 180, 360) - 180;
    to.values[channel] += way * (1 - amount);
  }
}

}  // namespace

void Skeleton::Describe(Type<Skeleton>& type) {
  type.Extends<Renderer>()
      .Field("data", &Skeleton::data_)
      .Field("animation", &Skeleton::animation_)
      .Field("loop", &Skeleton::loop)
      .Field("timeScale", &Skeleton::timeScale)
      .Method("SetAnimation", &Skeleton::SetAnimation)
      .Method("AddAnimation", &Skeleton::AddAnimation);
}

void Skeleton::Initialize() {
  // Plays hold pointers into playing_'s animations, so the tracks are dropped whenever it changes.
  // Setting it first also keeps the InitializeOnce reached through SetAnimation below from
  // starting over.
  playing_ = data_;
  tracks_.clear();
  notices_.clear();
  bones_.clear();
  mixLeft_ = 0;
  posed_ = shown_ = false;
  if (!playing_) return;
  for (const Bone& bone : playing_->bones) bones_.emplace_back().pose = bone.rest;
  if (!animation_.empty()) SetAnimation(0, animation_, loop);
}

// Other components may use the skeleton before it is created, or while it is inactive.
void Skeleton::InitializeOnce() {
  if (!playing_ && data_) Initialize();
}

std::optional<std::string> Skeleton::CurrentAnimation(int track) {
  const std::vector<Play>& plays = TrackAt(track).plays;
  if (plays.empty() || !plays[0].animation) return std::nullopt;
  return plays[0].animation->name;
}

bool Skeleton::IsPlaying(std::string_view name) const {
  return std::ranges::any_of(tracks_, [&](const Track& track) {
    return !track.plays.empty() && track.plays[0].animation &&
           track.plays[0].animation->name == name;
  });
}

void Skeleton::SetAnimationName(const std::string& name) {
  InitializeOnce();
  if (name == animation_) return;
  animation_ = name;
  if (name.empty()) return ClearTrack(0);
  SetAnimation(0, name, loop);
}

Skeleton::Track& Skeleton::TrackAt(int index) {
  if (index < 0 || index >= kMaxTracks) throw Error(fmt::format("没有轨道 {}", index));
  // Comes before the resize, because Initialize clears tracks_. The reference given back holds
  // until tracks_ next grows or is cleared.
  InitializeOnce();
  if (index >= std::ssize(tracks_)) tracks_.resize(index + 1);
  return tracks_[index];
}

const Animation* Skeleton::Find(const std::string& name) {
  InitializeOnce();
  const Animation* animation = playing_ ? playing_->FindAnimation(name) : nullptr;
  if (!animation) Log::Error("{} 的骨骼动画中没有“{}”", Owner().Path(), name);
  return animation;
}

void Skeleton::SetAnimation(int track, const std::string& name, bool looped) {
  if (const Animation* animation = Find(name)) Start(track, {animation, looped}, playing_->mix);
}

void Skeleton::AddAnimation(int track, const std::string& name, bool looped, float delay) {
  if (TrackAt(track).plays.empty()) return SetAnimation(track, name, looped);
  if (const Animation* animation = Find(name)) {
    tracks_[track].plays.push_back({animation, looped, delay});
  }
}

void Skeleton::SetEmptyAnimation(int track, float mixSeconds) { Start(track, {}, mixSeconds); }

void Skeleton::Start(int track, Play play, float mixSeconds) {
  // Checks the index and makes room before the fade begins. BeginMix has to run while the old play
  // is in place, as it captures the pose that play gives; the assignment then drops the queue and
  // sets the time back to 0.
  TrackAt(track);
  BeginMix(mixSeconds);
  tracks_[track] = {.plays = {play}};
}

// There is nothing to fade from until a frame has shown the skeleton.
void Skeleton::BeginMix(float seconds) {
  if (seconds > 0 && shown_) {
    // Captures the pose as it looks now, including a fade still under way, so an interrupted fade
    // goes on from where it was.
    Pose();
    for (BoneState& bone : bones_) bone.mixedFrom = bone.pose;
  }
  mixLength_ = mixLeft_ = shown_ ? seconds : 0;
  posed_ = false;
}

void Skeleton::ClearTrack(int track) {
  // Brings the pose up to date while the track still counts; if no other track plays, later calls
  // of Pose leave these values standing.
  Pose();
  TrackAt(track) = {};
  posed_ = false;
}

void Skeleton::ClearTracks() {
  Pose();
  tracks_.clear();
}

void Skeleton::Advance(float seconds) {
  InitializeOnce();
  seconds *= std::max(timeScale, 0.f);
  // Tested before mixLeft_ shrinks, so that the frame that ends the fade is posed afresh too.
  if (mixLeft_ > 0) posed_ = false;
  mixLeft_ = std::max(mixLeft_ - seconds, 0.f);
  for (int track = 0; track < std::ssize(tracks_); ++track) AdvanceTrack(track, seconds);
}

void Skeleton::AdvanceTrack(int index, float seconds) {
  Track& track = tracks_[index];
  while (track.plays.size() > 1) {
    const Play& current = track.plays[0];
    // When the next play takes over, in the current play's time. Without a delay that is the end
    // of the lap under way: length 2 at time 3 gives (1 + 1) * 2 = 4. A play without an animation
    // then gives way at once.
    float due = track.plays[1].delay;
    if (due <= 0 && current.animation) {
      const float length = current.animation->length;
      due = current.loop && length > 0 ? (std::floor(track.time / length) + 1) * length : length;
    }
    if (track.time + seconds < due) break;
    // The step is split at the handover: at time 0.9 with 0.3 to go and due = 1, the old play runs
    // 0.1 and the next gets 0.2. With a short delay due may already lie behind, hence the 0.
    const float remaining = std::max(due - track.time, 0.f);
    RunCurrent(index, remaining);
    seconds -= remaining;
    BeginMix(playing_->mix);
    track = {.plays = {track.plays.begin() + 1, track.plays.end()}};
  }
  if (track.plays.empty()) return;
  RunCurrent(index, seconds);
  // An empty play has done its work when the fade ends, unless something is queued behind it.
  if (!track.plays[0].animation && mixLeft_ <= 0 && track.plays.size() == 1) ClearTrack(index);
}

// Moves the track's current play on, noting everything it passes.
void Skeleton::RunCurrent(int index, float seconds) {
  Track& track = tracks_[index];
  const Play& play = track.plays[0];
  const bool fresh = !std::exchange(track.begun, true);
  float from = track.time;
  track.time += seconds;
  if (!play.animation) return;

  const Animation& animation = *play.animation;
  const bool laps = play.loop && animation.length > 0;
  if (!fresh && !laps && from >= animation.length) return;
  posed_ = false;
  const auto note = [&](Notice::Kind kind, const std::string& event = {}) {
    notices_.push_back({kind, {animation.name, index, play.loop}, event});
  };
  if (fresh) note(Notice::Kind::Start);

  from = TimeWithin(animation, play.loop, from);
  float to = from + seconds;
  // Events count when from < time <= to, so -1 lets one at 0 through, on the first run and on each
  // new lap. With length 1, going on from 0.8 by 0.4 gives to = 1.2: Complete is noted, then to =
  // 0.2 and from = -1 pick up an event at 0.
  if (fresh) from = -1;
  while (true) {
    for (const Animation::Event& event : animation.events) {
      if (event.time > from && event.time <= to) note(Notice::Kind::Event, event.name);
    }
    if (to < animation.length) break;
    note(Notice::Kind::Complete);
    if (!laps) break;
    from = -1;
    to -= animation.length;
  }
  // A loop keeps its time small, and so exact, unless a queued play is counting on it.
  if (laps && track.plays.size() == 1) track.time = to;
  if (!laps && to >= animation.length) track.time = std::max(track.time, animation.length);
}

void Skeleton::WhenEnabled() {
  Renderer::WhenEnabled();
  ListenWhileEnabled(Frame::On(Phase::Animation), &Skeleton::Step);
}

void Skeleton::Step() {
  if (!ActiveAndEnabled()) return;
  Advance(Time::Delta());
  // Set after Advance, so that a handover in the very first step does not fade from a pose that
  // was not on screen.
  shown_ = true;
  const Scratch<Notice> due(notices_);
  // Emptied before the first callback, so what a callback adds by calling Advance waits for the
  // next Step.
  notices_.clear();
  for (const Notice& notice : due) {
    Guarded([&] {
      switch (notice.kind) {
        case Notice::Kind::Start: return onStart.Raise(notice.entry);
        case Notice::Kind::Event: return onEvent.Raise(notice.entry, notice.event);
        case Notice::Kind::Complete: return onComplete.Raise(notice.entry);
      }
    });
  }
}

// Done on demand, so that what is played at any point of a frame shows in that frame.
void Skeleton::Pose() {
  InitializeOnce();
  if (posed_ || !playing_) return;
  posed_ = true;
  const std::vector<Bone>& bones = playing_->bones;

  if (std::any_of(tracks_.begin(), tracks_.end(), [](auto& t) { return !t.plays.empty(); })) {
    // Tracks write over one another in order, so a higher one wins the channels it keys. Timeline
    // values already include the rest pose and replace it here.
    for (size_t i = 0; i < bones.size(); ++i) bones_[i].pose = bones[i].rest;
    for (const Track& track : tracks_) {
      if (track.plays.empty() || !track.plays[0].animation) continue;
      const Play& play = track.plays[0];
      const float time = TimeWithin(*play.animation, play.loop, track.time);
      for (const Timeline& timeline : play.animation->timelines) {
        bones_[timeline.bone].pose.values[timeline.channel] = timeline.At(time);
      }
    }
    // Appearing and vanishing are cuts, so that a stand-in can take over from one frame to the
    // next.
    const auto shows = [](const BonePose& root) { return root.values[BonePose::Alpha] > 0; };
    if (!shows(bones_[0].mixedFrom) || !shows(bones_[0].pose)) mixLeft_ = 0;
    if (mixLeft_ > 0) {
      // With mixLength_ 0.4 and mixLeft_ 0.1 the amount is 0.75, three quarters of the way to the
      // new pose.
      for (BoneState& bone : bones_) Mix(bone.mixedFrom, bone.pose, 1 - mixLeft_ / mixLength_);
    }
  }

  // A parent may be drawn after its child, so going in the order of bones_ could read a parent's
  // toObject before it is worked out.
  for (const int index : playing_->parentsFirst) {
    BoneState& bone = bones_[index];
    const auto& v = bone.pose.values;
    bone.toObject = Affine::From(bones[index].place + Vec2{v[BonePose::X], v[BonePose::Y]},
                                 v[BonePose::Rotate], {v[BonePose::ScaleX], v[BonePose::ScaleY]});
    bone.alpha = Clamp01(v[BonePose::Alpha]);
    if (const int parent = bones[index].parent; parent >= 0) {
      bone.toObject = bones_[parent].toObject * bone.toObject;
      bone.alpha *= bones_[parent].alpha;
    }
  }
}

// The result points into bones_, which Initialize rebuilds, so it must not be kept across that
// call.
Skeleton::Slot* Skeleton::FindSlot(std::string_view bone) {
  InitializeOnce();
  const int index = playing_ ? playing_->FindBone(bone) : -1;
  return index < 0 ? nullptr : &bones_[index].slot;
}

Affine Skeleton::BoneTransform(std::string_view bone) {
  Pose();
  const int index = playing_ ? playing_->FindBone(bone) : -1;
  if (index < 0) throw Error(fmt::format("{} 没有骨头“{}”", Owner().Path(), bone));
  return bones_[index].toObject;
}

float Skeleton::BoneAlpha(std::string_view bone) {
  Pose();
  const int index = playing_ ? playing_->FindBone(bone) : -1;
  if (index < 0) throw Error(fmt::format("{} 没有骨头“{}”", Owner().Path(), bone));
  return bones_[index].alpha;
}

// Back to front, with each picture's transform to the object and its tint.
template <class Visit>
void Skeleton::ForEachPicture(Visit visit) {
  Pose();
  for (size_t i = 0; i < bones_.size(); ++i) {
    const BoneState& bone = bones_[i];
    const auto& v = bone.pose.values;
    const auto& shown = playing_->bones[i].attachments[static_cast<size_t>(v[BonePose::Picture])];
    const Color tint = Color{v[BonePose::Red], v[BonePose::Green], v[BonePose::Blue], bone.alpha} *
                       bone.slot.color;
    if (!shown.picture || tint.a <= 0) continue;
    Affine toObject = bone.toObject;
    // Moves only the origin, to the picture's pivot; turn and scale stay the bone's.
    toObject.origin = toObject.Point(shown.offset);
    visit(shown.picture, toObject, tint);
  }
}

void Skeleton::Draw(DrawList& list) {
  const Affine& toWorld = Owner().LocalToWorld();
  const Color overall = Tint();
  ForEachPicture([&](const Picture& picture, const Affine& toObject, Color tint) {
    list.Draw(picture, toWorld * toObject, tint * overall);
  });
}

Rect Skeleton::LocalBounds() const {
  std::optional<Rect> bounds;
  // The pose is a cache of the tracks.
  const_cast<Skeleton*>(this)->ForEachPicture(
      [&](const Picture& picture, const Affine& toObject, Color) {
        const Rect box = toObject.Bounds(picture.Bounds());
        bounds = bounds ? bounds->Union(box) : box;
      });
  return bounds.value_or(Rect{});
}

}  // namespace engine
