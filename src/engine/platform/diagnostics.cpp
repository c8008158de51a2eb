#include "engine/platform/diagnostics.h"

#include <SDL.h>
#include <malloc.h>

#include <cstdlib>
#include <fstream>

#include "engine/platform/window.h"

namespace engine {
namespace {

constexpr unsigned kGlVendor = 0x1F00, kGlRenderer = 0x1F01;

std::string FirstLine(const std::string& path) {
  std::ifstream file(path);
  std::string line;
  std::getline(file, line);
  return line;
}

std::string GlString(unsigned name) {
  if (!SDL_GL_GetCurrentContext()) return "";
  const auto get =
      reinterpret_cast<const char* (*)(unsigned)>(SDL_GL_GetProcAddress("glGetString"));
  const char* text = get ? get(name) : nullptr;
  return text ? text : "";
}

}  // namespace

HeapUse Diagnostics::Heap() {
  const struct mallinfo2 heap = mallinfo2();
  return {heap.arena + heap.hblkhd, heap.uordblks + heap.hblkhd};
}

void Diagnostics::TrimHeap() { malloc_trim(0); }

GraphicsFacts Diagnostics::Graphics() {
  SDL_Window* window = Window::Current().Native();
  SDL_RendererInfo info{};
  if (!window || SDL_GetRendererInfo(SDL_GetRenderer(window), &info) != 0) return {};
  const std::string card = "/sys/class/drm/card0/device/";
  const std::string bytes = FirstLine(card + "mem_info_vram_total");
  return {.name = GlString(kGlRenderer),
          .type = info.name,
          .memoryMb =
              bytes.empty() ? "" : std::to_string(std::strtoull(bytes.c_str(), nullptr, 10) >> 20),
          .deviceId = FirstLine(card + "device"),
          .vendor = GlString(kGlVendor),
          .vendorId = FirstLine(card + "vendor")};
}

std::string Diagnostics::MachineId() { return FirstLine("/etc/machine-id"); }

}  // namespace engine
