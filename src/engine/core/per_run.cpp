#include "engine/core/per_run.h"

#include <vector>

namespace engine::detail {
namespace {

struct Release {
  void (*function)(void*);
  void* state;
};

std::vector<Release>& Releases() {
  static auto& releases = *new std::vector<Release>;
  return releases;
}

}  // namespace

void AtEndOfRun(void (*release)(void*), void* state) { Releases().push_back({release, state}); }

void ReleaseRunState() {
  // A destructor may bring other state back, which then is released in its turn.
  while (!Releases().empty()) {
    const Release release = Releases().back();
    Releases().pop_back();
    release.function(release.state);
  }
}

}  // namespace engine::detail
