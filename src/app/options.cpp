/*
 * Declares the shared command line, parses it, and finds the folders that the user did not name.
 * `AddOptions` ties each option to a field, so `ParseOrExit` fills the caller's `Options` as it
 * reads the arguments. The functions for the window's size and the default folders throw a message
 * that tells the user what to give instead.
 */
#include "app/options.h"

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <cstdlib>

#include "app/version.h"
#include "engine/core/strings.h"
#include "engine/io/files.h"
#include "engine/platform/application.h"
#include "engine/platform/device.h"

namespace app {

using namespace engine;

// The parser keeps references to the fields of `options`, which must therefore stay alive and in
// place until parsing is over. The locale comes from the environment and has no option.
void AddOptions(CLI::App& parser, Options& options) {
  options.locale = LocaleOfEnvironment();
  parser.set_version_flag("--version", fmt::format("{} {}", kProductName, kVersion));
  parser.add_option("--edition", options.edition, "The kind of device and package to run as")
      ->check(CLI::IsMember(kEditions));
  parser.add_option("--data-dir", options.dataDir, "The folder for saves and settings");
  // Each `--content` takes one folder, and repeating it adds another. Without the limit, a list
  // option would also swallow the arguments after its first value.
  parser.add_option("--content", options.content, "Another built content folder")
      ->allow_extra_args(false);
  parser.add_option("--service", options.service, "Base address of the web services")
      ->check([](const std::string& url) {
        // For CLI11 an empty string means that the value passed; other text is the error to show.
        return Application::IsWebAddress(url)
                   ? ""
                   : "give an address that starts with http:// or https://";
      });
  parser.add_option_function<std::string>(
      "--window", [&options](const std::string& size) { options.window = ParseWindowSize(size); },
      "The window's size, as WxH");
  parser.add_flag("--fullscreen", options.fullscreen, "Fill the display");
  parser.add_flag("--dev", options.dev, "Load the developer tools");
}

void ParseOrExit(CLI::App& parser, int argc, char** argv) {
  try {
    // Help and version requests arrive as exceptions too. `Success` is caught first, because the
    // general handler below would report them as errors.
    parser.parse(argc, argv);
  } catch (const CLI::Success& done) {
    std::exit(parser.exit(done));
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}: {}\n", parser.get_name(), error.what());
    std::exit(2);
  }
}

PixelSize ParseWindowSize(const std::string& text) {
  const std::vector<std::string> sides = Split(text, 'x');
  // Anything but two whole numbers becomes 0, which the lower bound then refuses: `1920`,
  // `1920x1080x2` and `widexhigh` all end in the same message.
  const auto side = [&](size_t i) {
    return sides.size() == 2 ? ParseInt(sides[i]).value_or(0) : 0;
  };
  if (std::min(side(0), side(1)) < 64 || std::max(side(0), side(1)) > 8192) {
    throw Error(fmt::format("'{}' is no window size: give WxH, each from 64 to 8192", text));
  }
  return {side(0), side(1)};
}

std::string FindContent(const std::string& name) {
  const std::string prefix = Files::FolderOf(Device::ProgramFolder());
  // For a program in `/usr/bin` this tries `/usr/content`, then `/usr/share/thirtyone/content`.
  for (const std::string& folder : {prefix + "/" + name, prefix + "/share/thirtyone/" + name}) {
    if (Files::FolderExists(folder)) return folder;
  }
  throw Error(fmt::format("{1} 中没有 {0} 文件夹；请用 --content 指定一个", name, prefix));
}

std::string DefaultDataDir() {
  const char* data = std::getenv("XDG_DATA_HOME");
  // A relative path is passed over and the home folder used, as the XDG rules ask.
  if (data && data[0] == '/') return std::string(data) + "/thirtyone";
  const char* home = std::getenv("HOME");
  if (!home || !*home) throw Error("未设置 HOME；请用 --data-dir 指定文件夹");
  return std::string(home) + "/.local/share/thirtyone";
}

}  // namespace app
