// Identifiers of the player's state. Member names are keys of the save file: never rename one.
// tests/data/player/stored_keys.txt lists every key they make.
#pragma once

#include <array>

#include "engine/core/enum.h"

namespace game {

// Single values, stored under the bare member name.
ENGINE_ENUM(UserKey, PushNotification = 1, CurrentLevel, CurrentLanguage, RandomCatSeed);

// Small values that rooms keep, stored under "Extra_" and the member name.
ENGINE_ENUM(ExtraKey, None, TV_Level4, Pot_Level3, EndCountTime, RoomEnterState, CatEnterState,
            HasPillWhenDadOut, HasDadOut);

// The levels that hide a cat, in the order of the trophy tab. `Config::catLevels` names it too.
inline constexpr std::array kCatLevels{"2", "3", "6", "11", "12", "13", "15", "16", "20", "23"};

// The number is the row of Config/achievement.
ENGINE_ENUM(AchievementId, none, TakePhoneToHouse, FoundPlantBug, HelpFatBoy, FastFinishGame,
            HelpFixWaterPump, FoundBinaryMachine, UnlockBookDoor, HelpRobotGearOil, GiveWrongHat,
            GiveRightHat, GiveGirlFlower, CureGrumkinHand, MakeCurePill, RescueDadAndHasPill,
            RescueDadFail, RescueDadByTempPill, FoundAllCat, FoundAllNotbook, FoundCatNum,
            FoundOldPhoto, FoundAllScientist);

// Stored by number in the progress record.
ENGINE_ENUM(ScientistId, None, Pellam, Odrick, Varnel, Kestine, Brumold, Quorra, Halwick, Ostrevan,
            Zarnov, Vireel, Tamsk);

// Animations that play once per game. Most names match a GameId, but the two lists part ways near
// the end: never convert one into the other.
ENGINE_ENUM(AnimationId, ANIM_NONE, Door_Level7_Game, box_Level7, BOX_Level11_Game,
            CHESS_Level23_Game, NUMBER_Level12_Game, PANEL_Level2_Game, WORLD_Level11_Game,
            RADIO_Level11_Game, TV_Level15_Game, Microscope_Level16_Game, Electric_Level20_Game,
            Button_Level9_Game, Button_Level13_Game, TVChannel_Level4_Game, Hose_Level5_Game,
            Box_Level10_Game, Light_Level28_Light, Light_Level20_Light, Puzzle_Level17_Game,
            Puzzle_Level21_Game, Piece_Level10_Game, Door_Level2_Game, Door_Level11_Game,
            Door_Level17_Game, Book_Level4_Game, Door_Level21_Game, Number_Level20_Game,
            Head_Level1_Game, Worm_Level14_Game, Door_Level10_Game, Door2_Level10_Game,
            Door_Level4_Game, Book_Level17_Game, Ballon_Level15_Game, Robot_Level13_Game,
            Robot_Level21_Game, Grumkin_Level29_Game, Record_Level25_Game, Box_Level20_Game,
            Bucket_Level2_Game, Box_Level25_Game, Glass_Level14_Game, Grumkin_Level24_Game,
            Grumkin_Level3_Game, Kaiguan_Level8_Game, Map_Level15_Game, Grumkin_Level18_Game,
            Grumkin_Level19_Game, Box_Level18_Game, Door_Level28_Game, Grumkin_Level15_Game,
            Grumkin_Level11_Game, Number_Level22_Game, Flower_Level19_Game, Paper_Level14_Game,
            RobotPropGet_Level13, Grumkin_Level27_Game, GrumkinPropGet_Level15,
            RobotPropGet_Level21, BoxPropGet_Level25, HornPropGet_Level25, Curtain_Level6_Game,
            Door_Level22_Game, Ghost_Level25_Anim, RecordPropGet_Level20, BoxPropGet_Level13,
            GearPropGet_Level3, BoxPropGet_Level9, ChessPropGet_Level23, BoxPropGet_Level12,
            FishPropGet_Level22, Horn_Level22_Game, Grumkin_Level22_Game, HatPropGet_Level12,
            Fish_Level22_Game, Worm_Level9_Game, Plant_Level9_Game, WormPropGet_Level9,
            Hat_Level2_Game, WhiteHat_Level24_Game, EyePropGet_Level27, ToothPropGet_Level24,
            Spray_Level9_Game, Water_Level1_Anim, FlowerPropGet_Level19, WormPropGame_Level17,
            Grumkin_Level8_Game, SwitchPropGet_Level8, Laser_Level8_Game, WaterGame_Level22_Game,
            Bowl_Level3_Game, FishBoneGet_Level3, Letter_H_Prop_Level21, Letter_Y_Prop_Level21,
            HotWorman_Level6_Game, BlackHatGet_Level2, Switch_Level20_Game, Word_Level30_Game,
            CameraUse_Level26, PlanetWatch_Level26, Door_Level30_Game, Final_Level31_Game,
            Dad_Out_Level31, BadEnding_Level31, GoodEnding_Level31, PillMake_Level8,
            FishBoneUse_Level8, EyeUse_Level8, ToothUse_level8, PillPropGet_Level8, Antenna_Level11,
            Gear_Use_Level10, WatchTV_Level4, RemoteControl_Level4, GrumkinJump_Level22,
            LOGO_BEGINANIM, Antenna_PropGet_Level14, FireControl_Level3, BatteryPcik_Level13,
            OpenDoor_Level28, BatteryUseUp_Level13, BatteryUse_Level4, BatteryUse_Level13,
            Light_Level16_Game, Code_level16_Game, Eye_Level1_Use, Anim_Level30_Play,
            Head_Level_1_Game2, HandleUsed_Level8, WorldD_Use_Level20, Curtain_Level5_Game,
            SecretGame, Paper_Level11, Paper_Level28, Fire_Level1, Lighthouse_level9,
            Painting_level17);

}  // namespace game
