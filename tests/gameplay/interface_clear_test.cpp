// Nothing that the player uses or collects in a room lies under the buttons in the screen's
// corners, and nothing that takes a prop under the bag's bar when it is open and full, at any shape
// of the screen: the camera shows more of a room on a wider or a squarer one.
#include <array>

#include "data/player/user_data.h"
#include "engine/physics/collider.h"
#include "engine/render/image.h"
#include "engine/render/sprite.h"
#include "engine/ui/picking.h"
#include "engine/ui/widget.h"
#include "gameplay/areas/control_area.h"
#include "gameplay/level/touch_point_fix.h"
#include "gameplay/props/prop_area.h"
#include "support/room_test.h"

namespace game {
namespace {

constexpr const char* kButtons[] = {"MapButton",   "SketchButton", "AlbumButton",
                                    "DiaryButton", "PauseButton",  "BagButton"};

// Of a place where a prop is dropped, the open bag may cover a quarter, at its edge.
constexpr float kMostCovered = 0.25f;

// Of a button, a thing drawn in the room may lie under a sliver: a point on a grid of this many a
// side, and no more.
constexpr int kGrid = 12;
constexpr int kMostPointsUnder = 1;
constexpr float kRoomWidth = 19.2f;  // Units.

Rect ScreenBox(const Object& object, const Rect& world) {
  const Vec2 a = Picking::ToScreen(object, world.min), b = Picking::ToScreen(object, world.max);
  return Rect{a, a}.Including(b);
}

class InterfaceClearTest : public RoomTest {
 protected:
  void SetUp() override {}

  // The buttons' boxes on the screen, with the album's shown as it is once found.
  static std::vector<std::pair<std::string, Rect>> Buttons() {
    std::vector<std::pair<std::string, Rect>> boxes;
    for (const char* name : kButtons) {
      Ref<Object> button;
      for (const Ref<Widget>& widget : Scenes::FindAll<Widget>(Inactive::Include)) {
        if (widget->Owner().Name() == name) button = &widget->Owner();
      }
      if (!button) throw Error(std::string("no ") + name);
      button->SetActive(true);
      const std::optional<Rect> local = WidgetBounds(*button, *button);
      if (!local) continue;
      const Rect world{button->ToWorld(Vec3(local->min, 0)).xy(),
                       button->ToWorld(Vec3(local->max, 0)).xy()};
      boxes.emplace_back(name, ScreenBox(*button, Rect{world.min, world.min}.Including(world.max)));
    }
    return boxes;
  }

  static Rect ScreenBoxOf(const std::string& name) {
    for (const Ref<Widget>& widget : Scenes::FindAll<Widget>()) {
      if (widget->Owner().Name() != name) continue;
      const Object& shown = widget->Owner();
      const std::optional<Rect> local = WidgetBounds(shown, shown);
      if (!local) break;
      return ScreenBox(shown, Rect{shown.ToWorld(Vec3(local->min, 0)).xy(),
                                   shown.ToWorld(Vec3(local->min, 0)).xy()}
                                  .Including(shown.ToWorld(Vec3(local->max, 0)).xy()));
    }
    throw Error("nothing shown is named " + name);
  }

  static std::vector<std::pair<std::string, Rect>> DropTargets() {
    std::vector<std::pair<std::string, Rect>> targets;
    for (const Ref<PropArea>& target : Scenes::FindAll<PropArea>(Inactive::Include)) {
      if (const Ref<Collider> collider = target->Owner().Get<Collider>())
        targets.emplace_back(target->Owner().Path(),
                             ScreenBox(target->Owner(), collider->Bounds()));
    }
    return targets;
  }

