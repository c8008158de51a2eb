/*
 * Builds a SkeletonData from written data. Bones are first read into drafts, because a parent or a
 * pivot may depend on a bone or picture further down; then parents are linked, places worked out,
 * and animations read over the finished bones. Points are handled in the sheet's space and end up
 * as places relative to the parent. Animations become one timeline for each bone and channel they
 * key, with values that already include the bone's rest. Problems are handed to the Reader.
 */
#include "engine/animation/skeleton_reader.h"

#include <fmt/core.h>

#include <algorithm>
#include <optional>

#include "engine/core/strings.h"
#include "engine/scene/reader.h"

namespace engine {
namespace {

using Channel = BonePose::Channel;

constexpr std::string_view kNoPicture = "none";

// Words with a meaning of their own inside an animation, where every other key is taken as a
// bone's name. ReadBone therefore refuses them as names.
bool IsAnimationField(std::string_view key) {
  return key == "length" || key == "ease" || key == "events" || key == "like" || key == "after" ||
         key == "reverse";
}

// The channels that one written word stands for; empty for an unknown word.
std::vector<Channel> ChannelsOf(std::string_view word) {
  if (word == "x") return {BonePose::X};
  if (word == "y") return {BonePose::Y};
  if (word == "rotate") return {BonePose::Rotate};
  if (word == "scale") return {BonePose::ScaleX, BonePose::ScaleY};
  if (word == "scaleX") return {BonePose::ScaleX};
  if (word == "scaleY") return {BonePose::ScaleY};
  if (word == "alpha") return {BonePose::Alpha};
  if (word == "color") return {BonePose::Red, BonePose::Green, BonePose::Blue};
  if (word == "picture") return {BonePose::Picture};
  return {};
}

// The "0.4" of the key "0.4 back".
std::optional<float> TimeOf(const Data& entry) {
  const std::optional<float> time = ParseFloat(Split(entry.key, ' ').front());
  return time && *time >= 0 ? time : std::nullopt;
}

void Stretch(Animation& animation, float length) {
  // From length 2 to 3 a key at 1 moves to 1.5. A length of 0, as FreezeAtEnd leaves it, makes the
  // factor 0, which keeps its keys at 0.
  const float factor = animation.length > 0 ? length / animation.length : 0;
  for (Timeline& timeline : animation.timelines) {
    for (Timeline::Key& key : timeline.keys) key.time *= factor;
  }
  for (Animation::Event& event : animation.events) {
    event.time = std::min(event.time * factor, length);
  }
  animation.length = length;
}

void Reverse(Animation& animation) {
  animation.events.clear();
  for (Timeline& timeline : animation.timelines) {
    std::vector<Timeline::Key>& keys = timeline.keys;
    std::reverse(keys.begin(), keys.end());
    // An ease belongs to the way between two keys, which now ends at the other one.
    for (size_t i = keys.size(); i-- > 0;) {
      keys[i].time = animation.length - keys[i].time;
      if (i == 0) break;
      // The loop runs from the back so that keys[i - 1] still holds its own ease here. With length
      // 3, keys at 0, 1 (in) and 3 (out) become 0, 2 (out, mirrored) and 3 (in, mirrored). The
      // first key's ease is left as it was, since At does not read it.
      keys[i].ease = keys[i - 1].ease;
      keys[i].mirrored = !keys[i - 1].mirrored;
    }
  }
}

void FreezeAtEnd(Animation& animation) {
  for (Timeline& timeline : animation.timelines) {
    // Needs at least one key, which ReadKeys ensures by dropping empty timelines. The new key sits
    // at time 0, so the value holds for whatever length follows.
    timeline.keys = {{.value = timeline.keys.back().value}};
  }
  animation.events.clear();
  animation.length = 0;
}

// The time of the last key or event written with one; else 1 if there is a list to spread.
float ImpliedLength(const Data& animation) {
  float last = 0;
  bool hasList = false;
  const auto visit = [&](const Data& keys) {
    hasList |= keys.IsList();
    if (!keys.IsMap()) return;
    for (const Data& key : keys.items) last = std::max(last, TimeOf(key).value_or(0));
  };
  for (const Data& entry : animation.items) {
    if (entry.key == "events") visit(entry);
    if (IsAnimationField(entry.key)) continue;
    for (const Data& channel : entry.items) visit(channel);
  }
  return last == 0 && hasList ? 1 : last;
}

// Good for one skeleton, as Read moves the result out at the end. drafts_ runs parallel to
// skeleton_.bones, so both must grow together.
class SkeletonReader {
 public:
  explicit SkeletonReader(Reader& reader) : reader_(reader) {}

