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
  On_ShowingHandle.Add(this, &JournalWindow::PlayOpenSound);
  On_ClosingHandle.Add(this, &JournalWindow::PlayCloseSound);
}

void JournalWindow::OnDeactivateHandle() {
  ZubWindow::OnDeactivateHandle();
  On_ShowingHandle.Remove(this, &JournalWindow::PlayOpenSound);
  On_ClosingHandle.Remove(this, &JournalWindow::PlayCloseSound);
}

void JournalWindow::UpdateLabelContent(Ref<SceneLabel> label, const std::string& key) {
  label->ChangeDialog(key);
  label->label->align = label->label->LineCount() <= 1 ? TextAlign::Center : TextAlign::Left;
}

GameData& Progress() { return GameSubData::Instance().gameData; }

void ShowAtPixelSize(Graphic& graphic, const Picture& picture) {
  graphic.SetPicture(picture);
  graphic.UsePixelSize();
}

}  // namespace game