  // Whatever the flags show or hide: the things that a tap goes to, and where props are dropped.
  static std::vector<std::pair<std::string, Rect>> Things() {
    std::vector<std::pair<std::string, Rect>> things;
    for (const Ref<TouchPointFix>& fix : Scenes::FindAll<TouchPointFix>(Inactive::Include)) {
      if (const Ref<Collider> collider = fix->Owner().Get<Collider>())
        things.emplace_back(fix->Owner().Path(), ScreenBox(fix->Owner(), collider->Bounds()));
    }
    for (const Ref<PropArea>& target : Scenes::FindAll<PropArea>(Inactive::Include)) {
      if (const Ref<Collider> collider = target->Owner().Get<Collider>())
        things.emplace_back(target->Owner().Path(), ScreenBox(target->Owner(), collider->Bounds()));
    }
    return things;
  }
};

// How many points of a grid over `button` fall on opaque pixels of the sprite's picture.
int PointsUnder(const Sprite& sprite, const Rect& button) {
  const Image& pixels = sprite.picture.Pixels();
  const Rect bounds = sprite.picture.Bounds();
  const Affine toLocal = sprite.Owner().LocalToWorld().Inverse();
  int under = 0;
  for (int i = 0; i < kGrid; ++i) {
    for (int j = 0; j < kGrid; ++j) {
      const Vec2 screen = button.min + (button.Size() * Vec2{i + 0.5f, j + 0.5f}) / kGrid;
      const Vec2 local = toLocal.Point(Picking::ToWorld(sprite.Owner(), screen));
      if (!bounds.Contains(local)) continue;
      const int x = static_cast<int>((local.x - bounds.min.x) / bounds.Size().x * pixels.width);
      const int y = static_cast<int>((bounds.max.y - local.y) / bounds.Size().y * pixels.height);
      if (x >= 0 && y >= 0 && x < pixels.width && y < pixels.height && pixels.At(x, y).a > 128)
        ++under;
    }
  }
  return under;
}

TEST_F(InterfaceClearTest, NoPropIsDroppedUnderTheFullBag) {
  for (const PixelSize screen : {PixelSize{1920, 1080}, PixelSize{1440, 1080}, {2560, 1080}}) {
    Boot("desktop", screen);
    // As many as fill the bar before it has to shrink them.
    std::vector<PropId> props = EnumValues<PropId>();
    std::erase(props, PropId::PROP_NONE);
    for (size_t i = 0; i < 11; ++i) UserData::AddProp(props[i]);
    for (int number = 1; number <= 31; ++number) {
      const std::string level = std::to_string(number);
      Enter(level);
      Zub::ShowBag(true);
      Wait(0.5f);
      const Rect bar = ScreenBoxOf("Bar");
      for (const auto& [target, box] : DropTargets()) {
        const Rect under = box.Intersection(bar);
        const float covered = under.Empty() ? 0 : under.Size().x * under.Size().y;
        EXPECT_LE(covered, kMostCovered * box.Size().x * box.Size().y)
            << screen.width << "x" << screen.height << ", room " << level << ": " << target
            << " lies under the open bag, " << covered / (box.Size().x * box.Size().y);
      }
      Zub::ShowBag(false);
      Wait(0.5f);
    }
  }
}

TEST_F(InterfaceClearTest, NoThingToUseOrTakeLiesUnderAButton) {
  for (const PixelSize screen : {PixelSize{1920, 1080}, PixelSize{1440, 1080}, {2560, 1080}}) {
    Boot("desktop", screen);
    for (int number = 1; number <= 31; ++number) {
      const std::string level = std::to_string(number);
      Enter(level);
      const auto buttons = Buttons();
      for (const auto& [thing, box] : Things()) {
        for (const auto& [button, covers] : buttons) {
          EXPECT_FALSE(box.Overlaps(covers))
              << screen.width << "x" << screen.height << ", room " << level << ": " << thing
              << " lies under the " << button;
        }
      }
    }
  }
}

// Where a ladder goes up through the ceiling, its rails may run on behind a button in the top row:
// what lies there is only the ladder leaving the room, and its tap target, held clear of every
// button above, stays below them. Nothing else is let off.
bool LeavesThroughTheCeiling(const std::string& picture, const std::string& button) {
  return picture.ends_with("/ladder") && button != "DiaryButton" && button != "BagButton";
}

// What a player would look at: every picture that a room's sheet draws as a thing of its own
// (`Rooms/N/ID`), whatever the flags show, in front of Pim or behind him. The room's backdrop and
// what it draws without an id are looked at on the rooms' contact sheets.
TEST_F(InterfaceClearTest, NoThingDrawnInTheRoomLiesUnderAButton) {
  for (const PixelSize screen : {PixelSize{1920, 1080}, PixelSize{1440, 1080}, {2560, 1080}}) {
    Boot("desktop", screen);
    for (int number = 1; number <= 31; ++number) {
      const std::string level = std::to_string(number);
      Enter(level);
      const std::string sheet = "Rooms/" + level + "/";
      const auto buttons = Buttons();
      int looked = 0;
      for (const Ref<Sprite>& sprite : Scenes::FindAll<Sprite>(Inactive::Include)) {
        // Light and shade laid over the whole room are no things; nor is what is shrunk to nothing.
        if (!sprite->picture || sprite->size != Vec2{} ||
            !sprite->picture.Name().starts_with(sheet) ||
            sprite->picture.Bounds().Size().x >= kRoomWidth || sprite->WorldBounds().Size().x == 0)
          continue;
        ++looked;
        for (const auto& [button, covers] : buttons) {
          if (LeavesThroughTheCeiling(sprite->picture.Name(), button)) continue;
          EXPECT_LE(PointsUnder(*sprite, covers), kMostPointsUnder)
              << screen.width << "x" << screen.height << ", room " << level << ": "
              << sprite->picture.Name() << " lies under the " << button << ", from x "
              << sprite->WorldBounds().min.x << " to " << sprite->WorldBounds().max.x;
        }
      }
      // Pictures named otherwise would go unlooked at and pass.
      EXPECT_GT(looked, 0) << "room " << level << " draws nothing from " << sheet;
    }
  }
}

}  // namespace
}  // namespace game
