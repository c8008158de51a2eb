/*
 * Collects log lines through a hook and draws them, with figures on memory, machine, screen and
 * product, in an ImGui window. WhenStarted registers two callbacks: LogHandler appends to the line
 * list and the counts per level, and DrawWindow reads both when the overlay draws. Update
 * separately turns counted frames into the rate on the FPS button, which also switches between the
 * small and the expanded window. DrawPanels then picks one panel by _debugType. Free functions
 * draw the panels that need nothing from the component.
 */
#include "startup/dev/debugger.h"

#include <imgui.h>

#include "engine/platform/application.h"
#include "engine/platform/clock.h"
#include "engine/platform/device.h"
#include "engine/platform/diagnostics.h"
#include "engine/platform/process.h"
#include "engine/platform/window.h"
#include "engine/render/overlay.h"
#include "engine/render/texture.h"

namespace game {
namespace {

constexpr Color kGray{0.5f, 0.5f, 0.5f, 1}, kYellow{1, 0.92f, 0.016f, 1}, kRed{1, 0, 0, 1};
constexpr const char* kLevelNames[] = {"Info", "Warning", "Error", "Fatal"};
// Indexed by LogLevel, like kLevelNames and Debugger::_levels. The three must keep the same order
// and length, so a new level needs an entry in each.
constexpr Color kLevelColors[] = {Color::White(), kYellow, kRed, kRed};
constexpr float kRowHeight = 30;

// Colours the text of what is drawn while it lives.
struct TextColor {
  explicit TextColor(Color c) { ImGui::PushStyleColor(ImGuiCol_Text, {c.r, c.g, c.b, c.a}); }
  // A copy would pop the style colour a second time, and ImGui needs each push matched by one pop.
  TextColor(const TextColor&) = delete;
  ~TextColor() { ImGui::PopStyleColor(); }
};

void Line(const std::string& text) { ImGui::TextUnformatted(text.c_str()); }

void Fact(const char* label, const std::string& value, const char* unit = "") {
  // An empty value shows as unknown and drops the unit, so callers can pass "" for a fact they
  // could not get.
  Line(label + (value.empty() ? "未知" : value + unit));
}

template <class F>
void Box(const char* id, float height, F&& draw) {
  // EndChild stands outside the test because ImGui requires it even when BeginChild returns false.
  // A height of 0 takes the remaining space, and a negative one leaves that much free below the
  // box.
  if (ImGui::BeginChild(id, {0, height}, true, ImGuiWindowFlags_HorizontalScrollbar)) draw();
  ImGui::EndChild();
}

void DrawMemory() {
  const auto megabytes = [](double bytes) {
    // Decimal megabytes, cut to a whole number.
    return std::to_string(static_cast<long>(bytes / 1e6));
  };
  const HeapUse heap = Diagnostics::Heap();
  const MemoryUse process = Device::Memory();
  const auto reserved = static_cast<double>(heap.reservedBytes),
             used = static_cast<double>(heap.usedBytes);
  Line("Memory Information");
  // Leaves 60 units at the bottom for the two buttons.
  Box("memory", -2 * kRowHeight, [&] {
    Fact("总内存：", megabytes(reserved), "MB");
    Fact("已占用内存：", megabytes(used), "MB");
    Fact("空闲中内存：", megabytes(reserved - used), "MB");
    // There is no managed heap; the nearest true figures are those of the whole process.
    Fact("进程峰值内存：", megabytes(process.peakResidentMb * (1 << 20)), "MB");
    // The device counts in units of 2^20 bytes, so 100 of them are 104857600 bytes and show as
    // 104MB, on the same scale as the heap figures.
    Fact("进程常驻内存：", megabytes(process.residentMb * (1 << 20)), "MB");
  });
  if (ImGui::Button("卸载未使用的资源")) Texture::ReleaseIdle();
  if (ImGui::Button("使用GC垃圾回收")) Diagnostics::TrimHeap();
}

void DrawSystem() {
  struct Facts {
    SystemFacts system = Device::System();
    GraphicsFacts graphics = Diagnostics::Graphics();
    std::string machineId = Diagnostics::MachineId();
  };
  // Kept between frames, so that drawing the panel does not query the machine again each time.
  static PerRun<Facts> facts;
  const SystemFacts& system = facts().system;
  const GraphicsFacts& graphics = facts().graphics;
  Line("System Information");
  Box("system", 0, [&] {
    Fact("操作系统：", system.operatingSystem);
    Fact("系统内存：", std::to_string(system.memoryMb), "MB");
    Fact("处理器：", system.processor);
    Fact("处理器数量：", std::to_string(system.processorCount));
    Fact("显卡：", graphics.name);
    Fact("显卡类型：", graphics.type);
    Fact("显存：", graphics.memoryMb, "MB");
    Fact("显卡标识：", graphics.deviceId);
    Fact("显卡供应商：", graphics.vendor);
    Fact("显卡供应商标识码：", graphics.vendorId);
    Fact("设备模式：", Device::Model());
    Fact("设备名称：", system.hostName);
    Fact("设备类型：", Device::IsMobile()    ? "Handheld"
                       : Device::IsConsole() ? "Console"
                                             : "Desktop");
    Fact("设备标识：", facts().machineId);
  });
}

void DrawScreen() {
  Window& window = Window::Current();
  const auto text = [](PixelSize size) { return fmt::format("{0}x{1}", size.width, size.height); };
  Line("Screen Information");
  Box("screen", 0, [&] {
    // A DPI of zero or less becomes an empty value, which Fact shows as unknown.
    Fact("DPI：", window.Dpi() > 0 ? fmt::format("{:.0f}", window.Dpi()) : "");
    Fact("分辨率：", text(window.Size()));
    if (ImGui::Button("全屏")) window.SetMode(window.Size(), !window.IsFullscreen());
    for (const PixelSize size : window.DisplayResolutions()) {
      if (ImGui::Button(text(size).c_str())) window.SetMode(size, window.IsFullscreen());
    }
  });
}

// The engine draws at one quality, so there is no step to take either way.
void DrawQuality() {
  Line("Quality Information");
  Line("图形质量：Default [最低]");
  ImGui::BeginDisabled();
  ImGui::Button("降低一级图形质量");
  ImGui::Button("提升一级图形质量");
  ImGui::EndDisabled();
}

}  // namespace

void Debugger::Describe(Type<Debugger>& type) {
  type.Extends<Component>()
      .Field("AllowDebugging", &Debugger::AllowDebugging)
      .Field("Expansion_Size", &Debugger::Expansion_Size)
      .Field("UnExpansion_Size", &Debugger::UnExpansion_Size);
}

// Both callbacks end with the component, whatever `AllowDebugging` is by then.
void Debugger::WhenStarted() {
  // Read once for the hook: a component started with this off collects no lines even if it is
  // turned on later, whereas DrawWindow and Update test it on each call.
  if (AllowDebugging) Log::Hook().Add(this, &Debugger::LogHandler);
  Overlay::On_Gui().Add(this, &Debugger::DrawWindow);
  _lastShowFPSTime = RealTime::Seconds();
}

void Debugger::Update() {
  if (!AllowDebugging) return;
  ++_frameNumber;
  const double elapsed = RealTime::Seconds() - _lastShowFPSTime;
  if (elapsed < 1) return;
  // The average over the whole interval, which is at least a second: 61 frames in 1.02 seconds
  // give 59.8, stored as 59. The exchange also starts the next count at zero.
  _fps = static_cast<int>(std::exchange(_frameNumber, 0) / elapsed);
  _lastShowFPSTime = RealTime::Seconds();
}

void Debugger::LogHandler(LogLevel level, const std::string& condition) {
  const auto index = static_cast<size_t>(level);
  ++_levels[index].count;
  // The call stack has to be taken now, while the logging call is still on it. The detail box only
  // shows the stored text later.
  _logInformations.push_back({LocalClock::Now().Format("HH:mm:ss"), kLevelNames[index], condition,
                              Process::CallStack(), level});
}

Color Debugger::FpsColor() const {
  const auto any = [this](LogLevel level) { return _levels[static_cast<size_t>(level)].count > 0; };
  // An error outranks a warning. The counts decide, not the level filters, so hiding a level does
  // not change the colour, and it lasts until "Clear" zeroes the counts.
  return any(LogLevel::Error) ? kRed : any(LogLevel::Warning) ? kYellow : Color::White();
}

void Debugger::DrawWindow() {
  if (!AllowDebugging || !ActiveAndEnabled()) return;
  const Vec2 size = _expansion ? Expansion_Size : UnExpansion_Size;
  // The position is only a first default, so the window can be dragged. The size is set again on
  // each draw because it follows _expansion.
  ImGui::SetNextWindowPos({0, 0}, ImGuiCond_FirstUseEver);
  ImGui::SetNextWindowSize({size.x, size.y});
  constexpr int kFlags =
      ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoScrollbar;
  if (ImGui::Begin("DEBUGGER", nullptr, kFlags)) {
    _expansion ? DrawPanels() : DrawFpsButton({80, kRowHeight});
  }
  ImGui::End();
}

void Debugger::DrawFpsButton(Vec2 size) {
  const TextColor color(FpsColor());
  // ImGui takes the id from the part after ###. Without it the id would change with the number,
  // and a click during which the rate changed would be lost.
  if (ImGui::Button(fmt::format("FPS:{}###fps", _fps).c_str(), {size.x, size.y}))
    _expansion = !_expansion;
}

void Debugger::DrawPanels() {
  DrawFpsButton({0, kRowHeight});
  for (const DebugType panel : EnumValues<DebugType>()) {
    // Lives for one pass of the loop, so each button gets its own colour.
    const TextColor color(panel == _debugType ? Color::White() : kGray);
    ImGui::SameLine();
    if (ImGui::Button(EnumName(panel).c_str(), {0, kRowHeight})) _debugType = panel;
  }
  switch (_debugType) {
    case DebugType::Console: return DrawConsole();
    case DebugType::Memory: return DrawMemory();
    case DebugType::System: return DrawSystem();
    case DebugType::Screen: return DrawScreen();
    case DebugType::Quality: return DrawQuality();
    case DebugType::Environment: return DrawEnvironment();
  }
}

void Debugger::DrawConsole() {
  if (ImGui::Button("Clear")) {
    _logInformations.clear();
    // Must be reset together with the list, since the detail box uses it as an index without
    // checking the upper end.
    _currentLogIndex = -1;
    for (LevelFilter& level : _levels) level.count = 0;
  }
  for (size_t i = 0; i < _levels.size(); ++i) {
    const TextColor color(_levels[i].show ? Color::White() : kGray);
    ImGui::SameLine();
    // Gives "Error [3]###Error", for example: the count can rise without changing the checkbox's
    // id.
    ImGui::Checkbox(fmt::format("{0} [{1}]###{0}", kLevelNames[i], _levels[i].count).c_str(),
                    &_levels[i].show);
  }
  Box("lines", 165, [this] {
    for (int i = 0; i < static_cast<int>(_logInformations.size()); ++i) {
      const LogData& line = _logInformations[i];
      if (!_levels[static_cast<size_t>(line.level)].show) continue;
      const TextColor color(kLevelColors[static_cast<size_t>(line.level)]);
      // The radio buttons share one label, so the line's index tells them apart.
      ImGui::PushID(i);
      // The index is the place in the full list, not among the visible lines, so a selection
      // survives a change of filter and its details stay on show even when its level is hidden.
      ImGui::RadioButton("##select", &_currentLogIndex, i);
      ImGui::PopID();
      ImGui::SameLine();
      Line(fmt::format("[{}] [{}] {}", line.type, line.time, line.message));
    }
  });
  Box("detail", 100, [this] {
    if (_currentLogIndex < 0) return;
    const LogData& line = _logInformations[_currentLogIndex];
    Line(line.message + "\r\n\r\n" + line.stackTrace);
  });
}

void Debugger::DrawEnvironment() {
  const DeviceFacts& facts = Device::Facts();
  Line("Environment Information");
  // Leaves 90 units for the two buttons and the gap between them.
  Box("environment", -3 * kRowHeight, [&] {
    Fact("项目名称：", facts.productName);
    Fact("项目ID：", facts.packageIdentifier);
    Fact("项目版本：", facts.version);
    Fact("引擎版本：", facts.version);  // The engine is released with the game.
    Fact("公司名称：", facts.companyName);
  });
  if (ImGui::Button("退出程序")) Application::Quit();
  ImGui::Dummy({0, 10});
  // DrawWindow then returns at its ActiveAndEnabled test, so the window cannot bring itself back.
  if (ImGui::Button("关闭Debugger")) Owner().SetActive(false);
}

}  // namespace game
