/*
 * Places a dimming panel one step beneath a window and passes clicks on it to that window. Show
 * sets the layer and order before activating the object, and activation fits the dimming to the
 * camera's view. Close forgets the window and hides the object again.
 */
#include "input_ui/dark_modal.h"

#include "engine/render/camera.h"
#include "engine/ui/panel.h"
#include "engine/ui/widget.h"
#include "shell/app/zub_manager.h"
#include "shell/screens/zub_window.h"
#include "shell/util/zub_tool.h"

namespace game {
namespace {

// Prefers the manager's camera size, then the main camera, then the last one in the list. Zero
// means no camera, and the caller then keeps the present size.
float ViewSize() {
  if (ZubManager::Current()) return ZubManager::Current()->CameraOrthographicSize();
  if (Camera::Main()) return Camera::Main()->size;
  return Camera::All().empty() ? 0 : Camera::All().back()->size;
}

}  // namespace

void DarkModal::Describe(Type<DarkModal>& type) {
  type.Extends<BaseObject>()
      .Field("panel", &DarkModal::panel)
      .Field("darkSp", &DarkModal::darkSp)
      .Method("OnClickDark", &DarkModal::OnClickDark);
}

void DarkModal::Show(Ref<ZubWindow> parent) {
  parentWindow = parent;
  if (parent) {
    const std::string layer = parent->SortingLayerName();
    if (!layer.empty()) panel->sortingLayer = SortingLayer::Named(layer);
    // A window at order 10 puts the dimming at 9, above whatever lies at 8 or lower. An empty
    // layer name leaves the panel's layer alone.
    panel->order = parent->SortingLayerOrder() - 1;
    panel->depth = parent->Depth() - 1;
  }
  Owner().SetActive(true);
}

void DarkModal::Close() {
  parentWindow = nullptr;
  Owner().SetActive(false);
}

void DarkModal::OnActivateHandle() {
  BaseObject::OnActivateHandle();
  if (const float size = ViewSize(); size > 0) {
    const Vec2 pixels = ZubTool::GetCameraSizeInPixel(size);
    UpdateSize(pixels.x, pixels.y);
  }
}

void DarkModal::UpdateSize(float width, float height) {
  // Fractions are cut off, so 1080.7 becomes 1080.
  darkSp->size = {std::trunc(width), std::trunc(height)};
}

void DarkModal::OnClickDark() {
  if (parentWindow) parentWindow->CloseByClickModal();
}

}  // namespace game
