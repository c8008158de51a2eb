// The records by which scene data names things in the sound banks. Each is written as its name
// (`Door_Open`), or as `Group/Value`. An empty one does nothing.
#pragma once

#include <string>

#include "engine/audio/audio.h"
#include "engine/audio/sound_check.h"
#include "game.h"

namespace game::Sonaril {

// Whether an entry of a component applies when that is enabled or when it is disabled.
ENGINE_ENUM(TriggerState, Enable, Disable);

class AudioBaseType {
 public:
  virtual ~AudioBaseType() = default;

  virtual bool IsValid() const { return ID != 0; }
  // `IsValid`, with a warning when it is not.
  bool Validate() const;
  void Verify(SoundResult) const {}
  SoundId GetID() const { return ID; }
  const std::string& GetName() const { return name; }

  SoundId ID = 0;
  std::string name;

 protected:
  void ReadName(Reader& reader, const Data& data, SoundKind kind);
  SoundKey Key() const { return {ID, name}; }
};

class AudioBaseGroupType : public AudioBaseType {
 public:
  bool IsValid() const override { return ID != 0 && groupID != 0; }
  SoundId GetGroupID() const { return groupID; }
  const std::string& GetGroupName() const { return groupName; }

  SoundId groupID = 0;
  std::string groupName;

 protected:
  void ReadGroupAndName(Reader& reader, const Data& data, SoundKind kind);
};

// Fades are milliseconds.
class AudioEvent : public AudioBaseType {
 public:
  void Read(Reader& reader, const Data& data) { ReadName(reader, data, SoundKind::Event); }

  // None stands for the global sound object.
  PlayingId Post(Ref<Object> gameObj = nullptr) const;
  void ExecuteAction(Ref<Object> gameObj, EventAction actionOnEventType, int transitionDuration,
                     FadeCurve curveInterpolation, bool playerCtrl = false) const;
  void Stop(int transitionDuration = 0, FadeCurve curveInterpolation = FadeCurve::Linear,
            bool playerCtrl = false) const;
  void Stop(Ref<Object> gameObj, int transitionDuration, FadeCurve curveInterpolation,
            bool playerCtrl = false) const;
  void VerifyPlayingID(PlayingId) const {}
};

// An event with a variant, its name plus "_PC", for emitters under player control.
class AudioEventPC : public AudioBaseType {
 public:
  void Read(Reader& reader, const Data& data);

  PlayingId Post(bool playerCtrl) const;
  PlayingId Post(Ref<Object> gameObj, bool playerCtrl) const;
  void ExecuteAction(Ref<Object> gameObj, EventAction actionOnEventType, int transitionDuration,
                     FadeCurve curveInterpolation, bool playerCtrl) const;
  void Stop(int transitionDuration, FadeCurve curveInterpolation, bool playerCtrl) const;
  void Stop(Ref<Object> gameObj, int transitionDuration, FadeCurve curveInterpolation,
            bool playerCtrl) const;
  void VerifyPlayingID(PlayingId) const {}

  SoundId ID_PC = 0;

 private:
  SoundKey Variant(bool playerCtrl) const;
};

// A game parameter.
class RTPC : public AudioBaseType {
 public:
  void Read(Reader& reader, const Data& data) { ReadName(reader, data, SoundKind::Parameter); }
  void SetValue(float value) const;
  void SetValue(float value, Ref<Object> obj) const;
};

class Trigger : public AudioBaseType {
 public:
  void Read(Reader& reader, const Data& data) { ReadName(reader, data, SoundKind::Trigger); }
  void Post(Ref<Object> obj) const;
};

class State : public AudioBaseGroupType {
 public:
  void Read(Reader& reader, const Data& data) { ReadGroupAndName(reader, data, SoundKind::State); }
  void SetValue() const;
};

class Switch : public AudioBaseGroupType {
 public:
  void Read(Reader& reader, const Data& data) { ReadGroupAndName(reader, data, SoundKind::Switch); }
  void SetValue(Ref<Object> obj) const;
};

class AuxBus : public AudioBaseType {
 public:
  void Read(Reader& reader, const Data& data) { ReadName(reader, data, SoundKind::AuxBus); }
};

class Bank : public AudioBaseType {
 public:
  void Read(Reader& reader, const Data& data) { ReadName(reader, data, SoundKind::Bank); }
  bool IsValid() const override { return !name.empty() || ID != 0; }
  void Load() const;
  void LoadAsync(Callback<SoundResult> callback) const;
  void Unload() const;
};

}  // namespace game::Sonaril
