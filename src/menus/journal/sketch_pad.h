// The notebook and its sketch pad: pages of the screen's size, kept as PNG files in the data
// folder.
#pragma once

#include <string>
#include <vector>

#include "engine/render/picture.h"
#include "input_ui/widgets/drag_input.h"
#include "shell/screens/zub_window.h"

namespace engine {
class Graphic;
class Table;
class Toggle;
}  // namespace engine

namespace game {

class Painter : public ZubDragInput {
 public:
  enum class Tool { brush, eraser };

  static void Describe(Type<Painter>& type);

  void Showing();
  // Ends any stroke and saves.
  void Closing();
  // Writes the changed pages. One that cannot be written stays changed.
  void SaveTextures();

  void ToolChanged();
  void PageChanged();
  void ClickCleanDraw();
  void OnPress(bool isPressed) override;

  // False while another window, such as the alert, lies over the notebook.
  bool PainterControlEnable() const;
  Picture CurrentText() const { return GetText(selectIndex); }
  Picture GetText(int index) const;
  bool GetDirtyState(int index) const { return dirtyStates.at(index); }
  void SetDirtyState(int index, bool dirty) { dirtyStates.at(index) = dirty; }
  bool IsBrush() const { return curTool == Tool::brush; }
  bool IsEraser() const { return curTool == Tool::eraser; }
  float FixRatio() const;
  void ShowEraser(bool show) { eraserObj->SetActive(show); }
  void MoveBrush(Vec2 screenPos) {}  // The brush has no cursor.

  Picture baseTex;  // The blank page.
  // Radii in pixels of a screen 1080 high. A stroke thins from the first to the second.
  float brushMaxSize = 2.3f, brushMinSize = 2;
  float brushSizeSpeed = 1;
  float hardness = 2;
  float eraseSize = 5;
  Color brushColor, earseColor;
  Ref<Graphic> eraserText;
  Ref<Toggle> penBtn;  // Off is the eraser.
  Ref<Object> eraserObj;
  std::vector<Ref<Toggle>> pageToggles;
  Ref<Table> pageTabGrid;
  float smooth = 3;
  float zoom = 1;

 protected:
  void OnCreate() override;
  void OnDragBeginHandle(Vec2 fingerPos, Vec2 startPos) override;
  void OnDragMoveHandle(Vec2 fingerPos, Vec2 delta) override;

 private:
  void LoadPage(int index);
  void CleanPage();
  Vec2 ExchangeImgPos(Vec2 screenPos) const;
  // Takes the brush on to the point, or the eraser's cursor.
  void Follow(Vec2 screenPos);
  void DrawCachePaths(bool clear);
  void Draw(Vec2 from, Vec2 to);

  Vec2 oldPos;
  Tool curTool = Tool::brush;
  float lerpValue = 0;
  std::vector<Picture> totalTexts;
  int selectIndex = 0;
  Ref<Graphic> paintText;
  std::vector<Vec2> drawPaths;
  std::vector<bool> dirtyStates;
};

class NotebookWindow : public ZubWindow {
 public:
  static void Describe(Type<NotebookWindow>& type);

  Ref<Painter> painter;

 protected:
  void OnShowIng(const Values& args) override;
  void OnClosing() override;
};

}  // namespace game
