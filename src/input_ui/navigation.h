// The one hover cursor that keyboard and pad move, and the items that it rests on.
#pragma once

#include <vector>

#include "engine/input/input.h"
#include "shell/base/base_object.h"

namespace engine {
class Button;
class EventTrigger;
class TweenScale;
}  // namespace engine

namespace game {

ENGINE_ENUM(ZubDirection, none, left, right, up, down);

class ZubNavigationItem : public BaseObject {
 public:
  // Where it may search when it has no link. No search finds an `Explicit` item.
  ENGINE_MEMBER_ENUM(Constraint, None, Vertical, Horizontal, Explicit);

  static void Describe(Type<ZubNavigationItem>& type);
  static bool IsActive(Ref<ZubNavigationItem> item) { return item && item->ActiveAndEnabled(); }
  // The enabled items of a group, in the order they were enabled.
  static std::vector<Ref<ZubNavigationItem>> GetList(int group);
  static Vec3 GetCenter(const Object& object) { return object.Position(); }

  Ref<ZubNavigationItem> GetLeft() const { return Neighbour(ZubDirection::left); }
  Ref<ZubNavigationItem> GetRight() const { return Neighbour(ZubDirection::right); }
  Ref<ZubNavigationItem> GetUp() const { return Neighbour(ZubDirection::up); }
  Ref<ZubNavigationItem> GetDown() const { return Neighbour(ZubDirection::down); }
  bool CanMoveLeft() const { return IsActive(GetLeft()); }
  bool CanMoveRight() const { return IsActive(GetRight()); }
  bool CanMoveUp() const { return IsActive(GetUp()); }
  bool CanMoveDown() const { return IsActive(GetDown()); }
  void Move(ZubDirection dir);
  void MoveLeft() { Move(ZubDirection::left); }
  void MoveRight() { Move(ZubDirection::right); }
  void MoveUp() { Move(ZubDirection::up); }
  void MoveDown() { Move(ZubDirection::down); }

  // The nearest item of the group within 45 degrees of a direction of its own frame; `x` and `y`
  // weigh the distance along the two axes.
  Ref<ZubNavigationItem> Get(Vec2 myDir, float x, float y) const;
  using Component::Get;

  void Hover();
  bool IsHover() const;
  void HoverStateChanged() { OnNavigationChanged.Raise(); }

  Constraint constraint = Constraint::Explicit;
  int group = 0;
  Ref<ZubNavigationItem> left, right, up, down;
  // When it gains or loses the hover, other than by being disabled.
  CallbackList<> OnNavigationChanged;

 protected:
  void OnActivateHandle() override;
  void OnDeactivateHandle() override;

 private:
  Ref<ZubNavigationItem> Neighbour(ZubDirection dir) const;

  static inline PerRun<std::vector<Ref<ZubNavigationItem>>> list;
};

class ZubNavigationControl {
 public:
  static inline PerRun<CallbackList<>> OnNavigationChanged;

  static Ref<ZubNavigationItem> CurrentHoverItem() { return currentHoverItem(); }
  static bool IsHover(Ref<ZubNavigationItem> item) { return item && item == currentHoverItem(); }
  template <class T>
  static Ref<T> GetHoverItem() {
    return currentHoverItem() ? currentHoverItem()->Get<T>() : nullptr;
  }

  // None is ignored.
  static void SetHover(Ref<ZubNavigationItem> item);
  static void CleanHover();
  static void ExitItem(Ref<ZubNavigationItem> item);
  static void HoverItemChanged(Ref<ZubNavigationItem> item);
  static void NotifityNavigationChanged() { OnNavigationChanged().Raise(); }

  // Without a neighbour that way the hover stays.
  static void Move(ZubDirection dir);
  // The first flag that is set counts.
  static void Move(bool left, bool right, bool up, bool down);
  static void MoveLeft() { Move(ZubDirection::left); }
  static void MoveRight() { Move(ZubDirection::right); }
  static void MoveUp() { Move(ZubDirection::up); }
  static void MoveDown() { Move(ZubDirection::down); }

 private:
  static inline PerRun<Ref<ZubNavigationItem>> currentHoverItem;
};

// An item on a widget: it shows the hover, and confirm presses it.
class ZubUINavigationItemExt : public ZubNavigationItem {
 public:
  ENGINE_MEMBER_ENUM(HoverChangedMode, None, Default_UI, Scale_Object, ZubNavCustomInput);

  static void Describe(Type<ZubUINavigationItemExt>& type);
  // Whether one of them is an enabled collider.
  static bool IsComponentsEnable(const std::vector<Ref<Component>>& components);

  // Runs the button's click list, then the event trigger's.
  void OnConfirm();
  void UpdateHover() { OnHoverChangedHandle(); }
  bool isColliderEnabled() const;
  void SetReSelectOnActivate(bool flag) { reSelectOnActivated = flag; }
  Ref<TweenScale> TweenScaleCompt();

  // By default those on its own object.
  Ref<EventTrigger> m_UIEventtriguer;
  Ref<Button> m_UIButton;
  bool startSelected = false;  // Never on a mobile platform.
  bool needColliderAttached = true;
  bool reSelectOnActivated = true;
  HoverChangedMode onHoverChangedMode = HoverChangedMode::None;
  Ref<Object> scaleTargetObject;
  float scaleDuration = 0.2f;
  HandlerList m_OnZubNavigationCustomHover;
  Ref<Object> tweenTarget;  // Its scale tween is put back to rest when the item is disabled.
  Vec3 hover{1.1f, 1.1f, 1.1f};

 protected:
  virtual void OnHoverChangedHandle();

  void OnCreate() override;
  void OnStart() override;
  void OnActivateHandle() override;
  void OnDeactivateHandle() override;

 private:
  void InitZubUINavItem();
  void TakeStartHover();
  void ScaleModeHandle();

  Ref<TweenScale> m_TweenScaleCompt;
  Vec3 mScale{1, 1, 1};
};

}  // namespace game
