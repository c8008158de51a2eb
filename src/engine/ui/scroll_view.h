// A window onto content that is larger than it.
#pragma once

#include <optional>

#include "engine/ui/controls.h"

namespace engine {

// The widget on its object is the window. It scrolls by drag and wheel, on itself or on anything
// in it, and by its bar. The content's size is that of its widgets, measured whenever needed.
class ScrollView : public Component, public PointerHandler {
 public:
  static void Describe(Type<ScrollView>& type);

  // 0 at the top or left, 1 at the other end.
  float Position() const;
  void SetPosition(float position);
  void ResetPosition() { SetPosition(0); }
  // Brings the content back within its limits and the bar up to date. Runs every frame anyway.
  void Refresh();
  // Glides until that object of the content is in the middle, as far as the limits allow.
  void CenterOn(Ref<Object> object);
  // Glides on by design pixels.
  void ScrollBy(float distance);

  bool HearsChildren() const override { return true; }
  void OnPress(bool isPressed) override;
  void OnScroll(float delta) override;
  void OnDrag(Vec2 delta) override;
  void OnDragEnd() override;

  Ref<Object> content;  // A child.
  bool horizontal = false;
  Ref<Slider> bar;  // Hidden while everything fits.

 protected:
  void WhenCreated() override;
  void LateUpdate() override;

 private:
  // The way that the content moves as the view advances.
  Vec2 Forward() const { return horizontal ? Vec2{-1, 0} : Vec2{0, 1}; }
  float Range() const;
  void FollowBar();

  float scrolled_ = 0;
  float dragSpeed_ = 0;
  std::optional<float> goal_;
};

}  // namespace engine
