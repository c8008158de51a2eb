/*
 * Decides once, when the splash component starts, whether to play the splash or skip it. The
 * played path runs from StartDismiss through a fade in, a timer, Dismiss and a fade out to
 * NextLevel; the skipped path goes to NextLevel at once. The publication record works apart from
 * this, writing its text into a label when its own component is created.
 */
#include "compliance/health_warning.h"

#include "compliance/anti_addiction_system.h"
#include "compliance/harmonious_message.h"
#include "engine/scene/scenes.h"
#include "shell/effects/camera_fade.h"

namespace game {

namespace {
constexpr float kFadeSeconds = 1;
// Counted from the start of the fade in, so about four of the five seconds are at full brightness.
constexpr float kShownSeconds = 5;
}  // namespace

void HealthWarning::Describe(Type<HealthWarning>& type) {
  type.Extends<Component>()
      .Field("cameraFade", &HealthWarning::cameraFade)
      .Field("child", &HealthWarning::child)
      .Field("nextLevel", &HealthWarning::nextLevel)
      .Method("Dismiss", &HealthWarning::Dismiss);
}

// Hidden before the decision in WhenStarted, so a skipped splash does not show its content first.
void HealthWarning::WhenCreated() {
  if (child) child->SetActive(false);
}

void HealthWarning::WhenStarted() {
  if (HarmoniousMessage::isHarmonious() && AntiAddictionSystem::IsLanguageEnable())
    return StartDismiss();
  NextLevel();
}

void HealthWarning::StartDismiss() {
  if (child) child->SetActive(true);
  DarkToLight();
  // The timer finds the method by this string, which must match the name given in Describe.
  StartTimer("Dismiss", kShownSeconds);
}

void HealthWarning::Dismiss() {
  // Without a fade there is no callback to wait for, so the next level is loaded directly.
  if (!cameraFade) return NextLevel();
  cameraFade->LightToDark(kFadeSeconds, {this, &HealthWarning::NextLevel});
}

void HealthWarning::NextLevel() { Scenes::LoadInBackground(nextLevel); }

void HealthWarning::DarkToLight() {
  if (cameraFade) cameraFade->DarkToLight(kFadeSeconds);
}

void ISBN::Describe(Type<ISBN>& type) {
  type.Field("titanic", &ISBN::titanic)
      .Field("isbn", &ISBN::isbn)
      .Field("publisher", &ISBN::publisher)
      .Field("copyrightOwner", &ISBN::copyrightOwner)
      .Field("operating", &ISBN::operating);
}

// The first three fields are joined without separators, so any spacing or punctuation must be part
// of their own text.
std::string ISBN::GetText() const {
  return titanic + isbn + publisher + "\n" + copyrightOwner + operating;
}

void ISBNController::Describe(Type<ISBNController>& type) {
  type.Extends<Component>()
      .Field("showText", &ISBNController::showText)
      .Field("computerGame", &ISBNController::computerGame)
      .Field("androidGameText", &ISBNController::androidGameText)
      .Field("ps4GameText", &ISBNController::ps4GameText)
      .Field("xboxGameText", &ISBNController::xboxGameText)
      .Field("switchGameText", &ISBNController::switchGameText)
      .Field("child", &ISBNController::child);
}

void ISBNController::WhenCreated() {
  Init();
  SetText(androidGameText.GetText());
}

void ISBNController::Init() { uiLabel = child ? child->Get<Label>() : nullptr; }

void ISBNController::SetText(const std::string& value) {
  if (uiLabel) uiLabel->SetText(value);
}

}  // namespace game
