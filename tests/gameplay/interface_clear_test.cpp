// Nothing that the player uses or collects in a room lies under the buttons in the screen's
// corners, at any shape of the screen: the camera shows more of a room on a wider or a squarer one.
#include <array>

#include "engine/physics/collider.h"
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

}  // namespace
}  // namespace game
