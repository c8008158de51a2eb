#include "engine/platform/application.h"

#include <csignal>

#include "engine/core/log.h"
#include "engine/platform/window.h"

namespace engine {
namespace {

struct State {
  bool quitting = false;
  bool focused = true;
};

PerRun<State> state;
volatile std::sig_atomic_t signalled = 0;

void OnSignal(int number) {
  signalled = 1;
  std::signal(number, SIG_DFL);  // a second one ends a program that has hung
}

}  // namespace

void Application::Quit() { state().quitting = true; }
bool Application::IsQuitting() { return state().quitting || signalled; }

void Application::QuitOnSignals() {
  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);
}

void Application::SetFocus(bool focused) {
  if (state().focused == focused) return;
  state().focused = focused;
  On_Focus().Raise(focused);
}

bool Application::IsWebAddress(const std::string& url) {
  return url.starts_with("http://") || url.starts_with("https://");
}

bool Application::OpenUrl(const std::string& url) {
  const bool isWeb = IsWebAddress(url);
  if (isWeb && Window::Current().OpenInBrowser(url)) return true;
  Log::Error("Cannot open \"{}\"{}", url, isWeb ? " in a browser" : ": not a web address");
  return false;
}

std::string Application::Clipboard() { return Window::Current().Clipboard(); }
void Application::SetClipboard(const std::string& text) { Window::Current().SetClipboard(text); }

bool Application::IsCursorVisible() { return Window::Current().IsCursorVisible(); }
void Application::SetCursorVisible(bool visible) { Window::Current().SetCursorVisible(visible); }

}  // namespace engine
