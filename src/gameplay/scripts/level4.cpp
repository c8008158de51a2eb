/*
 * Plays `button` once and then `normal` once, provided that the battery game is unlocked.
 */
#include "gameplay/scripts/level4.h"

#include "data/player/user_data.h"

namespace game {

void telecontrol_box_level4::Describe(Type<telecontrol_box_level4>& type) {
  type.Extends<BaseObject>()
      .Field("skAnim", &telecontrol_box_level4::skAnim)
      .Field("normal", &telecontrol_box_level4::normal)
      .Field("button", &telecontrol_box_level4::button)
      .Method("PlayState", &telecontrol_box_level4::PlayState);
}

void telecontrol_box_level4::OnActivateHandle() {
  // Kept through later activations. `PlayState` uses it unchecked, so the object must have been
  // activated once before that is called.
  if (!skAnimCtl) skAnimCtl = std::make_unique<SKAnimCtl>(skAnim);
}

void telecontrol_box_level4::PlayState() {
  if (!UserData::GameIsUnLock(GameId::BatteryUse_Level4)) return;
  skAnimCtl->PlayAnimation(button, false, {this, &telecontrol_box_level4::PlayNormal});
}

}  // namespace game
