// The running program as the game sees it: quitting, focus, and what it hands to the desktop.
#pragma once

#include <string>

#include "engine/core/callback.h"
#include "engine/core/per_run.h"

namespace engine {

class Application {
 public:
  // Ends the run, in good order, after this frame.
  static void Quit();
  static bool IsQuitting();

  // From now on SIGINT, SIGTERM and SIGHUP (the terminal closing) act like Quit, as often as they
  // come: a program that no longer answers is left to SIGKILL.
  static void QuitOnSignals();

  // Sets the allocator's options, which are the whole process's, for a program that paints on a
  // real window. Call it first, before anything is allocated on other threads.
  static void TuneHeapForWindow();

  static void SetFocus(bool focused);
  static inline PerRun<CallbackList<bool>> On_Focus;

  static bool IsWebAddress(const std::string& url);
  // Opens an http or https address in the browser, without a shell. Anything else is refused. A
  // failure is logged and gives false.
  static bool OpenUrl(const std::string& url);

  static std::string Clipboard();
  static void SetClipboard(const std::string& text);

  static bool IsCursorVisible();
  static void SetCursorVisible(bool visible);
};

}  // namespace engine
