/*
 * Feeds input and time to ImGui once a frame, lets listeners build their windows, and copies the
 * resulting triangles into the draw list. ImGui measures y from the top and the engine from the
 * bottom, so positions are flipped on the way in and out. `RunWindows` has to come first: it
 * creates the context and sets the flag that the other two test before they touch ImGui.
 */
#include "engine/render/overlay.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <cstring>
#include <optional>

#include "engine/core/error.h"
#include "engine/core/frame.h"
#include "engine/input/input.h"
#include "engine/io/content.h"
#include "engine/platform/window.h"
#include "engine/render/draw_list.h"
#include "engine/render/image.h"

namespace engine {
namespace {

// Glyphs are baked larger than they are shown, so that enlarged text stays sharp.
constexpr float kFontSize = 24, kShownFontSize = 18;

class Context {
 public:
  Context() {
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    // Keeps ImGui from saving window positions to disk.
    io.IniFilename = nullptr;
    // 18 / 24 = 0.75, which shows the larger baked glyphs at their intended size.
    io.FontGlobalScale = kShownFontSize / kFontSize;
    ImGui::GetStyle().WindowPadding = {6, 4};
    ImGui::GetStyle().FramePadding = {6, 2};
    // Without this file ImGui bakes its built-in font instead. The Chinese range is large, so
    // single oversampling and an unrounded height keep the texture smaller.
    if (const auto file = Content::Locate("Fonts/Chinese.font")) {
      ImFontConfig config;
      config.OversampleH = 1;
      io.Fonts->Flags |= ImFontAtlasFlags_NoPowerOfTwoHeight;
      io.Fonts->AddFontFromFileTTF(file->c_str(), kFontSize, &config,
                                   io.Fonts->GetGlyphRangesChineseFull());
    }
    unsigned char* pixels = nullptr;
    int width = 0, height = 0;
    io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
    Image image(width, height);
    std::memcpy(&image.pixels[0].r, pixels, image.pixels.size() * sizeof(Pixel));
    glyphs = Picture::FromImage(std::move(image));
    // Frees ImGui's pixels and font data, so it must follow the copy above.
    io.Fonts->ClearTexData();
    io.Fonts->ClearInputData();
  }
  Context(const Context&) = delete;
  ~Context() { ImGui::DestroyContext(); }

  Picture glyphs;
};

// Made for the first window, since its glyphs take a moment.
PerRun<std::optional<Context>> context;
PerRun<bool> shown;

// Its own inverse, so it serves both directions: on a screen 600 high, 100 becomes 500 and 500
// becomes 100.
Vec2 Flipped(float x, float y) { return {x, Screen::Size().y - y}; }

DrawList::Vertex ToVertex(const ImDrawVert& vertex) {
  const ImVec4 color = ImGui::ColorConvertU32ToFloat4(vertex.col);
  return {Flipped(vertex.pos.x, vertex.pos.y),
          {vertex.uv.x, 1 - vertex.uv.y},
          {color.x, color.y, color.z, color.w}};
}

}  // namespace

bool Overlay::HasPointer() {
  if (!shown()) return false;
  // A press stays with whoever took it. ImGui cannot answer for a new one: it runs at the end of
  // the frame, and a finger does not hover first.
  if (ImGui::GetIO().MouseDown[0]) return ImGui::GetIO().WantCaptureMouse;
  const Vec2 pointer = Flipped(Input::PointerPosition().x, Input::PointerPosition().y);
  // These are the windows as ImGui last laid them out, not yet those of the coming frame.
  const auto& windows = ImGui::GetCurrentContext()->Windows;
  return std::any_of(windows.begin(), windows.end(), [&](const ImGuiWindow* window) {
    return window->Active && window->OuterRectClipped.Contains(ImVec2(pointer.x, pointer.y));
  });
}

void Overlay::RunWindows() {
  shown() = !On_Gui().Empty();
  if (!shown()) return;
  if (!context()) context().emplace();
  ImGuiIO& io = ImGui::GetIO();
  const Vec2 pointer = Flipped(Input::PointerPosition().x, Input::PointerPosition().y);
  io.DisplaySize = {Screen::Size().x, Screen::Size().y};
  // ImGui insists on a positive step, even when no time has passed.
  io.DeltaTime = std::max(Time::UnscaledDelta(), 1e-4f);
  io.MousePos = {pointer.x, pointer.y};
  // Any touch counts as the left button held down.
  io.MouseDown[0] = Input::MouseHeld(MouseButton::Left) || !Input::Touches().empty();
  io.MouseWheel = Input::Wheel();
  ImGui::NewFrame();
  Guarded([] { On_Gui().Raise(); });
  // Each `NewFrame` needs its `Render`, which also prepares the data that `AddTo` reads.
  ImGui::Render();
}

void Overlay::AddTo(DrawList& list) {
  if (!shown()) return;
  const ImDrawData& data = *ImGui::GetDrawData();
  for (int i = 0; i < data.CmdListsCount; ++i) {
    const ImDrawList& window = *data.CmdLists[i];
    for (const ImDrawCmd& command : window.CmdBuffer) {
      const ImVec4& clip = command.ClipRect;
      // One mesh for each command, since each has its own clip.
      DrawList::Mesh& mesh = list.overlay.emplace_back();
      mesh.texture = context()->glyphs.GetTexture();
      // The lower edge, `w`, becomes the smaller y: on a screen 600 high, 100 to 300 from the top
      // becomes 300 to 500.
      mesh.clip = {Flipped(clip.x, clip.w), Flipped(clip.z, clip.y)};
      const ImDrawIdx* indices = window.IdxBuffer.Data + command.IdxOffset;
      for (unsigned k = 0; k < command.ElemCount; ++k) {
        // Indices are resolved here, so every three vertices in the list form a triangle.
        mesh.triangles.push_back(ToVertex(window.VtxBuffer[indices[k]]));
      }
    }
  }
}

}  // namespace engine
