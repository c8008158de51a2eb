#include "shell/base/zub_object.h"

#include "shell/base/check_point.h"
#include "shell/base/render_event.h"

namespace game {

void ZubObject::Describe(Type<ZubObject>& type) {
  type.Extends<BaseObject>()
      .Field("targetRenderer", &ZubObject::targetRenderer)
      .Method("CheckPointMarked", &ZubObject::CheckPointMarked)
      .Method("DestroyMe", &ZubObject::DestroyMe);
}

void ZubObject::OnCreate() {
  BaseObject::OnCreate();
  Ref<Renderer> watched = Get<Renderer>();
  if (!watched) watched = targetRenderer ? targetRenderer : Owner().GetInChildren<Renderer>();
  if (!watched) return;
  const Ref<RenderEvent> relay = watched->Owner().GetOrAdd<RenderEvent>();
  relay->On_BecameVisible.Add(this, [this] {
    isVisbile = true;
    BecameVisible();
  });
  relay->On_BecameInvisible.Add(this, [this] {
    isVisbile = false;
    BecameInvisible();
  });
}

void ZubObject::CheckPointMarked() {
  if (std::exchange(isMarked, true)) return;
  CheckPointManager::getInstance().Add(this);
  OnCheckPointMarked();
}

void ZubObject::CheckPointSaved() {
  if (std::exchange(isMarked, false)) OnCheckPointSaved();
}

void ZubObject::CheckPointReset() {
  if (std::exchange(isMarked, false)) OnCheckPointReset();
}

}  // namespace game
