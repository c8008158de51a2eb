// Controls for forms: a line of typed text and a choice from a list.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/controls.h"
#include "engine/ui/label.h"

namespace engine {

// Takes typing, through the system's input method, while it is the selected object. Return submits,
// Escape leaves it, Tab goes on to `next`, Ctrl+V pastes.
class InputField : public Control {
 public:
  static void Describe(Type<InputField>& type);

  const std::string& Text() const { return text_; }
  void SetText(const std::string& text);
  void Focus();
  bool IsFocused() const { return focused_; }

  void OnSelect(bool selected) override;
  void OnPress(bool isPressed) override;

  // Pivoted on its left, under a widget that clips: it slides to keep the caret in view.
  Ref<Label> label;
  Ref<Object> placeholder;  // Active while there is no text.
  Ref<Widget> caret;        // A child of the label, pivoted on its top.
  Ref<InputField> next;
  int limit = 0;  // Characters; 0 for any number.
  HandlerList onChange, onSubmit;

 protected:
  void WhenCreated() override;
  void Update() override;
  void WhenDisabled() override { OnSelect(false); }

 private:
  void Edit();
  void Insert(const std::string& typed);
  size_t Before(size_t byte) const;
  size_t After(size_t byte) const;
  void Show();

  std::string text_;
  size_t cursor_ = 0;
  Vec3 labelHome_;
  double lastEdit_ = 0;
  bool focused_ = false;
  bool composing_ = false;
};

class Dropdown : public Control {
 public:
  static void Describe(Type<Dropdown>& type);

  int Value() const { return value_; }
  // Runs `onChange` when it has changed. An index without an option is ignored.
  void SetValue(int index);

  void OnClick() override;

  std::vector<std::string> options;
  Ref<Label> label;  // Shows the chosen option.
  Ref<Object> list;  // A child with a grid or table; active while the dropdown is open.
  Ref<Object> item;  // A template with a `Button` and a `Label`.
  HandlerList onChange;

 protected:
  void WhenCreated() override { Close(); }
  void Update() override;

 private:
  void Open();
  void Close();

  int value_ = 0;
};

}  // namespace engine
