/*
 * Checks the package identifier against the two global ones, which only matters on a mobile
 * device.
 */
#include "compliance/harmonious_message.h"

#include "engine/platform/device.h"

namespace game {

bool HarmoniousMessage::isHarmonious() {
  const std::string& package = Device::PackageIdentifier();
  return !Device::IsMobile() || (package != kGlobalPackage && package != kGlobalStorePackage);
}

}  // namespace game
