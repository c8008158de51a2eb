// The real window and its devices, on SDL.
#include "engine/platform/sdl/window.h"

#include <SDL.h>
#include <dlfcn.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <stdexcept>
#include <string_view>

#include "engine/core/frame.h"
#include "engine/core/log.h"
#include "engine/platform/diagnostics.h"
#include "engine/platform/sdl/painter.h"

namespace engine {
namespace {

// The converters below cast SDL's numbers straight to these enums, so both sides must count alike.
// Renumbering these entries stops the build here instead of mixing up keys.
static_assert(int{SDL_SCANCODE_Z} == static_cast<int>(Key::Z));
static_assert(int{SDL_SCANCODE_UP} == static_cast<int>(Key::Up));
static_assert(int{SDL_CONTROLLER_BUTTON_DPAD_RIGHT} == static_cast<int>(PadInput::DPadRight));

constexpr Uint32 kSubsystems = SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER;
constexpr unsigned kGlVendor = 0x1F00, kGlRenderer = 0x1F01;

// Empty when no GL context is current, as with a renderer that does not use GL, since glGetString
// answers only for the current context.
std::string GlString(unsigned name) {
  if (!SDL_GL_GetCurrentContext()) return "";
  const auto get =
      reinterpret_cast<const char* (*)(unsigned)>(SDL_GL_GetProcAddress("glGetString"));
  const char* text = get ? get(name) : nullptr;
  return text ? text : "";
}

// A scancode names a place on the keyboard, not the letter printed there. Codes above 255 are
// dropped, as is SDL's unknown code, which KeyNamed relies on for names SDL does not know.
std::optional<Key> ToKey(SDL_Scancode code) {
  if (code == SDL_SCANCODE_UNKNOWN || code > UINT8_MAX) return std::nullopt;
  return static_cast<Key>(code);
}

// Refuses the -1 that SDL gives for an unknown name, and the extra buttons that SDL numbers after
// the d-pad, such as paddles.
std::optional<PadInput> ButtonInput(int button) {
  if (button < 0 || button > SDL_CONTROLLER_BUTTON_DPAD_RIGHT) return std::nullopt;
  return static_cast<PadInput>(button);
}

// The sticks and triggers follow one another from LeftX in SDL's order, so axis 0 is LeftX and
// axis 1 the entry after it.
std::optional<PadInput> AxisInput(int axis) {
  if (axis < 0 || axis > SDL_CONTROLLER_AXIS_TRIGGERRIGHT) return std::nullopt;
  return static_cast<PadInput>(static_cast<int>(PadInput::LeftX) + axis);
}

PadFamily FamilyOf(SDL_GameController* controller) {
  switch (SDL_GameControllerGetType(controller)) {
    case SDL_CONTROLLER_TYPE_XBOXONE: return PadFamily::Xbox;
    case SDL_CONTROLLER_TYPE_PS3:
    case SDL_CONTROLLER_TYPE_PS4:
    case SDL_CONTROLLER_TYPE_PS5: return PadFamily::PlayStation;
    case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_PRO:
    case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_JOYCON_PAIR: return PadFamily::Switch;
    default: return PadFamily::Generic;
  }
}

// The whole display, or the largest 16:9 window up to 1920 x 1080 that leaves room for its frame.
PixelSize FittingSize(bool fullscreen) {
  SDL_Rect area{0, 0, 1280, 720};
  if (fullscreen) {
    SDL_GetDisplayBounds(0, &area);
    return {area.w, area.h};
  }
  SDL_GetDisplayUsableBounds(0, &area);
  // Works in steps of 16 x 9 on nine tenths of the usable area. An area of 1920 x 1040 gives
  // min(108, 104) = 104, so 1664 x 936. The clamp keeps the result between 320 x 180 and 1920 x
  // 1080.
  const int unit = std::clamp(std::min(area.w * 9 / 10 / 16, area.h * 9 / 10 / 9), 20, 120);
  return {16 * unit, 9 * unit};
}

// Called when the connection to the X server breaks. The process cannot go on from here, since
// Xlib ends it once this returns, so what a quit would save is saved now.
int OnDisplayLost(void* /*display*/) {
  Log::Error("与显示器的连接已断开，保存后退出");
  Frame::On(Phase::Quit).Raise();
  // _Exit runs no destructors, which might still talk to the lost display, and flushes no streams,
  // so that is done first.
  std::fflush(nullptr);
  std::_Exit(EXIT_FAILURE);
}

// SDL opens Xlib itself, so its handler is found in the library that SDL has loaded.
void SaveWhenTheDisplayGoesAway() {
  // The driver is known only once the video subsystem is up, so this must run after VideoSystem is
  // built.
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver || std::string_view(driver) != "x11") return;
  // RTLD_NOLOAD yields the library only if it is already in the process, so no second copy is
  // loaded just to set a handler.
  void* xlib = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
  if (!xlib) return;
  using Handler = int (*)(void*);
  if (auto* install = reinterpret_cast<Handler (*)(Handler)>(dlsym(xlib, "XSetIOErrorHandler"))) {
    install(&OnDisplayLost);
  }
  // Gives back only the reference taken above; SDL's own keeps the library loaded.
  dlclose(xlib);
}

// Holds SDL's video and controller subsystems open.
struct VideoSystem {
  // The hints come before the init, which reads some of them. With touch and mouse kept apart, a
  // finger is not reported a second time as a mouse. With button labels off, pad buttons go by
  // position, so the same place gives the same input on pads that print their letters differently.
  VideoSystem() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS, "0");
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    // Left to itself SDL falls back on a driver that shows nothing. SDL_VIDEODRIVER still wins.
    SDL_SetHint(SDL_HINT_VIDEODRIVER,
                std::getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11,KMSDRM");
    if (SDL_InitSubSystem(kSubsystems) != 0) {
      throw std::runtime_error(std::string("没有可打开窗口的显示器：") + SDL_GetError());
    }
  }
  ~VideoSystem() { SDL_QuitSubSystem(kSubsystems); }
};

