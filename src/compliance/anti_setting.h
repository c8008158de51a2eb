// The settings of the minor-protection kit, read from AntiSetting.asset.yaml.
#pragma once

#include <string>
#include <vector>

#include "engine/render/font.h"
#include "game.h"

namespace game {

// The age rating. It indexes the badges' icons.
ENGINE_ENUM(AgeTipType, Eight, Twelve, Sixteen);

// The design size that the kit's canvas is fitted to.
struct AntiData {
  bool isLandscape = true;
  float devWidth = 1920;
  float devHeight = 1080;
};

struct AntiSetting {
  // Amounts are fen; a negative limit is none.
  struct AntiPayRange {
    static void Describe(Type<AntiPayRange>& type);
    int minAge = 0;
    int maxAge = 0;  // Exclusive.
    int limitMoneyOnce = 0;
    int limitMoneyMonth = 0;
  };
  struct AntiPaySetting {
    static void Describe(Type<AntiPaySetting>& type);
    std::vector<AntiPayRange> limitSettings;  // The first that holds an age counts.
  };

  // For developers: `AntiAdictionExample` has a button for each.
  ENGINE_MEMBER_ENUM(Action, StartAntiSystem, CleanPlayInfo, CleanRegisterInfo, SetPlayEnd,
                     SetGuest, FakeRequestAuthentication, FakeRequestInAuthentication, SetAdult,
                     SetNoAdult, OpenRegisterWindow, OpenLimitHourWindow, ShowPrivacy, TestPay1,
                     TestPay10, TestPay50, TestPay60, TestPay100, TestPay110, CleanPayInfo);
  static void Run(Action action);
  static void TestPayAmount(int yuan);

  static void Describe(Type<AntiSetting>& type);
  // Null, with an error line, while the asset is missing.
  static const AntiSetting* Instance();
  // For code that only runs once the kit has started: throws `Error` in place of giving null.
  static const AntiSetting& Required();
  // An address that starts with "/" is a path on the game's service.
  static std::string Address(const std::string& url);

  bool supportAntiAddictionSystem = true;  // Otherwise only the privacy consent is asked for.
  bool showPrivacy = true;
  bool supportGuest = false;
  std::string projectName;
  bool hasPayContent = false;
  AgeTipType aboveAge = AgeTipType::Eight;
  std::string ageTipContent;
  AntiPaySetting paySetting;
  std::string isHolidayUrl = "/isHoliday";
  std::string isRealIdUrl = "/VerifyIdcard";
  std::string privacyTextUrl = "/Privacy/Privacy_CN.txt";
  std::string privacyPageUrl = "/Privacy/Web/privacy_cn.htm";
  Font textFont;

  // These five are only shown in texts.
  int workdayLimitMinutes = 90;
  int holidayLimitMinutes = 180;
  int guestLimitMinutes = 60;
  int playHourMin = 20;
  int playHourMax = 21;

  std::string warningText;
  std::string warningText_NoPay;
  std::string guestWarningText;              // {0}: allowed minutes
  std::string timeEndText;                   // {0}: allowed minutes
  std::string limitHourText;                 // {0}, {1}: the allowed hours
  std::string registerSuccessText_UnderAge;  // {0}, {1}: the allowed hours
  std::string playTimeText;
  std::string registerSuccessText = "恭喜您，提交的实名信息认证成功。";
  std::string guestRegisterSuccessText = "身份证认证中，当前为游客模式登录，请24小时后重新认证。";
  std::string guestLoginText = "游客模式登录，请尽快实名认证。";
};

}  // namespace game
