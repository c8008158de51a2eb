/*
 * Gathers figures from the C library's allocator, the window and /sys, leaving a text empty where
 * its file cannot be read.
 */
#include "engine/platform/diagnostics.h"

#include <malloc.h>

#include <cstdlib>
#include <fstream>

#include "engine/platform/window.h"

namespace engine {
namespace {

std::string FirstLine(const std::string& path) {
  std::ifstream file(path);
  std::string line;
  std::getline(file, line);
  return line;
}

}  // namespace

HeapUse Diagnostics::Heap() {
  const struct mallinfo2 heap = mallinfo2();
  // Blocks mapped on their own are not part of the arena, so they are added to both sums.
  return {heap.arena + heap.hblkhd, heap.uordblks + heap.hblkhd};
}

void Diagnostics::TrimHeap() { malloc_trim(0); }

GraphicsFacts Diagnostics::Graphics() {
  GraphicsFacts facts = Window::Current().Graphics();
  if (facts.type.empty()) return {};
  const std::string card = "/sys/class/drm/card0/device/";
  const std::string bytes = FirstLine(card + "mem_info_vram_total");
  // Bytes become megabytes: 8589934592 >> 20 is 8192. An unread file stays empty rather than
  // turning into "0".
  facts.memoryMb =
      bytes.empty() ? "" : std::to_string(std::strtoull(bytes.c_str(), nullptr, 10) >> 20);
  facts.deviceId = FirstLine(card + "device");
  facts.vendorId = FirstLine(card + "vendor");
  return facts;
}

std::string Diagnostics::MachineId() { return FirstLine("/etc/machine-id"); }

}  // namespace engine
