#include "shell/base/focus_manager.h"

#include <algorithm>

namespace game {
namespace {

using Owners = FocusManager::Owners;

PerRun<Owners> normalFocusList, importantFocusList;
// Lent to each walk, so that the sticks, served every frame, allocate nothing.
PerRun<Owners> spareList;

// An owner destroyed before it was ever active has had no chance to leave.
Owners& Living(Owners& list) {
  std::erase(list, nullptr);
  return list;
}

Owners& ListOf(const IFocus& owner) {
  return Living(owner.FocusType() == FocusType::none ? normalFocusList() : importantFocusList());
}

bool Holds(const Owners& list, const Ref<IFocus>& owner) {
  return std::find(list.begin(), list.end(), owner) != list.end();
}

void CopyActive(Owners& copy) {
  const Owners& important = Living(importantFocusList());
  if (important.empty()) {
    copy = Living(normalFocusList());
  } else {
    copy.assign(1, important.back());
  }
}

// Serves each owner that was active at the start once, unless it has left by its turn.
template <class F>
void Serve(F&& serve) {
  Owners owners = std::move(spareList());
  CopyActive(owners);
  for (auto owner = owners.rbegin(); owner != owners.rend(); ++owner) {
    if (*owner && Holds(ListOf(**owner), *owner)) Guarded([&] { serve(**owner); });
  }
  spareList() = std::move(owners);
}

}  // namespace

void FocusManager::EnterFocus(Ref<IFocus> target) {
  Owners& list = ListOf(*target);
  if (Holds(list, target)) return;
  list.push_back(target);
  FocusChanged();
}

void FocusManager::ExitFocus(Ref<IFocus> target) {
  if (std::erase(ListOf(*target), target) > 0) FocusChanged();
}

Ref<IFocus> FocusManager::CurrentFocus() {
  const Owners& important = Living(importantFocusList());
  const Owners& list = important.empty() ? Living(normalFocusList()) : important;
  return list.empty() ? nullptr : list.back();
}

Owners FocusManager::GetActiveFocusList() {
  Owners active;
  CopyActive(active);
  return active;
}

bool FocusManager::IsInActiveFocus(Ref<IFocus> target) {
  return Living(importantFocusList()).empty() ? Holds(Living(normalFocusList()), target)
                                              : IsCurrentFocus(target);
}

bool FocusManager::IsCurrentFocus(Ref<IFocus> target) { return target && CurrentFocus() == target; }

bool FocusManager::IsFocusType(FocusType type) {
  const Ref<IFocus> current = CurrentFocus();
  return current && current->FocusType() == type;
}

void FocusManager::FocusButtonDown(const std::vector<ButtonType>& downTypes) {
  Serve([&](IFocus& owner) {
    for (const ButtonType type : downTypes) owner.OnControllerPress(type);
  });
}

void FocusManager::FocusButtonUp(const std::vector<ButtonType>& upTypes) {
  Serve([&](IFocus& owner) {
    for (const ButtonType type : upTypes) owner.OnControllerRelease(type);
  });
}

void FocusManager::FocusButtonMove(float hAxis, float vAxis) {
  Serve([&](IFocus& owner) { owner.OnControllerMove(hAxis, vAxis); });
}

void FocusManager::FocusAxisPress(bool left, bool right, bool up, bool down) {
  Serve([&](IFocus& owner) { owner.OnAxisPress(left, right, up, down); });
}

void FocusManager::FocusAxisRelease(bool left, bool right, bool up, bool down) {
  Serve([&](IFocus& owner) { owner.OnAxisRelease(left, right, up, down); });
}

void FocusManager::FocusRightStickButtonMove(float hAxis, float vAxis) {
  Serve([&](IFocus& owner) { owner.OnRightStickControllerMove(hAxis, vAxis); });
}

void FocusManager::FocusRightStickAxisPress(bool left, bool right, bool up, bool down) {
  Serve([&](IFocus& owner) { owner.OnRightStickAxisPress(left, right, up, down); });
}

}  // namespace game