  SkeletonData Read(const Data& data) {
    // The root is there whatever the data holds, since Skeleton::Pose reads bone 0 and every other
    // bone hangs below it. Its one empty attachment gives picture index 0 something to point at.
    skeleton_.bones.push_back({.name = "all", .place = {}, .rest = {}, .attachments = {}});
    skeleton_.bones[0].attachments.push_back({std::string(kNoPicture), {}, {}});
    drafts_.emplace_back();
    skeleton_.parentsFirst = {0};
    if (!reader_.Expect(data, Data::Kind::Map)) return skeleton_;

    // A first pass for sheet and mix, wherever they are written, because Attach needs sheet_ to
    // build picture paths.
    for (const Data& entry : data.items) {
      if (entry.IsNull()) continue;
      if (entry.key == "sheet") {
        reader_.Read(entry, sheet_);
      } else if (entry.key == "mix") {
        reader_.Read(entry, skeleton_.mix);
      } else if (entry.key != "origin" && entry.key != "bones" && entry.key != "animations") {
        Fail(entry, "骨骼没有字段“{}”", entry.key);
      }
    }
    if (const Data* bones = data.Find("bones"); bones && !bones->IsNull()) {
      Reader::ForEachItem(*bones, [this](const Data& item) { ReadBone(item); });
    }
    // Fills parentsFirst, the order PlaceBones walks. Animations come last, as their keys build on
    // rest values and pivots.
    LinkParents();
    PlaceBones(data.Find("origin"));
    const Data* animations = data.Find("animations");
    if (animations && reader_.Expect(*animations, Data::Kind::Map)) {
      for (const Data& entry : animations->items) ReadAnimation(entry);
    }
    return std::move(skeleton_);
  }

 private:
  // What was written of a bone, until all of them are known. Points are in the sheet, in units.
  struct Draft {
    const Data* parent = nullptr;
    const Data* writtenPivot = nullptr;
    const Data* writtenPlace = nullptr;
    Vec2 pivot;    // Where it was drawn.
    Vec2 restsAt;  // Where `at`, its own or a parent's, has moved it.
  };

  template <class... Args>
  void Fail(const Data& data, fmt::format_string<Args...> format, Args&&... args) {
    reader_.Fail(data, fmt::format(format, std::forward<Args>(args)...));
  }

  void ReadBone(const Data& item) {
    if (!item.IsScalar() && (!item.IsMap() || item.items.size() != 1)) {
      return Fail(item, "骨头应写作 NAME、NAME: PARENT 或 NAME: {{ ... }}");
    }
    Bone bone;
    Draft draft;
    bone.name = item.IsScalar() ? item.text : item.items[0].key;
    if (skeleton_.FindBone(bone.name) >= 0 || IsAnimationField(bone.name)) {
      return Fail(item, "名称“{}”已被占用", bone.name);
    }
    const Data* details = item.IsMap() ? &item.items[0] : nullptr;
    if (details && details->IsScalar()) draft.parent = details;
    const Data* picture = details ? details->Find("picture") : nullptr;
    // Without a picture of its own the bone takes the one that shares its name. It has to be
    // attachment 0: the rest pose's Picture starts at 0, and PlaceBones takes the pivot from that
    // attachment.
    Attach(bone, picture && !picture->IsNull() ? *picture : Data::Scalar(bone.name, item.where));
    if (details && details->IsList()) Fail(*details, "应为父骨头的名称或 {{ ... }}");
    if (details && details->IsMap()) {
      for (const Data& field : details->items) ReadBoneField(field, bone, draft);
    }
    skeleton_.bones.push_back(std::move(bone));
    drafts_.push_back(draft);
  }

  void ReadBoneField(const Data& field, Bone& bone, Draft& draft) {
    if (field.IsNull() || field.key == "picture") return;
    if (field.key == "parent") {
      // Only noted for now, like the pivot and place below: the other bones and the sheet's origin
      // may not be known yet.
      draft.parent = &field;
    } else if (field.key == "pivot") {
      draft.writtenPivot = &field;
    } else if (field.key == "at") {
      draft.writtenPlace = &field;
    } else if (const auto channels = ChannelsOf(field.key); !channels.empty()) {
      const BonePose value = ReadValue(field, channels, bone);
      for (const Channel channel : channels) bone.rest.values[channel] = value.values[channel];
    } else {
      Fail(field, "骨头没有字段“{}”", field.key);
    }
  }

