#include "playtest/layout.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <typeinfo>
#include <unordered_map>
#include <utility>

#include <fmt/format.h>

#include "compliance/ui/anti_window.h"
#include "engine/platform/window.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls.h"
#include "engine/ui/layout.h"
#include "engine/ui/panel.h"
#include "engine/ui/picking.h"
#include "engine/ui/widget.h"
#include "input_ui/widgets/click_area.h"
#include "shell/screens/zub_window.h"

namespace play {
namespace {

using namespace engine;

// A picture's box holds a margin of shadow and soft edge: touching boxes are not overlapping
// buttons.
constexpr float kEdge = 8;
constexpr float kSlack = 2;

// How much of it is drawn: the alphas of its widgets, panels and groups, up to the top.
float Opacity(const Object& object) {
  float opacity = 1;
  for (const Object* at = &object; at; at = at->Parent().get()) {
    for (const auto& component : at->Components()) {
      if (!component->Enabled()) continue;
      if (const auto* widget = dynamic_cast<const Widget*>(component.get()))
        opacity *= widget->alpha;
      if (const auto* panel = dynamic_cast<const Panel*>(component.get())) opacity *= panel->alpha;
      if (const auto* group = dynamic_cast<const WidgetGroup*>(component.get())) {
        opacity *= group->alpha;
      }
    }
  }
  return opacity;
}

// The corners of its widgets' box in screen pixels, with each side moved in by `inset` design
// pixels.
std::optional<std::array<Vec2, 4>> Corners(const Object& object, float inset = 0) {
  const std::optional<Rect> local = WidgetBounds(object, object);
  if (!local || local->Size().x <= 2 * inset || local->Size().y <= 2 * inset) return std::nullopt;
  const Rect in{local->min + Vec2{inset, inset}, local->max - Vec2{inset, inset}};
  std::array<Vec2, 4> corners{in.min, Vec2{in.max.x, in.min.y}, in.max, Vec2{in.min.x, in.max.y}};
  for (Vec2& corner : corners) {
    corner = Picking::ToScreen(object, object.ToWorld(Vec3(corner, 0)).xy());
  }
  return corners;
}

Rect Box(const std::array<Vec2, 4>& corners) {
  Rect box{corners[0], corners[0]};
  for (const Vec2 corner : corners) box = box.Including(corner);
  return box;
}

// The screen box of what is drawn on and below the object: pictures, colours and letters, each cut
// by the clipping widgets above it. A widget that only lays out or clips draws nothing itself.
void Drawn(const Object& object, std::optional<Rect> clip, std::optional<Rect>& box) {
  if (!object.ActiveInHierarchy()) return;
  for (const auto& component : object.Components()) {
    const auto* widget = dynamic_cast<const Widget*>(component.get());
    if (!widget || !widget->Enabled()) continue;
    const Rect local = widget->LocalBounds();
    std::array<Vec2, 4> corners{local.min, Vec2{local.max.x, local.min.y}, local.max,
                                Vec2{local.min.x, local.max.y}};
    for (Vec2& corner : corners) {
      corner = Picking::ToScreen(object, object.ToWorld(Vec3(corner, 0)).xy());
    }
    Rect shown = Box(corners);
    if (widget->clip) clip = clip ? clip->Intersection(shown) : shown;
    if (typeid(*widget) == typeid(Widget) || local.Empty()) continue;
    if (clip) shown = shown.Intersection(*clip);
    if (!shown.Empty()) box = box ? box->Union(shown) : shown;
  }
  for (const Ref<Object>& child : object.Children()) Drawn(*child, clip, box);
}

// Two convex quadrilaterals overlap unless an edge of one separates them.
bool Overlap(const std::array<Vec2, 4>& a, const std::array<Vec2, 4>& b) {
  for (const auto* quad : {&a, &b}) {
    for (size_t i = 0; i < 4; ++i) {
      const Vec2 edge = (*quad)[(i + 1) % 4] - (*quad)[i];
      const Vec2 axis{-edge.y, edge.x};
      const auto span = [&](const std::array<Vec2, 4>& q) {
        float low = 1e9f, high = -1e9f;
        for (const Vec2 p : q) {
          low = std::min(low, p.x * axis.x + p.y * axis.y);
          high = std::max(high, p.x * axis.x + p.y * axis.y);
        }
        return std::pair(low, high);
      };
      const auto [aLow, aHigh] = span(a);
      const auto [bLow, bHigh] = span(b);
      if (aHigh <= bLow || bHigh <= aLow) return false;
    }
  }
  return true;
}

struct Seen {
  const Object* object;
  Rect box;
  std::array<Vec2, 4> inner;       // Less its soft edge.
  std::pair<SortKey, size_t> key;  // Its panel's, then its place in the tree: what lies on top.
  const Object* screen = nullptr;
};

// Where each object comes in the tree, top objects first: among the widgets of one panel, what
// comes later lies on top.
std::unordered_map<const Object*, size_t>& Places() {
  static std::unordered_map<const Object*, size_t> places;
  return places;
}

void Number(const Object& object) {
  Places().emplace(&object, Places().size());
  for (const Ref<Object>& child : object.Children()) Number(*child);
}

size_t Place(const Object& object) { return Places().at(&object); }

// The page or window that it belongs to, else its topmost object.
const Object* ScreenOf(const Object& object) {
  if (const Ref<game::AntiWindow> window = object.GetInParents<game::AntiWindow>()) {
    return &window->Owner();
  }
  if (const Ref<game::ZubScreen> screen = object.GetInParents<game::ZubScreen>()) {
    return &screen->Owner();
  }
  const Object* top = &object;
  while (top->Parent()) top = top->Parent().get();
  return top;
}

// Its own widgets' box on the screen, without its children's.
std::optional<Rect> Own(const Object& object) {
  std::optional<Rect> box;
  for (const auto& component : object.Components()) {
    const auto* widget = dynamic_cast<const Widget*>(component.get());
    if (!widget || !widget->Enabled() || widget->LocalBounds().Empty()) continue;
    const Rect local = widget->LocalBounds();
    std::array<Vec2, 4> corners{local.min, Vec2{local.max.x, local.min.y}, local.max,
                                Vec2{local.min.x, local.max.y}};
    for (Vec2& corner : corners) {
      corner = Picking::ToScreen(object, object.ToWorld(Vec3(corner, 0)).xy());
    }
    box = box ? box->Union(Box(corners)) : Box(corners);
  }
  return box;
}

// The body of a window, and any panel whose own object is a picture, hide the buttons of lower
// panels behind them.
std::vector<Seen> Sheets() {
  std::vector<Seen> sheets;
  for (const Ref<Panel>& panel : Scenes::FindAll<Panel>()) {
    const Object& object = panel->Owner();
    if (!panel->Enabled() || !object.Get<Graphic>() || Opacity(object) < 0.99f) continue;
    if (const auto box = Own(object))
      sheets.push_back({&object, *box, {}, {panel->Key(), Place(object)}});
  }
  for (const Ref<game::ZubWindow>& window : Scenes::FindAll<game::ZubWindow>()) {
    const Ref<Object> body = window->child;
    const Ref<Panel> panel = body ? body->Get<Panel>() : nullptr;
    if (!panel || !body->ActiveInHierarchy() || Opacity(*body) < 0.99f) continue;
    if (const auto box = Own(*body))
      sheets.push_back({body.get(), *box, {}, {panel->Key(), Place(*body)}});
  }
  // The kit's windows are pictures too, on the one panel of its canvas.
  for (const Ref<game::AntiWindow>& window : Scenes::FindAll<game::AntiWindow>()) {
    const Object& object = window->Owner();
    const Ref<Panel> panel = object.GetInParents<Panel>();
    if (!panel || Opacity(object) < 0.99f) continue;
    if (const auto box = Own(object))
      sheets.push_back({&object, *box, {}, {panel->Key(), Place(object)}});
  }
  return sheets;
}

bool Hidden(const Rect& area, const std::pair<SortKey, size_t>& below,
            const std::vector<Seen>& sheets) {
  return std::any_of(sheets.begin(), sheets.end(), [&](const Seen& sheet) {
    return below < sheet.key && sheet.box.Contains(area.min) && sheet.box.Contains(area.max);
  });
}

}  // namespace

std::vector<std::string> UntidyLayout() {
  std::vector<std::string> faults;
  Places().clear();
  for (const Ref<Object>& top : Scenes::TopObjects()) Number(*top);
  const Rect picture{{-kSlack, -kSlack}, Screen::Size() + Vec2{kSlack, kSlack}};

  // The engine's buttons, and the game's own that press on a picture or a skeleton.
  std::vector<const Object*> pressable;
  for (const Ref<Button>& button : Scenes::FindAll<Button>()) {
    if (button->Enabled()) pressable.push_back(&button->Owner());
  }
  for (const Ref<game::ClickArea>& area : Scenes::FindAll<game::ClickArea>()) {
    if (area->Enabled()) pressable.push_back(&area->Owner());
  }
  std::sort(pressable.begin(), pressable.end());
  pressable.erase(std::unique(pressable.begin(), pressable.end()), pressable.end());
  std::vector<Seen> buttons;
  for (const Object* object : pressable) {
    const Ref<Panel> panel = object->GetInParents<Panel>();
    if (!panel || Opacity(*object) < 0.05f) continue;
    const auto corners = Corners(*object);
    const auto inner = Corners(*object, kEdge);
    if (corners && inner) {
      buttons.push_back(
          {object, Box(*corners), *inner, {panel->Key(), Place(*object)}, ScreenOf(*object)});
    }
  }
  const std::vector<Seen> sheets = Sheets();
  for (size_t i = 0; i < buttons.size(); ++i) {
    for (size_t j = i + 1; j < buttons.size(); ++j) {
      const Seen& a = buttons[i];
      const Seen& b = buttons[j];
      if (a.object->IsInside(*b.object) || b.object->IsInside(*a.object)) continue;
      if (!Overlap(a.inner, b.inner)) continue;
      const bool oneScreen = a.screen == b.screen;
      if (!oneScreen && Hidden(a.box.Intersection(b.box), std::min(a.key, b.key), sheets)) continue;
      faults.push_back(fmt::format("{} and {} overlap", a.object->Path(), b.object->Path()));
    }
  }

  for (const Ref<Anchor>& anchor : Scenes::FindAll<Anchor>()) {
    const Object& object = anchor->Owner();
    const bool placed = anchor->pin || anchor->min == anchor->max;
    if (!anchor->Enabled() || !placed || !object.GetInParents<Panel>() || Opacity(object) < 0.05f) {
      continue;
    }
    std::optional<Rect> box;
    Drawn(object, std::nullopt, box);
    if (!box || (picture.Contains(box->min) && picture.Contains(box->max))) continue;
    faults.push_back(
        fmt::format("{} reaches out of the picture, to ({:.0f}, {:.0f}) - ({:.0f}, {:.0f})",
                    object.Path(), box->min.x, box->min.y, box->max.x, box->max.y));
  }
  return faults;
}

}  // namespace play
