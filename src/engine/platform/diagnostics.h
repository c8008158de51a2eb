// Figures about the heap and the graphics device, for developers' eyes.
#pragma once

#include <cstddef>
#include <string>

namespace engine {

struct HeapUse {
  size_t reservedBytes = 0;
  size_t usedBytes = 0;
};

// What the machine does not tell is empty.
struct GraphicsFacts {
  std::string name, type, memoryMb, deviceId, vendor, vendorId;
};

class Diagnostics {
 public:
  static HeapUse Heap();
  // Hands the heap's free pages back to the system.
  static void TrimHeap();
  static GraphicsFacts Graphics();
  static std::string MachineId();
};

}  // namespace engine