  // A name with a slash is a path outside the sheet, so its picture gives no pivot or offset in
  // the sheet's space.
  static bool IsOfSheet(const Bone::Attachment& attachment) {
    return attachment.picture && attachment.name.find('/') == std::string::npos;
  }

  // The index of the named picture among the bone's attachments, added if it is new.
  int Attach(Bone& bone, const Data& name) {
    // The index is what the Picture channel stores, so attachments may be added but not moved or
    // removed. A name that brings no picture is added too, which keeps the index valid.
    for (size_t i = 0; i < bone.attachments.size(); ++i) {
      if (bone.attachments[i].name == name.text) return static_cast<int>(i);
    }
    Bone::Attachment attachment{name.text, {}, {}};
    if (name.text != kNoPicture && reader_.Expect(name, Data::Kind::Scalar)) {
      const bool ofSheet = name.text.find('/') == std::string::npos;
      const std::string path = ofSheet ? sheet_ + "/" + name.text : name.text;
      attachment.picture.ReadName(reader_, Data::Scalar(path, name.where));
      attachment.where = name.where;
      if (IsOfSheet(attachment)) sheetPicture_ = attachment.picture;
    }
    bone.attachments.push_back(std::move(attachment));
    return static_cast<int>(bone.attachments.size()) - 1;
  }

  void LinkParents() {
    std::vector<Bone>& bones = skeleton_.bones;
    for (size_t i = 1; i < bones.size(); ++i) {
      const Data* name = drafts_[i].parent;
      int parent = name ? FindBone(*name, name->text) : 0;
      // Climbs from the chosen parent; bones not linked yet have parent -1 and end the climb. If
      // a, written first, hangs on b and b on a, then a is linked, the climb for b goes through a
      // and meets b, and b goes to the root instead. The links made so far hold no loop, so the
      // climb ends.
      for (int above = parent; above > 0; above = bones[above].parent) {
        if (above != static_cast<int>(i)) continue;
        Fail(*name, "骨头“{}”会挂在它自己身上", bones[i].name);
        parent = 0;
        break;
      }
      bones[i].parent = std::max(parent, 0);
    }
    std::vector<int>& order = skeleton_.parentsFirst;
    // Grows order while walking it, by index, so each bone comes after its parent. Every bone
    // leads up to the root and is added once; a loop left among the parents would keep its bones
    // out of the order and so unposed.
    for (size_t done = 0; done < order.size(); ++done) {
      for (size_t i = 1; i < bones.size(); ++i) {
        if (bones[i].parent == order[done]) order.push_back(static_cast<int>(i));
      }
    }
  }

  int FindBone(const Data& where, const std::string& name) {
    const int index = skeleton_.FindBone(name);
    if (index < 0) Fail(where, "没有骨头“{}”", name);
    return index;
  }

  // From SVG pixels to units from the sheet's origin.
  Vec2 ReadPoint(const Data& data) {
    Vec2 pixels;
    reader_.Read(data, pixels);
    if (sheetPicture_) pixels -= sheetPicture_.SheetOrigin();
    // SVG's y grows downwards, so it is turned over. With the sheet's origin at (10, 10), pixel
    // (30, 50) gives (20, -40) / kPixelsPerUnit.
    return Vec2{pixels.x, -pixels.y} / kPixelsPerUnit;
  }

  void PlaceBones(const Data* origin) {
    if (origin && origin->IsList()) drafts_[0].pivot = drafts_[0].restsAt = ReadPoint(*origin);
    for (const int index : skeleton_.parentsFirst) {
      if (index == 0) continue;
      const Bone::Attachment& first = skeleton_.bones[index].attachments[0];
      const Draft& parent = drafts_[skeleton_.bones[index].parent];
      Draft& draft = drafts_[index];
      draft.pivot = IsOfSheet(first) ? first.picture.Place() : parent.pivot;
      if (draft.writtenPivot) draft.pivot = ReadPoint(*draft.writtenPivot);
      // Without `at` a bone goes along with its parent: a pivot of (2, 3) under a parent moved
      // from (0, 0) to (1, 0) rests at (3, 3).
      draft.restsAt = draft.writtenPlace ? ReadPoint(*draft.writtenPlace)
                                         : draft.pivot + parent.restsAt - parent.pivot;
    }
    // An origin that names a bone can be settled only now that the bones have their resting
    // points. It moves the root's alone, so just the places of the root's direct children shift.
    if (origin && origin->IsScalar()) {
      drafts_[0].restsAt = drafts_[std::max(FindBone(*origin, origin->text), 0)].restsAt;
    }
    for (size_t i = 1; i < drafts_.size(); ++i) {
      Bone& bone = skeleton_.bones[i];
      bone.place = drafts_[i].restsAt - drafts_[bone.parent].restsAt;
      PlaceAttachments(static_cast<int>(i));
    }
  }

