/*
 * Ties a journal window's sound trigger to its show and close, and holds small helpers for labels,
 * pictures and the progress record. A window without a trigger stays silent.
 */
#include "menus/journal/journal_window.h"

#include "data/player/game_sub_data.h"
#include "data/text/scene_label.h"
#include "engine/ui/label.h"
#include "sound/scene_sounds.h"

namespace game {

void JournalWindow::Describe(Type<JournalWindow>& type) {
  type.Extends<ZubWindow>()
      .Field("triggersound", &JournalWindow::triggersound)
      .Method("CloseWindow", &JournalWindow::CloseWindow);
}

void JournalWindow::PlayOpenSound() {
  if (triggersound) triggersound->TurnOn();
}

void JournalWindow::PlayCloseSound() {
  if (triggersound) triggersound->TurnOff();
}

void JournalWindow::OnActivateHandle() {
  ZubWindow::OnActivateHandle();
  // Subclasses that override OnActivateHandle have to call this one, or neither sound is hooked
  // up.
  ListenWhileEnabled(On_ShowingHandle, &JournalWindow::PlayOpenSound);
  ListenWhileEnabled(On_ClosingHandle, &JournalWindow::PlayCloseSound);
}

void JournalWindow::UpdateLabelContent(Ref<SceneLabel> label, const std::string& key) {
  label->ChangeDialog(key);
  // The lines can be counted only after the new text is set, so the alignment comes second.
  label->label->align = label->label->LineCount() <= 1 ? TextAlign::Center : TextAlign::Left;
}

GameData& Progress() { return GameSubData::Instance().gameData; }

void ShowAtPixelSize(Graphic& graphic, const Picture& picture) {
  graphic.SetPicture(picture);
  graphic.UsePixelSize();
}

}  // namespace game
