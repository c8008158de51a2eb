// The languages, and the ids of the interface texts.
#pragma once

#include "engine/core/enum.h"

namespace game {

// Numbered as the platform numbers system languages; its 40, simplified Chinese, is Chinese here.
ENGINE_ENUM(LanguageId, None = -1, Afrikaans, Arabic, Basque, Belarusian, Bulgarian, Catalan,
            Chinese, Czech, Danish, Dutch, English, Estonian, Faroese, Finnish, French, German,
            Greek, Hebrew, Hungarian, Icelandic, Indonesian, Italian, Japanese, Korean, Latvian,
            Lithuanian, Norwegian, Polish, Portuguese, Romanian, Russian, SerboCroatian, Slovak,
            Slovenian, Spanish, Swedish, Thai, Turkish, Ukrainian, Vietnamese,
            ChineseTraditional = 41, Unknown);

// The number is the row id in every text table; none means no text.
ENGINE_ENUM(DialogId, none, Confirm = 1001, Cancel, NewGameBtn, ContinueBtn, SecretBtn, AchieveBtn,
            SettingBtn, CreditBtn, ScientistTab, CatTab, NewGameComfirm, NewGameCancel,
            OptionLanguage, PauseContinue, PauseBack, FailConfirm, TipBack, TipConfirm, TipClose,
            TipSelected, TipSelectOrFix, TipUse, TipMove = 1024, TipQuit = 1026, TipInteract,
            TipSelectOrMove, TipReplay = 1030, SkipBtn, TipUseOrConfirm, TipZoom, TipAchievementTab,
            TipFlipPage, PleaseUseHeadphones, TipPutUpOrPutDown, TipPrePage, TipNextPage,
            NewGameAlert = 2001, FailDesc, CreditProgrammerTitle, CreditProgrammerName,
            CreditDesignTitle, CreditDesignName, CreditArtTitle, CreditArtName,
            CreditAnimationTitle, CreditAnimationName, CreditAudioTitle, CreditAudioName,
            ExitContent, loginTitle, loginWaitTitle, LoadSaveDataBroken, SaveDataError,
            AchieveTabName, TrophyTabName, TrophyBtnName, ScientistNoFound, Loading_Desc,
            paint_Clean_Alert, Key_Level1Name = 10001, PellamDesc = 20001, PianWei_1, PianWei_2,
            PianWei_3, PianWei_4, PianWei_5, PianWei_6, PianWei_7, PianWei_8);

}  // namespace game
