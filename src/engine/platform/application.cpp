#include "engine/platform/application.h"

#include <malloc.h>
#include <signal.h>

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

// It stays in place: a second signal, as `timeout` sends, must not end the run before its save.
void OnSignal(int) { signalled = 1; }

}  // namespace

void Application::Quit() { state().quitting = true; }
bool Application::IsQuitting() { return state().quitting || signalled; }

void Application::QuitOnSignals() {
  struct sigaction action = {};
  action.sa_handler = OnSignal;
  action.sa_flags = SA_RESTART;
  sigemptyset(&action.sa_mask);
  for (const int number : {SIGINT, SIGTERM, SIGHUP}) sigaction(number, &action, nullptr);
}

void Application::TuneHeapForWindow() {
  // Left to itself the allocator keeps the memory of freed pictures.
  mallopt(M_MMAP_THRESHOLD, 128 * 1024);
  mallopt(M_ARENA_MAX, 1);
  // But the GL driver's few megabytes a frame stay, rather than return to the system and fault
  // in again: ten times a frame, which cost more than all the game's own work.
  mallopt(M_TRIM_THRESHOLD, 4 << 20);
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
  isWeb ? Log::Error("无法在浏览器中打开链接") : Log::Error("无法打开：不是网址");
  return false;
}

std::string Application::Clipboard() { return Window::Current().Clipboard(); }
void Application::SetClipboard(const std::string& text) { Window::Current().SetClipboard(text); }

bool Application::IsCursorVisible() { return Window::Current().IsCursorVisible(); }
void Application::SetCursorVisible(bool visible) { Window::Current().SetCursorVisible(visible); }

}  // namespace engine
