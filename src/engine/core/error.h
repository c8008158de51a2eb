// The one exception of the engine. Every hook, timer and routine runs under `Guarded`, so a
// throw costs an error line and the rest of that call, never the game.
#pragma once

#include <stdexcept>
#include <string>
#include <typeinfo>

namespace engine {

class Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A class's name without its namespaces.
std::string ClassName(const std::type_info& type);

void LogException(const std::exception& error);

template <class F>
void Guarded(F&& work) {
  try {
    work();
  } catch (const std::exception& error) {
    LogException(error);
  }
}

}  // namespace engine
