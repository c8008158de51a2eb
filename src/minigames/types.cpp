/*
 * Adds the puzzle components to the type registry, in one flat run of calls without conditions.
 * The shared bases come first, then the types roughly by level number. Each Add names a class as a
 * template argument, so its header has to be included above. A forgotten include stops the build,
 * while a forgotten Add line compiles without a word.
 */
#include "minigames/types.h"

#include "minigames/base/base_mini_game.h"
#include "minigames/base/instance_list.h"
#include "minigames/base/items.h"
#include "minigames/base/pop_up_game.h"
#include "minigames/level01_head.h"
#include "minigames/level02_slider_panel.h"
#include "minigames/level03_stove.h"
#include "minigames/level04_bookshelf.h"
#include "minigames/level04_television.h"
#include "minigames/level05_pipes.h"
#include "minigames/level06_mirror.h"
#include "minigames/level07_lattice.h"
#include "minigames/level09_buttons_and_worm.h"
#include "minigames/level10_machine.h"
#include "minigames/level10_picture_lock.h"
#include "minigames/level10_sticky_grid.h"
#include "minigames/level11_radio.h"
#include "minigames/level12_dials.h"
#include "minigames/level13_lamp_panel.h"
#include "minigames/level13_pattern.h"
#include "minigames/level14_joystick_word.h"
#include "minigames/level15_joystick.h"
#include "minigames/level15_snake.h"
#include "minigames/level16_microscope.h"
#include "minigames/level17_mosaic.h"
#include "minigames/level17_mosaic_board.h"
#include "minigames/level17_typed_grid.h"
#include "minigames/level18_toggle_boxes.h"
#include "minigames/level20_circuit.h"
#include "minigames/level20_strongbox.h"
#include "minigames/level21_letter_lock.h"
#include "minigames/level21_slot_pieces.h"
#include "minigames/level21_travelling_piece.h"
#include "minigames/level22_two_codes.h"
#include "minigames/level23_chess.h"
#include "minigames/level26_telescope.h"
#include "minigames/level30_reels.h"
#include "minigames/level31_picture_choice.h"

namespace game {

// A new component needs both its include and its line here. HoverItem and ZubDragInput, which some
// of the classes below extend, are not among these calls.
void RegisterMinigames(TypeRegistry& types) {
  types.Add<BaseMiniGame>();
  types.Add<InstanceList>();
  types.Add<BaseLevelItem>();
  types.Add<BaseGameItem>();
  // The only type here that needs a qualifier, as it lives in the namespace Zubworks.
  types.Add<Zubworks::PopUpGameEffect>();
  types.Add<PopUpGame>();
  types.Add<HeadGame_Level1>();
  types.Add<PanelItem_Level2>();
  types.Add<PanelGame_Level2>();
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
  // A class of its own beside Item_Level5; the names differ only in the ending.
  types.Add<Item_Level5_Click>();
  types.Add<Item_Level5>();
  types.Add<HoseItem_Level5>();
  types.Add<HoseGame_Level5>();
  types.Add<Mirror_Level6>();
  types.Add<LatticeItem_Level7>();
  types.Add<DoorGame_Level7>();
  types.Add<ButtonItem_Level9>();
  types.Add<ButtonGame_Level9>();
  types.Add<WormGame_Level9>();
  types.Add<BoxGame_Level10>();
  types.Add<PieceItem_Level10>();
  types.Add<PieceGame_Level10>();
  types.Add<Item_Level10>();
  types.Add<BoxItem_Level10>();
  types.Add<RadioItem_Level11>();
  types.Add<ButtonItem_Level11>();
  types.Add<ZubNavItem_Level11>();
  types.Add<RadioGame_Level11>();
  types.Add<NumberItem_Level12>();
  types.Add<NumberGame_Level12>();
  // This class and the next carry Level11 in their names but stand after the Level12 pair, so
  // search by name before adding a type that seems absent.
  types.Add<WordItem_Level11>();
  types.Add<WorldGame_Level11>();
  types.Add<ButtonItem_Level13>();
  types.Add<HexItem_Level13>();
  types.Add<ZubNavItem_Level13>();
  types.Add<ButtonGame_Level13>();
  types.Add<MapItem_Level13>();
  // The class name itself is spelled `Leve13`, and the call has to match it.
  types.Add<BoxGame_Leve13>();
  types.Add<WormItem_Level14>();
  types.Add<ZubNavItem_Level14>();
  types.Add<WormGame_Level14>();
  types.Add<HandleItem_Level15>();
  types.Add<Item_Level15>();
  types.Add<DotItem_Level15>();
  types.Add<TvGame_Level15>();
  types.Add<MapGame_Level15>();
  types.Add<CircleItem_Level16>();
  types.Add<MicroscopeGame_Level16>();
  types.Add<CodeGame_Level16>();
  // Not the same class as PuzzleItem_Level17, which is added further down; both lines are needed.
  types.Add<PuzzleItem_Level17New>();
  types.Add<PuzzleGame_Level17>();
  types.Add<PickPuzzle_Level17>();
  types.Add<BookGame_Level17>();
  types.Add<SelectItem_Level17>();
  types.Add<PuzzleList_Level17>();
  types.Add<PuzzleDropArea>();
  types.Add<Item_Level17>();
  types.Add<ArrayItem_Level17>();
  types.Add<PuzzleItem_Level17>();
  types.Add<Item_Level18>();
  types.Add<BoxGame_Level18>();
  types.Add<BoxItem_Level18>();
  types.Add<WorldDotItem_Level20>();
  types.Add<PositionItem_Level20>();
  types.Add<ElectricGame_Level20>();
  types.Add<NumberItem_Level20>();
  types.Add<NumberGame_Level20>();
  // Separate from PuzzleGame_Level21, which has its own line below.
  types.Add<PuzzleGame_Level21New>();
  types.Add<ZubNavItem_Level21>();
  types.Add<PuzzleItem_Level21>();
  types.Add<PuzzleGame_Level21>();
  // Differs from PuzzleItem_Level21, two lines up, by the absent underscore alone.
  types.Add<PuzzleItemLevel21>();
  types.Add<HurtAreaCheckLevel21>();
  types.Add<NumberItem_Level22>();
  types.Add<NumberGame_Level22>();
  types.Add<DoorGame_Level22>();
  types.Add<ChessItem_Level23>();
  types.Add<ChessGame_Level23>();
  // Despite its name this is the game of its room: it extends BaseMiniGame, and DragArea_Level26
  // holds a reference to it.
  types.Add<PlanetItem_Level26>();
  types.Add<DragArea_Level26>();
  // The reels reach their game through the name WordState, which WordGame_Level30 declares in its
  // Describe.
  types.Add<WordItem_Level30>();
  types.Add<WordGame_Level30>();
  // Tied together like the pair above, with CheckIsAnswer as the name sent up to
  // PictureGame_Level31.
  types.Add<Item_Level31>();
  types.Add<PictureGame_Level31>();
}

}  // namespace game
