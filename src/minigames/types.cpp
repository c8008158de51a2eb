#include "minigames/types.h"

#include "minigames/base/draw_line.h"
#include "minigames/base/instance_list.h"
#include "minigames/base/items.h"
#include "minigames/base/pop_up_game.h"
#include "minigames/book_game_level4.h"
#include "minigames/box_game_level18.h"
#include "minigames/button_game_level13.h"
#include "minigames/button_game_level9.h"
#include "minigames/chess_game_level23.h"
#include "minigames/dial_locks.h"
#include "minigames/dials.h"
#include "minigames/electric_game_level20.h"
#include "minigames/head_game_level1.h"
#include "minigames/hose_game_level5.h"
#include "minigames/joystick.h"
#include "minigames/lattice.h"
#include "minigames/level10/box_game.h"
#include "minigames/level10/piece_game.h"
#include "minigames/level10/sticky_grid.h"
#include "minigames/level17/puzzle_game.h"
#include "minigames/level17/typed_grid.h"
#include "minigames/level21/letter_lock.h"
#include "minigames/level21/slot_pieces.h"
#include "minigames/level21/travelling_piece.h"
#include "minigames/microscope_game_level16.h"
#include "minigames/mirror_level6.h"
#include "minigames/panel_game_level2.h"
#include "minigames/picture_game_level31.h"
#include "minigames/radio_game_level11.h"
#include "minigames/stove_level3.h"
#include "minigames/telescope_level26.h"
#include "minigames/television_level4.h"
#include "minigames/tv_game_level15.h"
#include "minigames/word_game_level30.h"

namespace game {

void RegisterMinigames(TypeRegistry& types) {
  types.Add<BaseGameItem>();
  types.Add<BaseLevelItem>();
  types.Add<BaseMiniGame>();
  types.Add<ButtonItem_Level11>();
  types.Add<ChessGame_Level23>();
  types.Add<ChessItem_Level23>();
  types.Add<DragArea_Level26>();
  types.Add<DrawLine>();
  types.Add<InstanceList>();
  types.Add<PlanetItem_Level26>();
  types.Add<PopUpGame>();
  types.Add<RadioGame_Level11>();
  types.Add<RadioItem_Level11>();
  types.Add<ZubNavItem_Level11>();
  types.Add<Zubworks::PopUpGameEffect>();

  types.Add<HeadGame_Level1>();
  types.Add<PanelGame_Level2>();
  types.Add<PanelItem_Level2>();
  types.Add<Pot_Level3>();
  types.Add<FireControl_Level3>();
  types.Add<FireControlGame_Level3>();
  types.Add<BowlGame_Level3>();
  types.Add<BookItem_Level4>();
  types.Add<BookGame_Level4>();
  types.Add<TVControl_Level4>();
  types.Add<TelecontrolItem_Level4>();
  types.Add<TVChannelGame_Level4>();
  types.Add<WatchTV_Level4>();
  types.Add<Item_Level5>();
  types.Add<Item_Level5_Click>();
  types.Add<HoseItem_Level5>();
  types.Add<HoseGame_Level5>();
  types.Add<Mirror_Level6>();
  types.Add<LatticeItem_Level7>();
  types.Add<DoorGame_Level7>();
  types.Add<WordItem_Level11>();
  types.Add<WorldGame_Level11>();
  types.Add<NumberGame_Level12>();
  types.Add<NumberItem_Level12>();
  types.Add<ButtonGame_Level9>();
  types.Add<ButtonItem_Level9>();
  types.Add<WormGame_Level9>();
  types.Add<BoxGame_Level10>();
  types.Add<BoxItem_Level10>();
  types.Add<Item_Level10>();
  types.Add<PieceGame_Level10>();
  types.Add<PieceItem_Level10>();
  types.Add<MapItem_Level13>();
  types.Add<BoxGame_Leve13>();
  types.Add<ButtonGame_Level13>();
  types.Add<ButtonItem_Level13>();
  types.Add<HexItem_Level13>();
  types.Add<ZubNavItem_Level13>();
  types.Add<HandleItem_Level15>();
  types.Add<WormGame_Level14>();
  types.Add<WormItem_Level14>();
  types.Add<ZubNavItem_Level14>();
  types.Add<DotItem_Level15>();
  types.Add<Item_Level15>();
  types.Add<MapGame_Level15>();
  types.Add<TvGame_Level15>();
  types.Add<CircleItem_Level16>();
  types.Add<CodeGame_Level16>();
  types.Add<MicroscopeGame_Level16>();
  types.Add<BookGame_Level17>();
  types.Add<PickPuzzle_Level17>();
  types.Add<PuzzleDropArea>();
  types.Add<PuzzleGame_Level17>();
  types.Add<PuzzleItem_Level17New>();
  types.Add<PuzzleList_Level17>();
  types.Add<SelectItem_Level17>();
  types.Add<ArrayItem_Level17>();
  types.Add<Item_Level17>();
  types.Add<PuzzleItem_Level17>();
  types.Add<BoxGame_Level18>();
  types.Add<BoxItem_Level18>();
  types.Add<Item_Level18>();
  types.Add<WordGame_Level30>();
  types.Add<WordItem_Level30>();
  types.Add<Item_Level31>();
  types.Add<PictureGame_Level31>();
  types.Add<ElectricGame_Level20>();
  types.Add<NumberGame_Level20>();
  types.Add<NumberItem_Level20>();
  types.Add<PositionItem_Level20>();
  types.Add<WorldDotItem_Level20>();
  types.Add<HurtAreaCheckLevel21>();
  types.Add<PuzzleGame_Level21>();
  types.Add<PuzzleGame_Level21New>();
  types.Add<PuzzleItem_Level21>();
  types.Add<PuzzleItemLevel21>();
  types.Add<ZubNavItem_Level21>();
  types.Add<DoorGame_Level22>();
  types.Add<NumberGame_Level22>();
  types.Add<NumberItem_Level22>();
}

}  // namespace game
