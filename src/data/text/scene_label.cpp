/*
 * Keeps on-screen texts in step with the language. SceneLabel pulls its text by dialogId when it
 * starts, is enabled or hears of a language change, and writes text and font to one display.
 * LocalizeTarget instead listens to LocalizationManager between enabling and disabling, and leaves
 * it to subclasses what to update; LocalizeKeyTarget passes on the texts of its key in both
 * languages.
 */
#include "data/text/scene_label.h"

#include "data/tables/config_manager.h"
#include "data/text/font_module.h"
#include "data/text/localization_manager.h"
#include "engine/render/sprite.h"
#include "engine/ui/label.h"

namespace game {

void SceneLabel::Describe(Type<SceneLabel>& type) {
  type.Extends<BaseObject>()
      .Field("dialogId", &SceneLabel::dialogId)
      .Field("ps4DialogId", &SceneLabel::ps4DialogId)
      .Field("label", &SceneLabel::label)
      .Field("text3d", &SceneLabel::text3d)
      .Field("textLabel", &SceneLabel::textLabel)
      .Method("ChangeText", &SceneLabel::ChangeText);
}

void SceneLabel::OnStart() {
  BaseObject::OnStart();
  UpdateLanguage();
}

void SceneLabel::OnActivateHandle() {
  BaseObject::OnActivateHandle();
  ListenWhileEnabled(ConfigManager::On_LanguageChanged(), &SceneLabel::UpdateLanguage);
  UpdateLanguage();
}

// What it listens to while enabled goes by itself.
void SceneLabel::OnDeactivateHandle() { BaseObject::OnDeactivateHandle(); }

// With no dialogId the present text is left alone, which lets a text set through ChangeText
// survive a language change.
void SceneLabel::UpdateLanguage() {
  if (dialogId != DialogId::none) ChangeText(ConfigManager::GetDialogText(dialogId));
}

void SceneLabel::ChangeDialog(DialogId id) {
  dialogId = id;
  UpdateLanguage();
}

// Leaves dialogId as it is, so when one is set, the next language change or enable puts that
// dialog's text back.
void SceneLabel::ChangeDialog(const std::string& key) {
  ChangeText(ConfigManager::GetDialogText(key));
}

// Fills only empty references, so displays set in the scene are kept. A label on the own object
// ends up in both label and textLabel.
void SceneLabel::FindDisplays() {
  if (!label) label = Get<Label>();
  if (!text3d) text3d = Get<WorldText>();
  if (!textLabel) textLabel = Get<Label>();
}

// Writes to one display only, in the order label, text3d, textLabel. The last is reached when the
// object has neither a label nor a world text of its own and textLabel was set to one elsewhere.
void SceneLabel::ChangeText(const std::string& text) {
  FindDisplays();
  if (label) {
    label->text = text;
    FontModule::VerifyFont(*label);
  } else if (text3d) {
    text3d->text = text;
    FontModule::VerifyFont(*text3d);
  } else if (textLabel) {
    textLabel->text = text;
    FontModule::VerifyCanvasFont(*textLabel);
  }
}

std::string SceneLabel::CurrentText() {
  FindDisplays();
  if (label) return label->text;
  if (text3d) return text3d->text;
  return textLabel ? textLabel->text : "";
}

Ref<Label> SceneLabel::CanvasTextLabel() {
  FindDisplays();
  return textLabel;
}

std::string LocalizeTarget::GetLocalizeText(const std::string& key) {
  return LocalizationManager::GetLocalization(key);
}

LanguageId LocalizeTarget::CurrentLanguage() { return LocalizationManager::CurrentLanguage(); }
LanguageId LocalizeTarget::SecondaryLanguage() { return LocalizationManager::SecondaryLanguage(); }

// Updates right after it starts listening, since the event for the current language may already
// have passed.
void LocalizeTarget::WhenEnabled() {
  if (!LocalizationManager::IsInit()) return;
  OnAddListenerHandle();
  OnLocalizeUpdateHandle();
}

void LocalizeTarget::WhenDisabled() {
  if (LocalizationManager::IsInit()) OnRemoveListenerHandle();
}

void LocalizeTarget::OnAddListenerHandle() {
  LocalizationManager::On_LanguageChanged().Add(this, &LocalizeTarget::OnLanguageChanged);
}

void LocalizeTarget::OnRemoveListenerHandle() {
  LocalizationManager::On_LanguageChanged().Remove(this, &LocalizeTarget::OnLanguageChanged);
}

void LocalizeKeyTarget::Describe(Type<LocalizeKeyTarget>& type) {
  type.Extends<LocalizeTarget>().Field("key", &LocalizeKeyTarget::key);
}

// Adding and removing both test the key, so it must not turn empty or stop being empty while the
// component is enabled, or the two calls no longer pair up.
void LocalizeKeyTarget::OnAddListenerHandle() {
  if (!key.empty()) LocalizeTarget::OnAddListenerHandle();
}

void LocalizeKeyTarget::OnRemoveListenerHandle() {
  if (!key.empty()) LocalizeTarget::OnRemoveListenerHandle();
}

void LocalizeKeyTarget::OnLocalizeUpdateHandle() {
  if (key.empty()) return;
  // The second text is empty while no secondary language is loaded.
  OnDoLocalizeHandle(GetLocalizeText(key), LocalizationManager::GetSecondaryLocalization(key));
}

}  // namespace game
