/*
 * Slides the bag bar in and out, fills it with cells and handles hovering and dragging of props.
 * Opening and closing arrive as events from Zub and end in ShowBag, which prepares the contents,
 * starts the tween and takes no further request until BagTweenComplete. Cells are kept in
 * cacheItems and reused by index; currentItems is the leading part of them that shows props. A
 * drag steered by pad or keys is held in dragBagItem, while a pointer drag is known only through
 * the item's IsDraging.
 */
#include "gameplay/bag/bag_control.h"

#include <algorithm>

#include "data/player/user_data.h"
#include "data/tables/config_manager.h"
#include "data/text/scene_label.h"
#include "engine/animation/tween_player.h"
#include "engine/animation/tweens.h"
#include "engine/ui/layout.h"
#include "engine/ui/widget.h"
#include "gameplay/bag/bag_items.h"
#include "gameplay/bag/collect_prop_effect.h"
#include "gameplay/level/object_control.h"
#include "input_ui/config.h"
#include "input_ui/navigation.h"
#include "shell/util/zub_tool.h"
#include "sound/audio_ctrl.h"

namespace game {
namespace {

constexpr float kNameSeconds = 4;
constexpr float kHiddenMargin = 20;

}  // namespace

void BagControl::Describe(Type<BagControl>& type) {
  type.Extends<BaseSceneObject>()
      .Field("propTemplate", &BagControl::propTemplate)
      .Field("propContainer", &BagControl::propContainer)
      .Field("propGrid", &BagControl::propGrid)
      .Field("bagTwenPos", &BagControl::bagTwenPos)
      .Field("bagTween", &BagControl::bagTween)
      .Field("dragParent", &BagControl::dragParent)
      .Field("bgText", &BagControl::bgText)
      .Field("bagBtn", &BagControl::bagBtn)
      .Field("darkObj", &BagControl::darkObj)
      .Field("widthExtra", &BagControl::widthExtra)
      .Field("maxWidth", &BagControl::maxWidth)
      .Field("moveSpeed", &BagControl::moveSpeed)
      .Field("leftTop", &BagControl::leftTop)
      .Field("rightBottom", &BagControl::rightBottom)
      .Field("propEffectTemplate", &BagControl::propEffectTemplate)
      .Field("propEffectParent", &BagControl::propEffectParent)
      .Field("effectFlyToAnchor", &BagControl::effectFlyToAnchor)
      .Field("shakeTween", &BagControl::shakeTween)
      .Field("propNameLabel", &BagControl::propNameLabel)
      .Field("propNameTween", &BagControl::propNameTween)
      .Method("OnClickBagBtn", &BagControl::OnClickBagBtn)
      .Method("CheckClose", &BagControl::CheckClose)
      .Method("SetBagClose", &BagControl::SetBagClose)
      .Method("BagTweenComplete", &BagControl::BagTweenComplete)
      .Method("ClosePropName", &BagControl::ClosePropName);
}

void BagControl::OnCreate() {
  instance() = this;
  propNameTween->Owner().SetActive(false);
  bagTween->Owner().SetActive(false);
  if (darkObj) darkObj->SetActive(false);
  ZubTool::CleanChildren(propContainer);
}

void BagControl::OnActivateHandle() {
  ListenWhileEnabled(Zub::On_ShowBagHandle(), &BagControl::OnBagShowHandle);
  ListenWhileEnabled(UserData::On_PropChanged(), &BagControl::OnPropChanged);
  ListenWhileEnabled(Zub::On_CollectPropHandle(), &BagControl::OnCollectPropHandle);
  ListenWhileEnabled(UserData::On_UnlockGame(), &BagControl::OnUnlockGameHandle);
  // A bar that was deactivated while open still has isBagShow set, so it is closed when the object
  // comes back.
  if (isBagShow) ShowBag(false);
}

void BagControl::OnDeactivateHandle() {
  // A close that was dropped during the slide must not leave the focus here on the title page.
  if (isBagShow) ExitFocus();
}

void BagControl::OnClickBagBtn() {
  if (!Zub::IsUICanControl()) return;
  if (isBagShow) return CheckClose();
  ObjectControl::instance()->DoGameButton(ButtonType::bag);
}

void BagControl::CheckClose() {
  if (!oldSelectItem || !oldSelectItem->IsDraging()) SetBagClose();
}

void BagControl::OnBagShowHandle(bool show) {
  ShowBag(show);
  // ShowBag has to run first, because opening fills the currentItems tested here. Opening an empty
  // bag leaves the tips as they were.
  if (!show || !currentItems.empty()) Zub::UpdateTipState();
}

// A request made while the bar slides is dropped, not queued.
void BagControl::ShowBag(bool show) {
  if (show == isBagShow || isBagTweenPlaying) return;
  // Changed before Closing runs: a prop dropped there may ask for the bar to close again, and that
  // request must find it already closed.
  isBagShow = show;
  if (show) {
    Showing();
  } else {
    Closing();
  }
  AudioCtrl::PlaySound(show ? "UI_Bag_Open" : "UI_Bag_Close");
  bagBtn->SetPictureNamed(show ? "bag-open" : "bag-close");
  // Raised before Play, so that a tween ending within the call can still clear it.
  isBagTweenPlaying = true;
  bagTween->Play(show);
}

void BagControl::Showing() {
  // Remembered before the hover is cleared, so that Closing can give it back.
  m_curNavItem = ZubNavigationControl::CurrentHoverItem();
  ZubNavigationControl::CleanHover();
  Zub::StopWalking();
  UpdateProps();
  EnterFocus();
}

void BagControl::Closing() {
  ClosePropName();
  // The drag ends while the bar still has the focus. A hover asked for by the drop is refused,
  // since isBagShow is already false.
  StopDrag();
  ZubTool::CleanHover();
  ExitFocus();
  ZubNavigationControl::SetHover(m_curNavItem);
}

void BagControl::BagTweenComplete() {
  const bool carried = std::ranges::any_of(currentItems, &BagPropItem::IsDraging);
  // Hovering waits for the end of the slide because the name tip is placed at the cell's position,
  // which is still moving until then. While a prop is carried nothing is hovered.
  if (isBagShow && !carried) HoverOldItem();
  isBagTweenPlaying = false;
}

void BagControl::UpdateProps() {
  currentItems.clear();
  for (const PropId prop : UserData::GetPropList(true)) {
    // The size of currentItems is the next free index, so cells are taken in order and at most one
    // is made each time round.
    const Ref<BagPropItem> item = GetOrCreatePropItem(currentItems.size());
    item->ChangeProp(prop, dragParent);
    item->selectHandle = {this, &BagControl::SelectedPropHandle};
    item->clickHandle = {this, &BagControl::ClickPropHandle};
    item->dragStartHandle = {this, &BagControl::PropDragStartHandle};
    item->dragEndHandle = {this, &BagControl::PropDragEndHandle};
    currentItems.push_back(item);
  }
  const int count = static_cast<int>(currentItems.size());
  for (int i = 0; i < count; ++i) {
    // The end cells ask for indices -1 and count, so GetValueFromArray has to accept indices
    // outside the list. The signed index keeps i - 1 from wrapping round.
    currentItems[i]->SetKeyNav(ZubTool::GetValueFromArray(currentItems, i - 1),
                               ZubTool::GetValueFromArray(currentItems, i + 1));
    // A drag that used a prop up has lost the callback that would have done this.
    currentItems[i]->SetKeyNavEnable(true);
  }
  // Spare cells are closed and kept for later: with five cells made and three props held, cells 3
  // and 4 close.
  for (size_t i = currentItems.size(); i < cacheItems.size(); ++i) cacheItems[i]->Close();

  // With cells 100 wide, five props and widthExtra 40, the bar is 540 wide and slides in from x
  // 560. Twenty props give 2040, which a maxWidth of 1700 scales to about 0.83; a narrower bar
  // keeps scale 1.
  bgText->size.x = propGrid->cellSize.x * static_cast<float>(count) + widthExtra;
  bagTwenPos->from.x = bgText->size.x + kHiddenMargin;
  const float scale = std::min(1.f, maxWidth / bgText->size.x);
  bgText->Owner().SetLocalScale({scale, scale, 1});
  propGrid->Reposition();
}

Ref<BagPropItem> BagControl::GetOrCreatePropItem(size_t index) {
  if (index >= cacheItems.size()) {
    const Ref<Object> cell = ZubTool::Instance(propTemplate, propContainer);
    cell->SetName(std::to_string(index));
    cell->SetLocalPosition({});
    cacheItems.push_back(cell->Get<BagPropItem>());
  }
  return cacheItems[index];
}

void BagControl::RefreshIfOpen() {
  // A closed bar needs no refresh, since Showing fills it again.
  if (!isBagShow) return;
  UpdateProps();
  HoverOldItem();
}

// A prop that was gained waits for its icon to land.
void BagControl::OnPropChanged(PropId, int oldCount, int newCount) {
  if (newCount < oldCount) RefreshIfOpen();
}

void BagControl::OnCollectPropHandle(PropId propId, Vec3 fromPos, PropType propType) {
  GetPropEffect()->StartFly(propId, ZubTool::WorldToUIPosition(fromPos),
                            effectFlyToAnchor->Position(), propType,
                            {this, &BagControl::CollectEffectFinish});
}

// Several props can fly at once, so a busy effect is passed over and a new one is made only when
// none is idle.
Ref<CollectPropEffect> BagControl::GetPropEffect() {
  for (auto effect = cacheEffects.rbegin(); effect != cacheEffects.rend(); ++effect) {
    if (!(*effect)->IsDoing()) return *effect;
  }
  const Ref<Object> made = ZubTool::Instance(propEffectTemplate, propEffectParent);
  return cacheEffects.emplace_back(made->Get<CollectPropEffect>());
}

void BagControl::CollectEffectFinish() {
  // The shake plays even when the bar is closed.
  shakeTween->Replay(true);
  // Filling the cells again would put a carried prop back into its own.
  if (!oldSelectItem || !oldSelectItem->IsDraging()) RefreshIfOpen();
}

void BagControl::HoverOldItem() {
  // The remembered selection is a cell, not a prop: after a refill the same cell may show another
  // prop, or be closed, and then the first cell is tried.
  if (oldSelectItem && oldSelectItem->IsShow()) return HoverItem(oldSelectItem);
  if (!cacheItems.empty()) HoverItem(cacheItems.front());
}

void BagControl::HoverItem(Ref<BagPropItem> item) {
  // A touch screen has no hover, unless a pad or a keyboard is played on it.
  const bool steered = Config::IsDeviceAttached() || Input::LastSource() == InputSource::Keyboard;
  if (Config::IsMobiePlatform() && !steered) return;
  // The first cell can be a closed one when the bag is empty, so it is checked here too.
  if (!isBagShow || !item->IsShow()) return;
  item->HoverThis();
  ShowPropName(item);
}

void BagControl::SelectedPropHandle(Ref<BagPropItem> item) {
  oldSelectItem = item;
  ShowPropName(item);
}

// Earlier timers run on, so the tip closes four seconds after the first of several hovers.
void BagControl::ShowPropName(Ref<BagPropItem> item) {
  if (!isBagShow) return;
  isPropNameShow = true;
  propNameTween->Owner().SetPosition(item->Owner().Position());
  propNameLabel->ChangeDialog(ConfigManager::GetPropName(item->PropId()));
  propNameTween->Play(true);
  StartTimer("ClosePropName", kNameSeconds);
}

void BagControl::ClosePropName() {
  // Makes a second call harmless: the timer, a drag and Closing can each ask for this, and only
  // the first plays the tween back.
  if (!std::exchange(isPropNameShow, false)) return;
  CancelTimer("ClosePropName");
  propNameTween->Play(false);
}

// The carried prop's cell is hidden, so the others close the gap.
void BagControl::PropDragStartHandle(Ref<BagPropItem>) {
  ClosePropName();
  ZubTool::CleanHover();
  propGrid->Reposition();
  // Keeps key navigation from moving the hover to another cell while a prop is carried.
  for (const Ref<BagPropItem>& item : currentItems) item->SetKeyNavEnable(false);
}

void BagControl::PropDragEndHandle(Ref<BagPropItem>) {
  propGrid->Reposition();
  for (const Ref<BagPropItem>& item : currentItems) item->SetKeyNavEnable(true);
  HoverOldItem();
}

void BagControl::StartDrag(Ref<BagPropItem> item) {
  Zub::SetItemDraging();
  StopDrag();
  dragBagItem = item;
  item->StartDrag();
}

void BagControl::StopDrag() {
  // Forgotten before the drop: using the prop closes the bar, which comes back here.
  const Ref<BagPropItem> item = std::exchange(dragBagItem, nullptr);
  if (!item) return;
  Zub::SetItemDragEnd();
  // The item may have ended its drag by itself, in which case only the bookkeeping above is left
  // to do.
  if (item->IsDraging()) item->StopDrag();
}

// Confirm picks the selected prop up and, pressed again, drops it. Back drops a steered prop first
// and closes the bar only on the next press. Buttons the bar has no use for go on to
// ObjectControl.
void BagControl::OnButtonHandle(ButtonType type) {
  switch (type) {
    case ButtonType::confirm:
      if (dragBagItem) return StopDrag();
      if (oldSelectItem && oldSelectItem->IsShow() && !oldSelectItem->IsDraging()) {
        StartDrag(oldSelectItem);
      }
      return;
    case ButtonType::back: return dragBagItem ? StopDrag() : CheckClose();
    case ButtonType::bag:
    case ButtonType::photo: return CheckClose();
    default: return ObjectControl::instance()->DoGameButton(type);
  }
}

void BagControl::OnMoveHandle(float h, float v) {
  if ((h == 0 && v == 0) || !dragBagItem || !dragBagItem->IsDraging()) return;
  const Vec2 target = dragBagItem->CurrentDragPos() + Vec2{h, v} * moveSpeed;
  const Vec3 first = leftTop->LocalPosition(), last = rightBottom->LocalPosition();
  // The y bounds are swapped because y grows upwards: with corners at (-800, 400) and (800, -400),
  // x stays within -800 to 800 and y within -400 to 400. At moveSpeed 4 a stick held half over
  // moves the prop 2 a call.
  dragBagItem->DragMove({Clamp(target.x, first.x, last.x), Clamp(target.y, last.y, first.y)});
}

void BagControl::OnAxisPressHandle(bool left, bool right, bool, bool) {
  // An empty bar has nothing to move through, so a press in whatever direction closes it.
  if (currentItems.empty()) return CheckClose();
  if (!ZubNavigationControl::CurrentHoverItem()) return;
  if (left) ZubNavigationControl::MoveLeft();
  if (right) ZubNavigationControl::MoveRight();
}

}  // namespace game