// VideoSystem stands first among the bases because FittingSize, called while Window is being
// built, already needs SDL's displays. For the same reason in reverse it is destroyed last, after
// the controllers and the window are closed. If opening the window throws, the base still shuts
// SDL's subsystems down.
class SdlWindow final : private VideoSystem, public Window {
 public:
  explicit SdlWindow(const WindowOptions& options)
      : Window(options.size.width > 0 ? options.size : FittingSize(options.fullscreen)) {
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                               SDL_WINDOWPOS_CENTERED, ScreenSize().width, ScreenSize().height,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                                   (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0));
    if (!window_) throw std::runtime_error(std::string("无法打开窗口：") + SDL_GetError());
    SDL_StopTextInput();  // on by default, and an input method would swallow the game's keys
    SaveWhenTheDisplayGoesAway();
  }

  ~SdlWindow() override {
    for (const auto& [id, controller] : controllers_) SDL_GameControllerClose(controller);
    SDL_DestroyWindow(window_);
  }

  SDL_Window* Handle() const { return window_; }
  std::unique_ptr<WindowPainter> MakePainter() override { return MakeSdlPainter(*window_); }
  bool HasSoundCard() const override { return true; }
  // The renderer belongs to the window's painter, so before one is made this returns empty facts.
  GraphicsFacts Graphics() const override {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(SDL_GetRenderer(window_), &info) != 0) return {};
    return {.name = GlString(kGlRenderer), .type = info.name, .vendor = GlString(kGlVendor)};
  }

  // Each event goes through all four translators, and each skips the types it does not handle.
  // Their results are appended in the order SDL queued the events.
  void Poll(std::vector<InputEvent>& events) override {
    for (SDL_Event event; SDL_PollEvent(&event);) {
      TranslateWindow(event, events);
      TranslateKeyboard(event, events);
      TranslatePointer(event, events);
      TranslatePad(event, events);
    }
  }

  bool IsMinimised() const override {
    return SDL_GetWindowFlags(window_) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN);
  }

  // In window units, the same ones mouse events use. On a high-DPI display this can be smaller
  // than the pixel size the painter draws to, so the two must not be mixed.
  PixelSize Size() const override {
    PixelSize size;
    SDL_GetWindowSize(window_, &size.width, &size.height);
    return size;
  }

  // SDL's desktop fullscreen flag includes this bit, so the mode that SetMode chooses is seen here
  // too.
  bool IsFullscreen() const override { return SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN; }

  // Leaving fullscreen comes first, so that the size is applied to an ordinary window. Desktop
  // fullscreen keeps the display's current video mode.
  void SetMode(PixelSize size, bool fullscreen) override {
    SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    SDL_SetWindowSize(window_, size.width, size.height);
  }

  std::vector<PixelSize> DisplayResolutions() const override {
    std::vector<PixelSize> sizes;
    const int display = SDL_GetWindowDisplayIndex(window_);
    // SDL lists modes from large to small, so walking backwards gives them from small to large. On
    // an error the count is negative and the list stays empty.
    for (int i = SDL_GetNumDisplayModes(display) - 1; i >= 0; --i) {
      SDL_DisplayMode mode;
      if (SDL_GetDisplayMode(display, i, &mode) == 0) sizes.push_back({mode.w, mode.h});
    }
    // Modes that differ only in refresh rate or format are neighbours here, so 1920 x 1080 at 60
    // and at 144 Hz becomes one entry.
    sizes.erase(std::unique(sizes.begin(), sizes.end()), sizes.end());
    return sizes;
  }

  float Dpi() const override {
    float dpi = Window::Dpi();
    SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window_), &dpi, nullptr, nullptr);
    return dpi;
  }

  void SetCursorVisible(bool visible) override {
    Window::SetCursorVisible(visible);
    SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
  }

  std::string Clipboard() const override {
    // SDL allocates the text, and it must be released with SDL_free.
    const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
  }

  void SetClipboard(const std::string& text) override { SDL_SetClipboardText(text.c_str()); }

  // Moves the caret from screen coordinates, with y up, to window ones, with y down, so that the
  // input method opens its list beside it. For a 1280 x 720 screen shown in a box at (0, 60) of
  // 1600 x 900, the scale is 1.25 and a caret at (100, 100) lands on (125, 835).
  void StartTextInput(Vec2 caret) override {
    const PixelRect box = Letterbox(ScreenSize(), Size());
    const float scale = static_cast<float>(box.width) / ScreenSize().width;
    SDL_Rect place{box.x + static_cast<int>(caret.x * scale),
                   box.y + box.height - static_cast<int>(caret.y * scale), 1, 1};
    // Text input is started once, while the place is sent on every call so that it follows the
    // caret.
    if (!IsTextInputOn()) SDL_StartTextInput();
    SDL_SetTextInputRect(&place);
    Window::StartTextInput(caret);
  }

  void StopTextInput() override {
    Window::StopTextInput();
    SDL_StopTextInput();
  }

  bool OpenInBrowser(const std::string& url) override {
    return SDL_OpenURL(url.c_str()) == 0 && Window::OpenInBrowser(url);
  }

 private:
  // The inverse of the mapping in StartTextInput: (125, 835) in that box gives (100, 100) again. A
  // point on the bars beside the picture falls outside the screen's range and is not clamped.
  Vec2 ToScreen(float x, float y) const {
    const PixelRect box = Letterbox(ScreenSize(), Size());
    return {(x - box.x) * ScreenSize().width / box.width,
            (box.y + box.height - y) * ScreenSize().height / box.height};
  }

  static void TranslateWindow(const SDL_Event& event, std::vector<InputEvent>& events) {
    if (event.type == SDL_QUIT) events.push_back(QuitEvent{});
    if (event.type != SDL_WINDOWEVENT) return;
    if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) events.push_back(FocusEvent{true});
    if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) events.push_back(FocusEvent{false});
  }

  static void TranslateKeyboard(const SDL_Event& event, std::vector<InputEvent>& events) {
    switch (event.type) {
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        if (auto key = ToKey(event.key.keysym.scancode)) {
          events.push_back(KeyEvent{*key, event.type == SDL_KEYDOWN, event.key.repeat != 0});
        }
        break;
      case SDL_TEXTINPUT: events.push_back(TextEvent{event.text.text}); break;
      case SDL_TEXTEDITING: events.push_back(CompositionEvent{event.edit.text}); break;
      case SDL_TEXTEDITING_EXT:
        // Long compositions arrive in a string that SDL hands over to the receiver, so it is freed
        // once the event has been built from it.
        events.push_back(CompositionEvent{event.editExt.text});
        SDL_free(event.editExt.text);
        break;
    }
  }

  void TranslatePointer(const SDL_Event& event, std::vector<InputEvent>& events) const {
    // SDL gives finger positions as fractions of the window, from 0 to 1, so they are scaled to
    // window units before ToScreen.
    auto touch = [&](TouchPhase phase) {
      const PixelSize size = Size();
      events.push_back(
          TouchEvent{event.tfinger.fingerId, phase,
                     ToScreen(event.tfinger.x * size.width, event.tfinger.y * size.height)});
    };
    // The position goes ahead of the button, so a click counts where it happened even if no motion
    // event came before it.
    auto button = [&](MouseButton which) {
      events.push_back(MouseMoveEvent{ToScreen(event.button.x, event.button.y)});
      events.push_back(MouseButtonEvent{which, event.type == SDL_MOUSEBUTTONDOWN});
    };
    switch (event.type) {
      case SDL_MOUSEMOTION:
        events.push_back(MouseMoveEvent{ToScreen(event.motion.x, event.motion.y)});
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT) button(MouseButton::Left);
        if (event.button.button == SDL_BUTTON_RIGHT) button(MouseButton::Right);
        if (event.button.button == SDL_BUTTON_MIDDLE) button(MouseButton::Middle);
        break;
      case SDL_MOUSEWHEEL: events.push_back(WheelEvent{event.wheel.preciseY}); break;
      case SDL_FINGERDOWN: touch(TouchPhase::Began); break;
      case SDL_FINGERMOTION: touch(TouchPhase::Moved); break;
      case SDL_FINGERUP: touch(TouchPhase::Ended); break;
    }
  }

  void TranslatePad(const SDL_Event& event, std::vector<InputEvent>& events) {
    switch (event.type) {
      // For an added pad `which` is a device index, but in the other pad events it is the instance
      // id, the key of `controllers_`.
      case SDL_CONTROLLERDEVICEADDED: AttachPad(event.cdevice.which, events); break;
      case SDL_CONTROLLERDEVICEREMOVED:
        // Nothing is extracted for a pad that AttachPad never opened, so a detach event is sent
        // only for a pad that was attached.
        if (auto removed = controllers_.extract(event.cdevice.which)) {
          SDL_GameControllerClose(removed.mapped());
          events.push_back(PadDetachEvent{event.cdevice.which});
        }
        break;
      case SDL_CONTROLLERBUTTONDOWN:
      case SDL_CONTROLLERBUTTONUP:
        if (auto input = ButtonInput(event.cbutton.button)) {
          events.push_back(PadEvent{event.cbutton.which, *input, event.cbutton.state ? 1.f : 0.f});
        }
        break;
      case SDL_CONTROLLERAXISMOTION:
        if (auto input = AxisInput(event.caxis.axis)) {
          // The range is lopsided: -32768 / 32767 falls just below -1, and the max brings it back.
          const float value = std::max(-1.f, event.caxis.value / float{SDL_JOYSTICK_AXIS_MAX});
          // SDL counts down as positive on the sticks; the sign is turned so that up is positive,
          // as on the screen.
          const bool vertical = input == PadInput::LeftY || input == PadInput::RightY;
          events.push_back(PadEvent{event.caxis.which, *input, vertical ? -value : value});
        }
        break;
    }
  }

  void AttachPad(int deviceIndex, std::vector<InputEvent>& events) {
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    // A pad may be announced twice. Opening it again would add a reference that the single close
    // on removal does not release.
    if (controllers_.contains(id)) return;
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (!controller) return;  // unplugged again already
    controllers_[id] = controller;
    const char* name = SDL_GameControllerName(controller);
    events.push_back(PadAttachEvent{id, FamilyOf(controller), name ? name : ""});
  }

  SDL_Window* window_ = nullptr;
  // Owns the opened controllers: each is closed once, on removal or in the destructor.
  std::map<SDL_JoystickID, SDL_GameController*> controllers_;
};

}  // namespace

std::unique_ptr<Window> OpenWindow(const WindowOptions& options) {
  return std::make_unique<SdlWindow>(options);
}

// No parent is passed, so this works without an open window.
bool ShowMessageBox(const std::string& title, const std::string& text) {
  return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), text.c_str(),
                                  nullptr) == 0;
}

SDL_Window* SdlWindowOf(const Window& window) {
  const auto* sdl = dynamic_cast<const SdlWindow*>(&window);
  return sdl ? sdl->Handle() : nullptr;
}

std::optional<Key> KeyNamed(const std::string& name) {
  return ToKey(SDL_GetScancodeFromName(name.c_str()));
}

// Buttons are tried first. "leftx" is no button, so it gives -1, fails ButtonInput and is then
// found as axis 0.
std::optional<PadInput> PadInputNamed(const std::string& name) {
  if (auto button = ButtonInput(SDL_GameControllerGetButtonFromString(name.c_str()))) return button;
  return AxisInput(SDL_GameControllerGetAxisFromString(name.c_str()));
}

}  // namespace engine
