// Props as they lie in a room. Whether one is there follows from the player's state.
#pragma once

#include <string>
#include <vector>

#include "shell/base/base_object.h"
#include "shell/zub.h"

namespace engine {
class Sprite;
}

namespace game {

// Something that tells when it is shown or hidden.
class HideableObject : public BaseObject {
 public:
  static void Describe(Type<HideableObject>& type);

  void HideSelf() { Show(false); }
  void ShowSelf() { Show(true); }
  void OnActiveChangeHandle() { activeChangeHandle.Raise(); }
  bool IsShow() const { return Owner().ActiveSelf(); }

  CallbackList<> activeChangeHandle;

 private:
  void Show(bool show);
};

class Prop : public HideableObject {
 public:
  static void Describe(Type<Prop>& type);

  using PropType = game::PropType;

  // Does nothing when the player holds it already.
  void PickProp();
  void AddProp() { PickProp(); }
  void EnablePick() { SetPickEnable(true); }
  void DisablePick() { SetPickEnable(false); }
  bool PickEnable() const { return pickEnable; }
  void SetPickEnable(bool enable);

  // These three only annotate scene data.
  Ref<Object> prop;
  Ref<Sprite> spRender;
  std::string topLayer;

  Ref<Object> clickArea;   // Active while the prop can be picked.
  Ref<Object> propAnchor;  // Where its icon starts to fly; none is the prop itself.
  PropType propType = PropType::sceneProp;
  PropId propId{};
  GameId gameId{};  // The flag of its use, without which it would come back.
  HandlerList collectHandles;

 protected:
  void OnCreate() override;

 private:
  bool pickEnable = true;
};

// Hides its object as the room loads, when any listed prop is held or any listed flag is set.
class PropHideControl : public HideableObject {
 public:
  static void Describe(Type<PropHideControl>& type);

  std::vector<PropId> propIds;
  std::vector<GameId> gameIds;

 protected:
  void OnCreate() override;
};

}  // namespace game
