/*
 * Keeps a piece's highlight in step with the navigation cursor. The pointer only moves that
 * cursor, and the highlight is then worked out from `IsHover` when the navigation item reports a
 * change.
 */
#include "input_ui/widgets/hover_item.h"

#include "input_ui/navigation.h"

namespace game {

void HoverItem::Describe(Type<HoverItem>& type) {
  type.Extends<ZubUIInput>().Field("hover", &HoverItem::hover);
}

void HoverItem::SendToHovered(std::string_view method) {
  if (const auto item = ZubNavigationControl::CurrentHoverItem()) item->Owner().Send(method);
}

void HoverItem::OnCreate() {
  ZubUIInput::OnCreate();
  m_zubNavItem = Get<ZubNavigationItem>();
  m_zubNavItem->OnNavigationChanged.Add(this, &HoverItem::OnHoverChangedHandle);
}

void HoverItem::OnDeactivateHandle() {
  ZubUIInput::OnDeactivateHandle();
  ChangeHover(false);
}

void HoverItem::OnHover(bool isOver) {
  // The pointer leaving does not move the cursor, so the piece stays lit while it is still the
  // current item.
  isOver ? ZubNavigationControl::SetHover(m_zubNavItem) : OnHoverChangedHandle();
}

void HoverItem::ChangeHover(bool hovered) {
  if (hover) hover->SetActive(hovered);
}

bool HoverItem::IsHover() const { return ZubNavigationControl::IsHover(m_zubNavItem); }

}  // namespace game
