/*
 * Edits a line of text and offers a choice from a drop-down list. Selection drives the text field:
 * OnSelect sets the focus, and while focused Update handles keys in Edit, then typed text in
 * Insert, then runs onChange if the text differs. cursor_ is a byte offset into the UTF-8 text_,
 * kept between whole characters, and Show rebuilds the label from the two. In the dropdown a click
 * opens the list, and a row's button ends in SetValue, which closes it again.
 */
#include "engine/ui/form.h"

#include <algorithm>
#include <utility>

#include "engine/core/frame.h"
#include "engine/input/input.h"
#include "engine/platform/application.h"
#include "engine/platform/window.h"
#include "engine/ui/event_camera.h"
#include "engine/ui/layout.h"
#include "engine/ui/picking.h"

namespace engine {
namespace {

constexpr double kBlinkSeconds = 1;
constexpr float kCaretMargin = 8;

// UTF-8 continuation bytes look like 10xxxxxx. Of the two bytes of "é", C3 A9, only C3 starts a
// character.
bool StartsCharacter(char byte) { return (byte & 0xC0) != 0x80; }

}  // namespace

void InputField::Describe(Type<InputField>& type) {
  type.Extends<Control>()
      .Field("text", &InputField::text_)
      .Field("label", &InputField::label)
      .Field("placeholder", &InputField::placeholder)
      .Field("caret", &InputField::caret)
      .Field("next", &InputField::next)
      .Field("limit", &InputField::limit)
      .Field("onChange", &InputField::onChange)
      .Field("onSubmit", &InputField::onSubmit)
      .Method("Focus", &InputField::Focus);
}

void InputField::WhenCreated() {
  // A typed "[FF0000]" has to show as typed, not color what follows.
  label->colorTags = false;
  // Taken before Show first moves the label, since each slide is measured from here.
  labelHome_ = label->Owner().LocalPosition();
  cursor_ = text_.size();
  Show();
}

// Inserting into an emptied field gives set text the same filter and limit as typing, and leaves
// the cursor at its end.
void InputField::SetText(const std::string& text) {
  const std::string old = std::exchange(text_, {});
  cursor_ = 0;
  Insert(text);
  if (text_ != old) onChange.Execute();
}

void InputField::Focus() { EventCamera::SetSelected(&Owner()); }

// WhenDisabled calls this too, so text input is stopped only if this field had the focus. The new
// time stamp lights the caret at once and tells Edit that the focus arrived in this frame.
void InputField::OnSelect(bool selected) {
  if (focused_ && !selected) Window::Current().StopTextInput();
  focused_ = selected && CanInteract();
  lastEdit_ = Time::UnscaledNow();
}

void InputField::OnPress(bool isPressed) {
  if (!isPressed || !Accepts()) return;
  const float x = label->Owner().ToLocal(Picking::ToWorld(Owner(), EventCamera::LastPosition())).x;
  // Stops at the first character whose middle lies right of the press. For one from 10 to 20, a
  // press at 14 lands before it and one at 16 after it. Past the last character the cursor ends at
  // the size of the text.
  for (cursor_ = 0; cursor_ < text_.size(); cursor_ = After(cursor_)) {
    if (x < (label->CaretAt(cursor_).x + label->CaretAt(After(cursor_)).x) / 2) break;
  }
}

size_t InputField::Before(size_t byte) const {
  while (byte > 0 && !StartsCharacter(text_[--byte])) continue;
  return byte;
}

// After the last character the scan meets the string's terminating null, which counts as a start,
// so it stops at the size.
size_t InputField::After(size_t byte) const {
  while (byte < text_.size() && !StartsCharacter(text_[++byte])) continue;
  return byte;
}

void InputField::Insert(const std::string& typed) {
  auto length = std::count_if(text_.begin(), text_.end(), StartsCharacter);
  for (const char byte : typed) {
    // Without the cast, bytes from 80 up could be negative and be dropped along with line breaks
    // and tabs.
    if (static_cast<unsigned char>(byte) < ' ') continue;
    // With limit 3 and "ab" present, typing "éx" adds both bytes of é and stops at x. Going on
    // instead of stopping would let in the later bytes of a refused character.
    if (StartsCharacter(byte) && ++length > limit && limit > 0) break;
    text_.insert(cursor_++, 1, byte);
  }
}

void InputField::Update() {
  if (focused_ && !CanInteract()) EventCamera::SetSelected(nullptr);
  if (focused_) {
    const std::string oldText = text_;
    const size_t oldCursor = cursor_;
    // While the input method composes, and as it finishes, the keys are its own.
    const bool wasComposing = std::exchange(composing_, !Input::Composition().empty());
    if (!wasComposing && !composing_) Edit();
    Insert(Input::TypedText());
    if (text_ != oldText || cursor_ != oldCursor) lastEdit_ = Time::UnscaledNow();
    // Compared after both keys and typing, so a Backspace and a letter in one frame report one
    // change.
    if (text_ != oldText) onChange.Execute();
  }
  Show();
}

void InputField::Edit() {
  const auto pressed = Input::KeyDownOrRepeated;
  if (pressed(Key::Left)) cursor_ = Before(cursor_);
  if (pressed(Key::Right)) cursor_ = After(cursor_);
  if (pressed(Key::Home)) cursor_ = 0;
  if (pressed(Key::End)) cursor_ = text_.size();
  if (pressed(Key::Delete)) text_.erase(cursor_, After(cursor_) - cursor_);
  if (pressed(Key::Backspace)) {
    // The cursor steps back first, then the bytes it passed are erased; at the start that is none.
    const size_t end = std::exchange(cursor_, Before(cursor_));
    text_.erase(cursor_, end - cursor_);
  }
  if (pressed(Key::V) && (Input::KeyHeld(Key::LeftControl) || Input::KeyHeld(Key::RightControl))) {
    Insert(Application::Clipboard());
  }
  // The key that brought the focus here must not pass it on.
  if (lastEdit_ == Time::UnscaledNow()) return;
  // These keys use KeyDown, so holding one does not repeat its action.
  if (Input::KeyDown(Key::Tab) && next) next->Focus();
  if (Input::KeyDown(Key::Escape)) EventCamera::SetSelected(nullptr);
  if (Input::KeyDown(Key::Return) || Input::KeyDown(Key::KeypadEnter)) onSubmit.Execute();
}

void InputField::Show() {
  const std::string composition = focused_ ? Input::Composition() : "";
  // Text still being composed is shown at the cursor but is not part of text_. It has to be in the
  // label before the caret is measured below.
  label->text = text_.substr(0, cursor_) + composition + text_.substr(cursor_);
  if (placeholder) placeholder->SetActive(label->text.empty());

  const float x = label->CaretAt(cursor_ + composition.size()).x;
  const Ref<Widget> window = label->Owner().Parent()->Get<Widget>();
  // With the window's right edge at 200 and the label's home at 10, room is 182, so a caret at 200
  // slides the label left by 18. Without a window nothing slides.
  const float room = window ? window->LocalBounds().max.x - labelHome_.x - kCaretMargin : x;
  label->Owner().SetLocalPosition(labelHome_ - Vec2{focused_ ? std::max(x - room, 0.f) : 0, 0});

  const float halfLine = label->fontSize * TextLayout::kLineHeight / 2;
  if (caret) {
    // Counted from the last edit, so the caret stays lit for the first half second after each one.
    const double phase = std::fmod(Time::UnscaledNow() - lastEdit_, kBlinkSeconds);
    caret->SetEnabled(focused_ && phase < kBlinkSeconds / 2);
    caret->Owner().SetLocalPosition(Vec2{x, halfLine});
  }
  if (focused_) {
    const Vec2 foot = label->Owner().ToWorld(Vec2{x, -halfLine}).xy();
    Window::Current().StartTextInput(Picking::ToScreen(Owner(), foot));
  }
}

void Dropdown::Describe(Type<Dropdown>& type) {
  type.Extends<Control>()
      .Field("options", &Dropdown::options)
      .Field("value", &Dropdown::value_)
      .Field("label", &Dropdown::label)
      .Field("list", &Dropdown::list)
      .Field("item", &Dropdown::item)
      .Field("onChange", &Dropdown::onChange)
      .Method("SetValue", &Dropdown::SetValue);
}

// value_ is set before Close, which writes the label from it. Choosing the current option again
// closes the list without running onChange.
void Dropdown::SetValue(int index) {
  if (index < 0 || index >= std::ssize(options)) return;
  const bool changed = std::exchange(value_, index) != index;
  Close();
  if (changed) onChange.Execute();
}

void Dropdown::OnClick() {
  if (Accepts()) list->ActiveSelf() ? Close() : Open();
}

void Dropdown::Update() {
  const Ref<Object> selected = EventCamera::Selected();
  // Rows are inside this object through the list, so selecting one keeps the list open; selecting
  // nothing closes it.
  if (list->ActiveSelf() && !(selected && selected->IsInside(Owner()))) Close();
}

void Dropdown::Open() {
  list->SetActive(true);
  for (int index = 0; index < std::ssize(options); ++index) {
    const Ref<Object> row = Instantiate(item, list);
    row->SetName("Option" + std::to_string(index));
    row->SetLayerInChildren(list->Layer());
    row->GetInChildren<Label>()->text = options[index];
    row->GetInChildren<Button>()->onClick.Add({this, [this, index] { SetValue(index); }});
  }
  // An arrangement lays out by itself only when it starts, so rows made at a later opening need
  // this call.
  list->Get<Arrangement>()->Reposition();
}

void Dropdown::Close() {
  for (const Ref<Object>& row : list->Children()) Destroy(row);
  list->SetActive(false);
  // With no options, or a value outside them, the label is empty.
  label->text = value_ >= 0 && value_ < std::ssize(options) ? options[value_] : "";
}

}  // namespace engine
