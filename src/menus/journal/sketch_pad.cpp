/*
 * Lets the player draw and erase on several pages held in memory, and writes the changed ones to
 * disk. Pages are loaded on first use into totalTexts, with a matching entry in dirtyStates that
 * marks what has to be saved. Press and drag events are turned into page coordinates and end in
 * Draw, the brush by way of the points in drawPaths and the eraser directly. Saving happens when
 * the notebook closes and when the program quits.
 */
#include "menus/journal/sketch_pad.h"

#include <algorithm>

#include "data/file_controll.h"
#include "data/tables/config_manager.h"
#include "engine/io/files.h"
#include "engine/platform/device.h"
#include "engine/platform/window.h"
#include "engine/render/paint.h"
#include "engine/ui/controls.h"
#include "engine/ui/event_camera.h"
#include "engine/ui/layout.h"
#include "engine/ui/picking.h"
#include "gameplay/level/object_control.h"
#include "input_ui/alert_window.h"
#include "input_ui/config.h"
#include "shell/screens/gui_control.h"
#include "shell/util/zub_tool.h"

namespace game {
namespace {

constexpr const char* kClearQuestion = "2023";

// Makes the folder when it is missing, so it throws `FileError` when it cannot.
std::string PagePath(int index) {
  const std::string folder = Device::DataFolder() + "/painter";
  if (!FileControll::FolderExist(folder)) FileControll::CreateFolder(folder);
  return fmt::format("{}/paint_{}.png", folder, index);
}

std::optional<Image> ReadPage(int index) {
  try {
    // Inside the try because building the path may create the folder and throw. A missing file, a
    // file that is no image and a failed read all return nothing, and the caller then starts from
    // the blank page.
    const std::string path = PagePath(index);
    const std::optional<std::string> bytes = FileControll::ReadFile(path);
    if (!bytes) return std::nullopt;
    std::optional<Image> page = DecodeImage(*bytes);
    if (!page) Log::Warning("绘制内容不是图片，该页从空白开始：{}", path);
    return page;
  } catch (const FileError& error) {
    Log::Error("绘制内容读取失败：{}", error.what());
    return std::nullopt;
  }
}

// A page saved at another resolution is stretched to the present screen.
Image AtScreenSize(const Image& image) { return image.Resized(Screen::Width(), Screen::Height()); }

}  // namespace

void Painter::Describe(Type<Painter>& type) {
  type.Extends<ZubDragInput>()
      .Field("baseTex", &Painter::baseTex)
      .Field("brushMaxSize", &Painter::brushMaxSize)
      .Field("brushMinSize", &Painter::brushMinSize)
      .Field("brushSizeSpeed", &Painter::brushSizeSpeed)
      .Field("hardness", &Painter::hardness)
      .Field("eraseSize", &Painter::eraseSize)
      .Field("brushColor", &Painter::brushColor)
      .Field("earseColor", &Painter::earseColor)
      .Field("eraserText", &Painter::eraserText)
      .Field("penBtn", &Painter::penBtn)
      .Field("eraserObj", &Painter::eraserObj)
      .Field("pageToggles", &Painter::pageToggles)
      .Field("pageTabGrid", &Painter::pageTabGrid)
      .Field("smooth", &Painter::smooth)
      .Field("zoom", &Painter::zoom)
      .Method("ToolChanged", &Painter::ToolChanged)
      .Method("PageChanged", &Painter::PageChanged)
      .Method("ClickCleanDraw", &Painter::ClickCleanDraw);
}

void Painter::OnCreate() {
  ZubDragInput::OnCreate();
  Frame::On(Phase::Quit).Add(this, &Painter::SaveTextures);  // The notebook may still be open.
  ShowEraser(false);
  for (size_t i = Config::SupportDrawTabCount; i < pageToggles.size(); ++i) {
    pageToggles[i]->Owner().SetActive(false);
  }
  pageTabGrid->Reposition();
  // Both lists need their full size before LoadPage, which reaches into them with a checked index.
  totalTexts.resize(Config::SupportDrawTabCount);
  dirtyStates.resize(Config::SupportDrawTabCount);
  LoadPage(0);
  // Scales the sizes in place, so this may run only once per object; a second pass would multiply
  // them again.
  for (float* size : {&brushMaxSize, &brushMinSize, &brushSizeSpeed, &eraseSize})
    *size *= FixRatio();
}

bool Painter::PainterControlEnable() const { return GUIControl::IsCurrentWindow(ScreenName::Draw); }

Picture Painter::GetText(int index) const { return ZubTool::GetValueFromArray(totalTexts, index); }

// At zoom 1 a screen 2160 high gives 2, so an eraseSize of 5 becomes 10 pixels.
float Painter::FixRatio() const { return zoom * Screen::Size().y / 1080; }

void Painter::Showing() { penBtn->SetOn(true); }

void Painter::Closing() {
  ShowEraser(false);
  // Drops the point kept for the next segment, so the stroke cannot go on after the notebook is
  // closed.
  drawPaths.clear();
  SaveTextures();
}

void Painter::LoadPage(int index) {
  // A page already in memory is kept, since reading it again would lose strokes not yet saved.
  if (totalTexts.at(index)) return;
  const std::optional<Image> saved = Config::SupportPaintSave ? ReadPage(index) : std::nullopt;
  totalTexts[index] = Picture::FromImage(AtScreenSize(saved ? *saved : baseTex.Pixels()));
}

void Painter::SaveTextures() {
  if (!Config::SupportPaintSave) return;
  Log::Info("保存绘制内容！");
  for (int index = 0; index < static_cast<int>(totalTexts.size()); ++index) {
    // Skips pages without changes and pages that were never opened.
    if (!GetDirtyState(index) || !GetText(index)) continue;
    // A page that could not be written stays marked, and is tried again at the next close.
    try {
      if (FileControll::WriteFile(PagePath(index), EncodePng(GetText(index).Pixels()))) {
        SetDirtyState(index, false);
      }
    } catch (const FileError& error) {
      Log::Error("文件写入失败：{}", error.what());
    }
  }
}

void Painter::ToolChanged() {
  curTool = penBtn->IsOn() ? Tool::brush : Tool::eraser;
  if (IsBrush()) ShowEraser(false);
}

void Painter::PageChanged() {
  const auto tab = std::find(pageToggles.begin(), pageToggles.end(), Toggle::Current());
  // Ignores a toggle that is not one of the tabs or that has just gone off, so only the newly
  // chosen tab switches the page.
  if (tab == pageToggles.end() || !(*tab)->IsOn()) return;
  selectIndex = static_cast<int>(tab - pageToggles.begin());
  LoadPage(selectIndex);
  // On the first page change only, finds the graphic that shows the page and anchors it to the
  // camera.
  if (!paintText) {
    paintText = Get<Graphic>();
    ObjectControl::BindAnchorToCamera(*Owner().GetOrAdd<Anchor>());
  }
  paintText->SetPicture(CurrentText());
}

void Painter::ClickCleanDraw() {
  // The page is wiped by the callback, not here, so the drawing stays until the question is
  // answered.
  AlertWindow::Show(ConfigManager::GetDialogText(kClearQuestion),
                    Callback<>(this, &Painter::CleanPage));
}

void Painter::CleanPage() {
  CurrentText().EditPixels() = AtScreenSize(baseTex.Pixels());
  // Clearing counts as a change; without the mark the old drawing would come back from disk.
  SetDirtyState(selectIndex, true);
}

Vec2 Painter::ExchangeImgPos(Vec2 screenPos) const {
  // Keeps the top edges together when page and screen differ in height: with a page of 1080 and a
  // screen of 1200, y 1200 becomes 1080 and y 1100 becomes 980.
  return {screenPos.x, CurrentText().PixelSize().y - (Screen::Size().y - screenPos.y)};
}

void Painter::OnPress(bool isPressed) {
  ZubDragInput::OnPress(isPressed);
  if (!PainterControlEnable()) return;
  SetDirtyState(selectIndex, true);
  if (isPressed) {
    // Points may be left from a stroke whose release came while another window was on top; they
    // must not be joined to this one.
    drawPaths.clear();
    oldPos = ExchangeImgPos(EventCamera::LastPosition());
    // A line of almost no length, so a tap without a drag still leaves a dot.
    Draw(oldPos, oldPos + Vec2(0.01f, 0));
    Follow(EventCamera::LastPosition());
  } else {
    ShowEraser(false);
    // Empties the list, so the next stroke does not start from the end of this one.
    if (IsBrush()) DrawCachePaths(true);
  }
}

void Painter::OnDragBeginHandle(Vec2 fingerPos, Vec2 startPos) {
  ZubDragInput::OnDragBeginHandle(fingerPos, startPos);
  if (!PainterControlEnable()) return;
  oldPos = ExchangeImgPos(fingerPos);
  // Each drag starts at the full brush width again.
  lerpValue = 0;
  Follow(fingerPos);
}

void Painter::OnDragMoveHandle(Vec2 fingerPos, Vec2 delta) {
  ZubDragInput::OnDragMoveHandle(fingerPos, delta);
  if (!PainterControlEnable()) return;
  const Vec2 point = ExchangeImgPos(fingerPos);
  // The eraser draws straight from the last point to this one and moves oldPos along. The brush
  // does its drawing in Follow.
  if (IsEraser()) Draw(point, std::exchange(oldPos, point));
  Follow(fingerPos);
}

void Painter::Follow(Vec2 screenPos) {
  if (IsBrush()) {
    drawPaths.push_back(ExchangeImgPos(screenPos));
    DrawCachePaths(false);
  } else {
    eraserObj->SetPosition(Picking::ToWorld(*eraserObj, screenPos));
    ShowEraser(true);
  }
}

void Painter::DrawCachePaths(bool clear) {
  std::vector<Vec2> points = std::exchange(drawPaths, {});
  // The last point is put back so that the next segment joins on: A and B draw A-B and keep B,
  // then C draws B-C. A single point draws nothing.
  if (!clear && !points.empty()) drawPaths.push_back(points.back());
  if (points.size() > 2 && smooth >= 1) points = ZubTool::ExchangeSmoothCurve(points, smooth);
  for (size_t i = 1; i < points.size(); ++i) Draw(points[i - 1], points[i]);
}

// The page goes to the graphics card once a frame, however many segments were painted.
void Painter::Draw(Vec2 from, Vec2 to) {
  Picture page = CurrentText();
  if (!page) return;
  // The radius shrinks as lerpValue grows: before scaling, 0 gives 2.3, 0.5 gives 2.15, and 1 or
  // more stays at 2. The value itself is not capped, so the clamp is needed.
  const float radius =
      IsEraser() ? eraseSize : Lerp(brushMaxSize, brushMinSize, Clamp01(lerpValue));
  lerpValue += brushSizeSpeed * Time::Delta();
  PaintLine(from, to, radius, IsEraser() ? earseColor : brushColor, hardness, page.EditPixels());
}

void NotebookWindow::Describe(Type<NotebookWindow>& type) {
  type.Extends<ZubWindow>().Field("painter", &NotebookWindow::painter);
}

void NotebookWindow::OnShowIng(const Values& args) {
  ZubWindow::OnShowIng(args);
  painter->Showing();
}

void NotebookWindow::OnClosing() {
  ZubWindow::OnClosing();
  // The painter has no close event of its own here; without this call the pages would wait for the
  // program to quit before being saved.
  painter->Closing();
}

}  // namespace game
