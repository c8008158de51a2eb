/*
 * Builds a grid of template copies and converts between cells and positions. ReCreat clears the
 * old cells and calls OnCreat for each new one, with hooks for subclasses before, during and
 * after. The conversions use only the counts, `size`, `space` and the grid's position, so they
 * work before anything is built, while GetInstance reads the stored cells.
 */
#include "minigames/base/instance_list.h"

#include <algorithm>

#include "input_ui/navigation.h"
#include "shell/util/zub_tool.h"

namespace game {
namespace {

// The lower bound is applied last, so an empty grid gives 0: index 3 with count 0 becomes -1, then
// 0.
int Inside(int index, int count) { return std::max(0, std::min(index, count - 1)); }

}  // namespace

void InstanceList::Describe(Type<InstanceList>& type) {
  type.Extends<BaseObject>()
      .Field("hCount", &InstanceList::hCount)
      .Field("vCount", &InstanceList::vCount)
      .Field("size", &InstanceList::size)
      .Field("space", &InstanceList::space)
      .Field("cellTemplate", &InstanceList::cellTemplate)
      .Field("autoCreate", &InstanceList::autoCreate)
      .Field("UpdateNow", &InstanceList::UpdateNow)
      .Method("ReCreat", &InstanceList::ReCreat);
}

void InstanceList::OnStart() {
  BaseObject::OnStart();
  if (autoCreate) ReCreat();
}

void InstanceList::Update() {
  if (std::exchange(UpdateNow, false)) ReCreat();
}

void InstanceList::ReCreat() {
  ReadyCreat();
  ZubTool::CleanChildren(&Owner());
  instances.assign(std::max(hCount, 0), std::vector<Ref<Object>>(std::max(vCount, 0)));
  for (int y = 0; y < vCount; ++y) {
    for (int x = 0; x < hCount; ++x) OnCreat(x, y);
  }
  CreatComplete();
  On_CreateCompleteHandle.Raise();
}

void InstanceList::OnCreat(int x, int y) {
  // Without a template the cell stays null and IsCreated is not called.
  if (!cellTemplate) return;
  const Ref<Object> copy = ZubTool::Instance(cellTemplate, &Owner());
  copy->SetName(fmt::format("{}_{}", x, y));
  SetLocalPosition(x, y, copy);
  // Stored first, so that IsCreated can already find the copy through GetInstance.
  SetInstance(copy, x, y);
  IsCreated(copy, x, y);
}

Vec3 InstanceList::GetLocalPosition(int x, int y, bool fixOutSide) const {
  const Vec2 cell = fixOutSide ? Cell(Inside(x, hCount), Inside(y, vCount)) : Cell(x, y);
  // Rows grow downwards, hence the minus: with the default step of 1.1, cell (2, 3) of a large
  // enough grid lies at (2.2, -3.3).
  return Vec2{cell.x, -cell.y} * (size + space);
}

Vec3 InstanceList::GetPosition(int x, int y, bool fixOutSide) const {
  return Owner().Position().xy() + GetLocalPosition(x, y, fixOutSide).xy();
}

void InstanceList::SetLocalPosition(int x, int y, Ref<Object> transform) const {
  transform->SetLocalPosition(GetLocalPosition(x, y));
}

ZubPoint2 InstanceList::GetIndexByPosition(Vec3 worldPoint, bool fixIndex) const {
  const Vec3 offset = worldPoint - Owner().Position();
  const Vec2 step = size + space;
  // Floor, not truncation, puts a point just left of the grid in column -1 instead of 0. With a
  // step of 1.1, an offset of (2.5, -1.2) gives cell (2, 1).
  const auto x = static_cast<int>(std::floor(offset.x / step.x));
  const auto y = static_cast<int>(std::floor(-offset.y / step.y));
  return fixIndex ? Cell(Inside(x, hCount), Inside(y, vCount)) : Cell(x, y);
}

ZubPoint2 InstanceList::GetPointByDirection(ZubPoint2 current, ZubDirection dir) {
  switch (dir) {
    case ZubDirection::left: return GetLeft(current);
    case ZubDirection::right: return GetRight(current);
    case ZubDirection::up: return GetUp(current);
    case ZubDirection::down: return GetDown(current);
    default: return {};
  }
}

bool InstanceList::IsBuilt(int x, int y) const {
  // Asks the stored cells and not `hCount` and `vCount`, which may have been changed since the
  // last build.
  return x >= 0 && y >= 0 && x < std::ssize(instances) && y < std::ssize(instances[x]);
}

Ref<Object> InstanceList::GetInstance(int x, int y) const {
  return IsBuilt(x, y) ? instances[x][y] : nullptr;
}

void InstanceList::SetInstance(Ref<Object> instance, int x, int y) {
  if (!IsBuilt(x, y)) throw Error(fmt::format("{} 没有格子 {}, {}", Owner().Path(), x, y));
  instances[x][y] = instance;
}

}  // namespace game
