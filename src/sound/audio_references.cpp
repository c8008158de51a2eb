/*
 * Named references to events, parameters, triggers, states, switches and banks, which act on the
 * engine only when they are valid. Reading one stores its name and derives the ID from it, so the
 * two belong together. `AudioEventPC` adds a second ID for the player variant and chooses between
 * them on each call. Calls go straight to the engine, and `AudioManager` supplies only the global
 * object and the variant names.
 */
#include "sound/audio_references.h"

#include "sound/audio_manager.h"

namespace game::Sonaril {

namespace {
// Looked up on each call and not stored, so references read before `AudioManager::Init()` still
// find the object later.
Ref<Object> Global() { return AudioManager::Instance().GlobalSoundObject; }
}  // namespace

// Unlike `IsValid()`, this also logs a warning with the class name of the empty reference.
bool AudioBaseType::Validate() const {
  if (IsValid()) return true;
  Log::Warning("声音引用为空：{}", ClassName(typeid(*this)));
  return false;
}

void AudioBaseType::ReadName(Reader& reader, const Data& data, SoundKind kind) {
  name = ReadSoundName(reader, data, kind);
  ID = SoundIdOf(name);
}

void AudioBaseGroupType::ReadGroupAndName(Reader& reader, const Data& data, SoundKind kind) {
  const std::string both = ReadSoundName(reader, data, kind);
  // Splits at the first slash: "Music/Calm" gives the group "Music" and the name "Calm". Without a
  // slash `find` returns `npos`, and `npos + 1` wraps to 0, so the group and the name both receive
  // the whole text.
  const size_t slash = both.find('/');
  groupName = both.substr(0, slash);
  name = both.substr(slash + 1);
  groupID = SoundIdOf(groupName);
  ID = SoundIdOf(name);
}

PlayingId AudioEvent::Post(Ref<Object> gameObj) const {
  // A null object means the global one here. `AudioEventPC::Post()` makes no such swap and passes
  // the object on as it is.
  return IsValid() ? Audio::Post(Key(), gameObj ? gameObj : Global()) : 0;
}

// The last parameter is unnamed because a plain event has no player variant; it is accepted and
// ignored. The duration reaches the engine unclamped, and a null object is not replaced by the
// global one.
void AudioEvent::ExecuteAction(Ref<Object> gameObj, EventAction actionOnEventType,
                               int transitionDuration, FadeCurve curveInterpolation, bool) const {
  if (!IsValid()) return;
  Audio::Execute(actionOnEventType, Key(), gameObj, transitionDuration, curveInterpolation);
}

void AudioEvent::Stop(int transitionDuration, FadeCurve curveInterpolation, bool playerCtrl) const {
  Stop(Global(), transitionDuration, curveInterpolation, playerCtrl);
}

void AudioEvent::Stop(Ref<Object> gameObj, int transitionDuration, FadeCurve curveInterpolation,
                      bool playerCtrl) const {
  ExecuteAction(gameObj, EventAction::Stop, transitionDuration, curveInterpolation, playerCtrl);
}

void AudioEventPC::Read(Reader& reader, const Data& data) {
  ReadName(reader, data, SoundKind::Event);
  // An empty name keeps the ID at 0; otherwise the suffix alone would be turned into an ID. The
  // suffix is the constant that `GetEventNameWithSuffix()` uses, so the ID and the name in
  // `Variant()` describe the same event.
  ID_PC = name.empty() ? 0 : SoundIdOf(name + AudioManager::PlayerCtrlSuffix);
}

SoundKey AudioEventPC::Variant(bool playerCtrl) const {
  if (!playerCtrl) return Key();
  // The name comes from the manager's cache and not from a string built here, so the text outlives
  // this call.
  return {ID_PC, AudioManager::Instance().GetEventNameWithSuffix(name)};
}

PlayingId AudioEventPC::Post(bool playerCtrl) const { return Post(Global(), playerCtrl); }

PlayingId AudioEventPC::Post(Ref<Object> gameObj, bool playerCtrl) const {
  // Validity is judged on the reference as a whole, before the variant is chosen.
  return IsValid() ? Audio::Post(Variant(playerCtrl), gameObj) : 0;
}

void AudioEventPC::ExecuteAction(Ref<Object> gameObj, EventAction actionOnEventType,
                                 int transitionDuration, FadeCurve curveInterpolation,
                                 bool playerCtrl) const {
  if (!IsValid()) return;
  Audio::Execute(actionOnEventType, Variant(playerCtrl), gameObj, transitionDuration,
                 curveInterpolation);
}

void AudioEventPC::Stop(int transitionDuration, FadeCurve curveInterpolation,
                        bool playerCtrl) const {
  Stop(Global(), transitionDuration, curveInterpolation, playerCtrl);
}

void AudioEventPC::Stop(Ref<Object> gameObj, int transitionDuration, FadeCurve curveInterpolation,
                        bool playerCtrl) const {
  ExecuteAction(gameObj, EventAction::Stop, transitionDuration, curveInterpolation, playerCtrl);
}

void RTPC::SetValue(float value) const {
  if (IsValid()) Audio::SetParameter(Key(), value);
}

void RTPC::SetValue(float value, Ref<Object> obj) const {
  if (IsValid()) Audio::SetParameter(Key(), value, obj);
}

void Trigger::Post(Ref<Object> obj) const {
  if (IsValid()) Audio::PostTrigger(Key(), obj);
}

void State::SetValue() const {
  // The group goes by its ID alone, while the value goes by its full key.
  if (IsValid()) Audio::SetState(groupID, Key());
}

void Switch::SetValue(Ref<Object> obj) const {
  if (IsValid()) Audio::SetSwitch(groupID, Key(), obj);
}

void Bank::Load() const {
  // Asks for the bank's media to be preloaded along with it, which `LoadAsync()` does not request.
  if (IsValid()) Audio::LoadBank(name, BankMedia::Preload);
}

void Bank::LoadAsync(Callback<SoundResult> callback) const {
  // For an invalid bank the callback is not called, so a caller must not count on an answer.
  if (IsValid()) Audio::LoadBankLater(name, std::move(callback));
}

void Bank::Unload() const {
  if (IsValid()) Audio::UnloadBank(name);
}

}  // namespace game::Sonaril
