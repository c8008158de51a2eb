/*
 * Adds the component types of the menus, journal, photo album and trophies to the registry it is
 * given, in one call.
 */
#include "menus/types.h"

#include "menus/album/photo_piece_game.h"
#include "menus/album/photo_window.h"
#include "menus/album/piece_game_item.h"
#include "menus/journal/diary_window.h"
#include "menus/journal/map_window.h"
#include "menus/journal/sketch_pad.h"
#include "menus/journal/unread_badges.h"
#include "menus/notices/save_fail_notice.h"
#include "menus/options/option_window.h"
#include "menus/pause/fail_scene.h"
#include "menus/pause/pause_window.h"
#include "menus/title/menu_scene.h"
#include "menus/trophies/achievement_list.h"
#include "menus/trophies/cat_tab.h"
#include "menus/trophies/scientist_tab.h"
#include "menus/trophies/toasts.h"
#include "menus/trophies/trophy_content.h"

namespace game {

// `Add` takes each type as a template argument, so its full declaration must be included above: a
// new component needs both the include and a line here. ToastBoard declares no `Describe` of its
// own and has no line; its subclasses AchieveBoard and CatUnlockBoard are added instead. The lines
// run in alphabetical order, which makes a duplicate or a gap easy to spot.
void RegisterMenus(TypeRegistry& types) {
  types.Add<AchieveBoard>();
  types.Add<AchievementItem>();
  types.Add<AchievementTab>();
  types.Add<AchievementUI>();
  types.Add<CatPhotoItem>();
  types.Add<CatPhotoWindow>();
  types.Add<CatTab>();
  types.Add<CatUnlockBoard>();
  types.Add<DiaryWindow>();
  types.Add<FailScene>();
  types.Add<MapNPCItem>();
  types.Add<MapPointItem>();
  types.Add<MapWindow>();
  types.Add<MenuFingerAnim>();
  types.Add<MenuNode>();
  types.Add<MenuScene>();
  types.Add<NotebookWindow>();
  types.Add<OptionWindow>();
  types.Add<Painter>();
  types.Add<PauseWindow>();
  types.Add<PhotoPieceFlyEffect>();
  types.Add<PhotoPieceGame>();
  types.Add<PhotoWindow>();
  types.Add<PieceDrag>();
  types.Add<PieceDropArea>();
  types.Add<PieceGameItem>();
  types.Add<PillFlyEffect>();
  types.Add<SaveFailNotice>();
  types.Add<ScientistTab>();
  types.Add<TrophyContent>();
  types.Add<TrophyRoleItem>();
  types.Add<UnreadPageUICtrl>();
  types.Add<UnreadPageUICtrl_Photo>();
}

}  // namespace game
