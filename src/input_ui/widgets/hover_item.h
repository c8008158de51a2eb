// The base of puzzle pieces on which the pointer and the pad share one cursor.
#pragma once

#include <string_view>

#include "input_ui/widgets/zub_ui_input.h"

namespace game {

class ZubNavigationItem;

// Needs a navigation item on its own object.
class HoverItem : public ZubUIInput {
 public:
  static void Describe(Type<HoverItem>& type);
  // How a puzzle passes confirm on to the piece under the cursor, if there is one.
  static void SendToHovered(std::string_view method);

  void OnHover(bool isOver) override;
  void OnHoverChangedHandle() { ChangeHover(IsHover()); }
  virtual void ChangeHover(bool hovered);
  bool IsHover() const;

  Ref<Object> hover;  // Shown while the cursor is on it.

 protected:
  void OnCreate() override;
  void OnDeactivateHandle() override;

  Ref<ZubNavigationItem> m_zubNavItem;
};

}  // namespace game
