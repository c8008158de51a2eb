// Identifiers that the whole game shares: progress flags, props and level change requests.
// Flags and props are saved under their member names, so renaming one (even to mend its spelling)
// loses that part of existing saves. tests/data/player/stored_keys.txt lists every key they make.
#pragma once

#include <string>

#include "engine/core/enum.h"

namespace game {

// A solved puzzle, a prop taken or used, a story step or a one-time scene.
ENGINE_ENUM(GameId, GAME_NONE, Door_Level7_Game, box_Level7, BOX_Level11_Game, CHESS_Level23_Game,
            NUMBER_Level12_Game, PANEL_Level2_Game, WORLD_Level11_Game, RADIO_Level11_Game,
            TV_Level15_Game, Microscope_Level16_Game, Electric_Level20_Game, Button_Level9_Game,
            Button_Level13_Game, TVChannel_Level4_Game, Hose_Level5_Game, Box_Level10_Game,
            Light_Level28_Light, Light_Level20_Light, Puzzle_Level17_Game, Puzzle_Level21_Game,
            Piece_Level10_Game, Door_Level2_Game, Door_Level11_Game, Door_Level17_Game,
            Book_Level4_Game, Door_Level21_Game, Number_Level20_Game, Head_Level1_Game,
            Worm_Level14_Game, Door_Level10_Game, Door2_Level10_Game, Door_Level4_Game,
            Book_Level17_Game, Ballon_Level15_Game, Robot_Level13_Game, Robot_Level21_Game,
            Grumkin_Level29_Game, Record_Level25_Game, Box_Level20_Game, Bucket_Level2_Game,
            Box_Level25_Game, Glass_Level14_Game, Grumkin_Level24_Game, Grumkin_Level3_Game,
            Kaiguan_Level8_Game, Map_Level15_Game, Grumkin_Level18_Game, Grumkin_Level19_Game,
            Box_Level18_Game, Door_Level28_Game, Grumkin_Level15_Game, Grumkin_Level11_Game,
            Number_Level22_Game, Flower_Level19_Game, Paper_Level14_Game, RobotPropGet_Level13,
            Grumkin_Level27_Game, GrumkinPropGet_Level15, RobotPropGet_Level21, BoxPropGet_Level25,
            HornPropGet_Level25, Curtain_Level6_Game, Door_Level22_Game, Ghost_Level25_Anim,
            RecordPropGet_Level20, BoxPropGet_Level13, GearPropGet_Level3, BoxPropGet_Level9,
            ChessPropGet_Level23, BoxPropGet_Level12, FishPropGet_Level22, Horn_Level22_Game,
            Grumkin_Level22_Game, HatPropGet_Level12, Fish_Level22_Game, Worm_Level9_Game,
            Plant_Level9_Game, WormPropGet_Level9, Hat_Level2_Game, WhiteHat_Level24_Game,
            EyePropGet_Level27, ToothPropGet_Level24, Spray_Level9_Game, Water_Level1_Anim,
            FlowerPropGet_Level19, WormPropGame_Level17, Grumkin_Level8_Game, SwitchPropGet_Level8,
            Laser_Level8_Game, WaterGame_Level22_Game, Bowl_Level3_Game, FishBoneGet_Level3,
            Letter_H_Prop_Level21, Letter_Y_Prop_Level21, HotWorman_Level6_Game, BlackHatGet_Level2,
            Switch_Level20_Game, Word_Level30_Game, CameraUse_Level26, PlanetWatch_Level26,
            Door_Level30_Game, Final_Level31_Game, Dad_Out_Level31, BadEnding_Level31,
            GoodEnding_Level31, PillMake_Level8, FishBoneUse_Level8, EyeUse_Level8, ToothUse_level8,
            PillPropGet_Level8, Antenna_Level11, Gear_Use_Level10, WatchTV_Level4,
            RemoteControl_Level4, GrumkinJump_Level22, LOGO_BEGINANIM, Antenna_PropGet_Level14,
            FireControl_Level3, BatteryPcik_Level13, OpenDoor_Level28, BatteryUseUp_Level13,
            BatteryUse_Level4, BatteryUse_Level13, Light_Level16_Game, Code_level16_Game,
            Eye_Level1_Use, Anim_Level30_Play, CookedFish_Level3, HandleUsed_Level8,
            Gear_Game_Level10, WorldD_Use_Level20, SecretGame, Paper_Level11, Paper_Level28,
            Fire_Level1, Lighthouse_level9, Painting_level17, PianWeiViewed);

// What the bag can hold. The number names the prop's pictures and, plus 9000, its text.
ENGINE_ENUM(PropId, PROP_NONE, Key_Level1 = 1001, Key_Level6, Eye_Level9, Shovel_Level3,
            Antenna_Level23, Camera_Level25, Fish_Level22, Flower_Level19, Horn_Level25,
            Gear_Level3, Key_Level12, Puzzle_H_Level17, Bag_Level13, Oil_Level17, Pesticide_Level8,
            Pill_Level8, Puzzle_Y_Level7, Record_Level20, Worm_Level9, Bucket_Level5,
            Needle_Level13, Coin_Level21, Tooth_Level24, Eye_Level27, Bucket_Level15, Hat_Level12,
            Handle_Level14, BlackHat_Level2, Switch_Level8, FishBone_Level3, Antenna_Level14,
            Battery_Level4, WorldD_Level20);

ENGINE_ENUM(DoorId, none, one, two, three, four, five, six, seven, eight, nine);
ENGINE_ENUM(StoryId, none, one, two, three, four, five, six, seven, eight, nine);

// A request to change level.
struct LevelProperty {
  bool hasData = false;        // set by the level loader on the copy it keeps
  std::string level;           // "1" to "31", "Story1", "Secret"...
  DoorId door = DoorId::none;  // where the hero arrives
  StoryId story = StoryId::none;
};

}  // namespace game