  void PlaceAttachments(int bone) {
    for (Bone::Attachment& attachment : skeleton_.bones[bone].attachments) {
      if (!IsOfSheet(attachment)) continue;
      // Measured from the pivot where the bone was drawn, not from restsAt, as the picture moves
      // along with the bone.
      attachment.offset = attachment.picture.Place() - drafts_[bone].pivot;
    }
  }

  // A pose in which the given channels hold the written value.
  BonePose ReadValue(const Data& data, const std::vector<Channel>& channels, Bone& bone) {
    BonePose pose;
    if (channels[0] == BonePose::Picture) {
      pose.values[BonePose::Picture] = static_cast<float>(Attach(bone, data));
    } else if (channels[0] == BonePose::Red) {
      Color color;
      reader_.Read(data, color);
      pose.values[BonePose::Red] = color.r;
      pose.values[BonePose::Green] = color.g;
      pose.values[BonePose::Blue] = color.b;
    } else {
      float number = pose.values[channels[0]];
      reader_.Read(data, number);
      // Offsets are written in pixels, as points are, but y keeps its sign here, unlike in
      // ReadPoint.
      if (channels[0] == BonePose::X || channels[0] == BonePose::Y) number /= kPixelsPerUnit;
      for (const Channel channel : channels) pose.values[channel] = number;
    }
    return pose;
  }

  void ReadAnimation(const Data& data) {
    if (!data.IsNull() && !reader_.Expect(data, Data::Kind::Map)) return;
    Animation animation = StartingPoint(data);
    animation.name = data.key;
    // The length is settled before any channel is read, because lists spread over it and ReadTime
    // checks against it. A written one stretches what was copied; without one a copied length
    // stays, and only 0 is worked out from the keys.
    if (const Data* written = data.Find("length")) {
      float length = 0;
      reader_.Read(*written, length);
      if (length < 0) Fail(*written, "长度不能为负");
      Stretch(animation, std::max(length, 0.f));
    } else if (animation.length == 0) {
      animation.length = ImpliedLength(data);
    }
    const Ease ease = ReadEase(data, Ease::smooth);
    for (const Data& entry : data.items) {
      if (entry.key == "events") ReadEvents(entry, animation);
      if (!IsAnimationField(entry.key)) ReadChannels(entry, ease, animation);
    }
    skeleton_.animations.push_back(std::move(animation));
  }

  Animation StartingPoint(const Data& data) {
    // The first of these words that names an earlier animation wins. What is changed is a copy, so
    // the earlier one stays as it was.
    for (const Data& entry : data.items) {
      if (entry.key != "like" && entry.key != "after" && entry.key != "reverse") continue;
      const Animation* earlier = skeleton_.FindAnimation(entry.text);
      if (!earlier) {
        Fail(entry, "此前没有动画“{}”", entry.text);
        continue;
      }
      Animation animation = *earlier;
      if (entry.key == "after") FreezeAtEnd(animation);
      if (entry.key == "reverse") Reverse(animation);
      return animation;
    }
    return {};
  }

  Ease ReadEase(const Data& map, Ease ease) {
    if (const Data* written = map.Find("ease")) reader_.Read(*written, ease);
    return ease;
  }

  std::optional<float> ReadTime(const Data& entry, float earliest, float length) {
    const std::optional<float> time = TimeOf(entry);
    // Equal times pass, so two keys may share one and make a jump.
    if (time && *time >= earliest && *time <= length) return time;
    Fail(entry, "应为 {} 到 {} 之间的时间，而不是“{}”", earliest, length, entry.key);
    return std::nullopt;
  }

