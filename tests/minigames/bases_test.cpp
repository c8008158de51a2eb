/*
 * Tests two building blocks of the puzzles, a grid of cells and a pen that draws lines, in small
 * scenes written as YAML. The fixture registers the component types and mounts the Stroke template
 * first, because the scenes name both.
 */
#include "engine/render/sprite.h"
#include "engine/render/types.h"
#include "input_ui/navigation.h"
#include "input_ui/widgets/draw_line.h"
#include "input_ui/widgets/types.h"
#include "minigames/base/instance_list.h"
#include "minigames/types.h"
#include "support/scene_test.h"

namespace game {
namespace {

class PuzzleBasesTest : public SceneTest {
 protected:
  PuzzleBasesTest() {
    RegisterRender(types);
    RegisterGameWidgets(types);
    RegisterMinigames(types);
    Content::MountText("Stroke.yaml", "Line: {}");
  }
};

TEST_F(PuzzleBasesTest, AGridFillsRowByRowAndConvertsBetweenCellsAndPoints) {
  Load(R"(
- name: Grid
  at: [10, 20]
  InstanceList: { hCount: 3, vCount: 2, space: 0.5, cellTemplate: /Stroke }
  children: [{ name: Leftover }])");
  InstanceList& grid = *At("Grid")->Get<InstanceList>();
  std::string names;
  for (const Ref<Object>& cell : At("Grid")->Children()) names += cell->Name() + " ";
  // Names are column, then row. The child from the scene is gone.
  EXPECT_EQ(names, "0_0 1_0 2_0 0_1 1_1 2_1 ");
  // A cell and its space take 1.5, and rows go down: 10 + 2 * 1.5 = 13 and 20 - 1.5 = 18.5.
  EXPECT_EQ(grid.GetInstance(2, 1)->Position(), Vec3(13, 18.5f, 0));
  EXPECT_FALSE(grid.GetInstance(3, 0));
  EXPECT_THROW(grid.SetInstance(At("Grid"), 0, 2), Error);

  // Cell 5, 5 is held to the last one, 2, 1; with false it is reckoned as it stands, 5 * 1.5 =
  // 7.5.
  EXPECT_EQ(grid.GetLocalPosition(5, 5), Vec3(3, -1.5f, 0));
  EXPECT_EQ(grid.GetLocalPosition(5, 5, false), Vec3(7.5f, -7.5f, 0));
  // The offsets 2.9 and 1.6 divided by 1.5 give 1.93 and 1.07, both rounded down to 1.
  EXPECT_EQ(grid.GetIndexByPosition({12.9f, 18.4f, 0}), ZubPoint2(1, 1));
  EXPECT_EQ(grid.GetIndexByPosition({9.95f, 20, 0}), ZubPoint2(0, 0));
  EXPECT_EQ(grid.GetIndexByPosition({9.95f, 20, 0}, false), ZubPoint2(-1, 0));
  EXPECT_EQ(grid.GetPointByDirection({1, 1}, ZubDirection::up), ZubPoint2(1, 0));
  EXPECT_EQ(grid.GetPointByDirection({1, 1}, ZubDirection::none), ZubPoint2(0, 0));
}

TEST_F(PuzzleBasesTest, CleanedLinesAreReusedBeforeNewOnesAreMade) {
  Load(R"(
- name: Pen
  DrawLine: { parent: self, lineInstance: /Stroke }
  children: [{ name: Old, each: 2, Line: {} }])");
  DrawLine& pen = *At("Pen")->Get<DrawLine>();
  pen.Clean();
  pen.DrawByPoints({{.to = {1, 0, 0}}, {.to = {2, 0, 0}}, {.to = {3, 0, 0}}});
  std::vector<float> ends;
  for (const auto& line : At("Pen")->GetAllInChildren<Line>()) ends.push_back(line->points[1].x);
  EXPECT_THAT(ends, testing::ElementsAre(1, 2, 3));
  // Two lines were there and three are drawn, so only one is new; without reuse there would be
  // five.
  EXPECT_EQ(At("Pen")->ChildCount(), 3);
}

}  // namespace
}  // namespace game
