/*
 * Makes type names readable and writes exceptions to the log.
 */
#include "engine/core/error.h"

#include <cxxabi.h>

#include <cstdlib>

#include "engine/core/log.h"

namespace engine {

std::string ClassName(const std::type_info& type) {
  char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr);
  const std::string name = demangled ? demangled : type.name();
  std::free(demangled);
  // Looks only before the first `<`, so `a::Box<b::Item>` becomes `Box<b::Item>`.
  const size_t scope = name.rfind("::", name.find('<'));
  return scope == name.npos ? name : name.substr(scope + 2);
}

void LogException(const std::exception& error) { Log::Write(LogLevel::Error, error.what()); }

}  // namespace engine