  void ReadEvents(const Data& data, Animation& animation) {
    if (!reader_.Expect(data, Data::Kind::Map)) return;
    animation.events.clear();
    float earliest = 0;
    for (const Data& entry : data.items) {
      const std::optional<float> time = ReadTime(entry, earliest, animation.length);
      if (!time) continue;
      earliest = *time;
      std::vector<std::string> names;
      reader_.Read(entry, names);
      for (std::string& name : names) animation.events.push_back({*time, std::move(name)});
    }
  }

  void ReadChannels(const Data& data, Ease animationEase, Animation& animation) {
    const int bone = FindBone(data, data.key);
    if (bone < 0 || !reader_.Expect(data, Data::Kind::Map)) return;
    const Ease ease = ReadEase(data, animationEase);
    for (const Data& keys : data.items) {
      if (keys.key != "ease") ReadKeys(keys, bone, ease, animation);
    }
    // ReadKeys may have attached new pictures, after PlaceBones had set the offsets.
    PlaceAttachments(bone);
  }

  void ReadKeys(const Data& data, int boneIndex, Ease ease, Animation& animation) {
    const std::vector<Channel> channels = ChannelsOf(data.key);
    if (channels.empty()) return Fail(data, "没有通道“{}”", data.key);
    Bone& bone = skeleton_.bones[boneIndex];
    const bool isPicture = channels[0] == BonePose::Picture;

    std::vector<Timeline> timelines;
    for (const Channel channel : channels) timelines.push_back({boneIndex, channel, {}});
    const auto addKey = [&](float time, Ease keyEase, const Data& written) {
      const BonePose pose = ReadValue(written, channels, bone);
      for (Timeline& timeline : timelines) {
        const float value = OverRest(timeline.channel, pose, bone.rest);
        // Pictures ignore the written ease, since a value between two indexes could name a picture
        // that neither key asked for.
        timeline.keys.push_back({time, value, isPicture ? Ease::step : keyEase});
      }
    };

    if (data.IsList()) {
      // Pictures share the length equally; other values span it from end to end.
      const size_t count = data.items.size();
      // With length 2, four pictures start at 0, 0.5, 1 and 1.5, while three numbers stand at 0, 1
      // and 2. The 1 avoids dividing by 0 for a single number.
      const auto ways = static_cast<float>(std::max<size_t>(isPicture ? count : count - 1, 1));
      for (size_t i = 0; i < count; ++i) {
        addKey(animation.length * (static_cast<float>(i) / ways), ease, data.items[i]);
      }
    } else if (data.IsMap()) {
      float earliest = 0;
      for (const Data& entry : data.items) {
        const std::optional<float> time = ReadTime(entry, earliest, animation.length);
        if (!time) continue;
        earliest = *time;
        Ease keyEase = ease;
        // In "0.4 back" the word after the blank is this key's ease, ahead of the bone's and the
        // animation's.
        if (const size_t blank = entry.key.find(' '); blank != std::string::npos) {
          reader_.Read(Data::Scalar(entry.key.substr(blank + 1), entry.where), keyEase);
        }
        addKey(*time, keyEase, entry);
      }
    } else {
      addKey(0, ease, data);
    }

    for (Timeline& timeline : timelines) {
      // Takes the place of a copied timeline for the same channel. An empty list leaves no keys,
      // so the channel goes back to rest.
      std::erase_if(animation.timelines, [&](const Timeline& old) {
        return old.bone == timeline.bone && old.channel == timeline.channel;
      });
      if (!timeline.keys.empty()) animation.timelines.push_back(std::move(timeline));
    }
  }

  // Keys move, turn and scale a bone from its rest values, and replace the others.
  static float OverRest(Channel channel, const BonePose& keyed, const BonePose& rest) {
    // Depends on the order of Channel. Rotate 10 over a rest of 30 gives 40, scale 0.5 over 2
    // gives 1, and alpha 0.5 stays 0.5. Skeleton::Pose can then write the values as they are.
    if (channel <= BonePose::Rotate) return rest.values[channel] + keyed.values[channel];
    if (channel <= BonePose::ScaleY) return rest.values[channel] * keyed.values[channel];
    return keyed.values[channel];
  }

  Reader& reader_;
  SkeletonData skeleton_;
  std::vector<Draft> drafts_;  // One for each bone.
  std::string sheet_;
  Picture sheetPicture_;  // Any sprite of the sheet, which knows the sheet's origin.
};

}  // namespace

SkeletonData ReadSkeleton(Reader& reader, const Data& data) {
  return SkeletonReader(reader).Read(data);
}

}  // namespace engine
