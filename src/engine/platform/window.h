// The window and the screen it shows. The screen's size is fixed at start; a window of another
// size shows it scaled and letterboxed.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/platform/input_event.h"
#include "engine/platform/painter.h"

namespace engine {

struct GraphicsFacts;

struct PixelSize {
  int width = 0;
  int height = 0;

  bool operator==(const PixelSize&) const = default;
};

// Pixels from the top left, as the window system counts them.
struct PixelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

// Where `screen` lies, centred and as large as fits, in an area of size `output`.
PixelRect Letterbox(PixelSize screen, PixelSize output);

// This base is the headless form: it shows nothing, reports no input and only remembers what it is
// told. OpenWindow makes the real one.
class Window {
 public:
  explicit Window(PixelSize screen = {1920, 1080}) : screen_(screen), size_(screen) {}
  virtual ~Window() = default;

  // The run's window; a headless one until another is installed. It must outlive the run.
  static Window& Current();
  static void Install(Window& window);

  PixelSize ScreenSize() const { return screen_; }

  // What paints the draw lists on it; none for the headless form, which shows nothing.
  virtual std::unique_ptr<WindowPainter> MakePainter() { return nullptr; }
  // A real window's run plays on the machine's sound card (which may still turn out to be missing:
  // SoundCard says so); a headless one mixes for no one.
  virtual bool HasSoundCard() const { return false; }
  // What its painter draws with, as far as the window system tells: name, type and vendor.
  virtual GraphicsFacts Graphics() const;
  // Appends what has happened since the last call.
  virtual void Poll(std::vector<InputEvent>& events) {}
  virtual bool IsMinimised() const { return false; }

  virtual PixelSize Size() const { return size_; }
  virtual bool IsFullscreen() const { return fullscreen_; }
  virtual void SetMode(PixelSize size, bool fullscreen);
  virtual std::vector<PixelSize> DisplayResolutions() const { return {screen_}; }
  virtual float Dpi() const { return 96; }

  bool IsCursorVisible() const { return cursorVisible_; }
  virtual void SetCursorVisible(bool visible) { cursorVisible_ = visible; }

  virtual std::string Clipboard() const { return clipboard_; }
  virtual void SetClipboard(const std::string& text) { clipboard_ = text; }

  // While it is on, typing goes through the system's input method. `caret` is the bottom of the
  // text cursor in screen pixels; the candidate list opens there.
  bool IsTextInputOn() const { return textInputOn_; }
  virtual void StartTextInput(Vec2 caret) { textInputOn_ = true; }
  virtual void StopTextInput() { textInputOn_ = false; }

  // See Application::OpenUrl.
  virtual bool OpenInBrowser(const std::string& url);
  const std::string& LastOpenedUrl() const { return lastOpenedUrl_; }

 private:
  PixelSize screen_;
  PixelSize size_;
  bool fullscreen_ = false;
  bool cursorVisible_ = true;
  bool textInputOn_ = false;
  std::string clipboard_;
  std::string lastOpenedUrl_;
};

struct WindowOptions {
  std::string title;
  PixelSize size;  // zero: a size that fits the display
  bool fullscreen = false;
};

// Throws std::runtime_error when there is no display.
std::unique_ptr<Window> OpenWindow(const WindowOptions& options);
// A box with the text and an OK button, with or without a window open. False without a display.
bool ShowMessageBox(const std::string& title, const std::string& text);

class Screen {
 public:
  static int Width() { return Window::Current().ScreenSize().width; }
  static int Height() { return Window::Current().ScreenSize().height; }
  static Vec2 Size() { return {static_cast<float>(Width()), static_cast<float>(Height())}; }
};

}  // namespace engine
