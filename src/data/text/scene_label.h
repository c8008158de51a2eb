// Components that put localised texts on the screen.
#pragma once

#include <string>

#include "data/text/text_ids.h"
#include "shell/base/base_object.h"

namespace engine {
class Label;
class WorldText;
}  // namespace engine

namespace game {

// Shows the text of `dialogId`, in the language's font, when it is enabled and after every change
// of language. Any other text stays only while `dialogId` is none.
class SceneLabel : public BaseObject {
 public:
  static void Describe(Type<SceneLabel>& type);

  void ChangeDialog(DialogId id);
  void ChangeDialog(const std::string& key);
  void ChangeText(const std::string& text);
  void UpdateLanguage();
  std::string CurrentText();
  Ref<Label> CanvasTextLabel();

  DialogId dialogId = DialogId::none;
  DialogId ps4DialogId = DialogId::none;
  // The first present is written to. Those left empty are looked for on its own object.
  Ref<Label> label;
  Ref<WorldText> text3d;
  Ref<Label> textLabel;

 protected:
  void OnStart() override;
  void OnActivateHandle() override;
  void OnDeactivateHandle() override;

 private:
  void FindDisplays();
};

// Base of components that localise themselves. One that is enabled before the localisation has
// started does nothing until it is enabled again.
class LocalizeTarget : public Component {
 public:
  static std::string GetLocalizeText(const std::string& key);
  static LanguageId CurrentLanguage();
  static LanguageId SecondaryLanguage();

 protected:
  virtual void OnAddListenerHandle();
  virtual void OnRemoveListenerHandle();
  virtual void OnLocalizeUpdateHandle() {}

  void WhenEnabled() override;
  void WhenDisabled() override;

 private:
  void OnLanguageChanged() { OnLocalizeUpdateHandle(); }
};

// Is handed the text of `key` in both languages. With an empty key it does nothing.
class LocalizeKeyTarget : public LocalizeTarget {
 public:
  static void Describe(Type<LocalizeKeyTarget>& type);

  std::string key;

 protected:
  virtual void OnDoLocalizeHandle(const std::string& primaryText,
                                  const std::string& secondaryText) = 0;

  void OnAddListenerHandle() override;
  void OnRemoveListenerHandle() override;
  void OnLocalizeUpdateHandle() override;
};

}  // namespace game
