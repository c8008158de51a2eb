// The names by which pages and windows are registered and opened.
#pragma once

#include "engine/core/enum.h"

namespace game {

ENGINE_ENUM(ScreenName, None, Menu, Game, Select, Chapter, Map, Prop, Story, Option, About, Pause,
            Score, Success, Fail, Loading, Alert, Diary, Secret, Trophy, CatPhoto, FirstScene,
            Photo, Draw, AntiAddictionRegister, AntiAddictionWarningWindow,
            AntiAddictionPrivacyWindow, AntiAddictionPrivacyDetailWindow, AgePrivacyWindow);

ENGINE_ENUM(WindowPriority, low, middle, high, highest);

}  // namespace game
