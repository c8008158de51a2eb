/*
 * Runs LocalizationManager on mounted language tables and a chosen device language, and checks
 * which language wins, who hears of a change and which settings come back from the save file.
 * Start mounts the tables and sets the device before it calls Init. Tests that create targets or
 * subscribe ahead of Start do so because that order decides what is heard.
 */
#include "compliance/harmonious_message.h"
#include "data/player/serialize_manager.h"
#include "data/text/localization_manager.h"
#include "data/text/scene_label.h"
#include "support/save_test.h"

namespace game {
namespace {

using testing::ElementsAre;

class Localization : public SaveTest {
 protected:
  static void Start(Text languages, SystemLanguage device) {
    Content::MountText("Config/language.csv", "id,file\n" + languages);
    // Id 2 exists in en.csv alone, which tells a text left over from English apart from a replaced
    // one. The [n] in id 1 is read back as a line break.
    Content::MountText("Config/zh.csv", "id,text\n1,门");
    Content::MountText("Config/en.csv", "id,text\n1,a[n]door\n2,key");
    Device::Facts().language = device;
    LocalizationManager::Init(LanguageId::None, LanguageId::None, LanguageId::English);
  }
};

class Caption : public LocalizeKeyTarget {
 public:
  // Keeps every text in order, so a test sees how often the target was called as well as with
  // what.
  std::vector<std::string> shown;

 protected:
  void OnDoLocalizeHandle(const std::string& primaryText, const std::string&) override {
    shown.push_back(primaryText);
  }
};

TEST_F(Localization, AKeyTargetFollowsTheLanguageOnlyOnceEnabledAfterTheStartAndOnlyWithAKey) {
  const Ref<Object> early = Object::Create("Early"), blank = Object::Create("Blank");
  const Ref<Caption> caption = early->Add<Caption>();
  caption->key = "1";
  const Ref<Caption> keyless = blank->Add<Caption>();
  Start("Chinese,zh\nEnglish,en", SystemLanguage::ChineseSimplified);
  LocalizationManager::ChangeLanguage(LanguageId::English);
  EXPECT_TRUE(caption->shown.empty()) << "enabled before the start, it does not listen";

  // Switching the objects off and on enables the targets again, now after Init. The one with a key
  // shows the English text at once and the Chinese one after the change.
  early->SetActive(false);
  early->SetActive(true);
  blank->SetActive(false);
  blank->SetActive(true);
  LocalizationManager::ChangeLanguage(LanguageId::Chinese);
  EXPECT_THAT(caption->shown, ElementsAre("a\ndoor", "门"));
  EXPECT_TRUE(keyless->shown.empty());
}

TEST_F(Localization, TakesTheDevicesLanguageThenThePreferredThenTheFirst) {
  const struct {
    const char* languages;
    SystemLanguage device;
    LanguageId chosen;
    const char* text;
  } cases[] = {
      {"English,en\nChinese,zh", SystemLanguage::ChineseSimplified, LanguageId::Chinese, "门"},
      {"Chinese,zh\nEnglish,en", SystemLanguage::French, LanguageId::English, "a\ndoor"},
      {"Chinese,zh\n10,en", SystemLanguage::Unknown, LanguageId::Chinese, "门"}};
  // French has no row, so English, the last argument of Init, wins although Chinese is listed
  // first. In the third case the first row decides, even though a row with the id 10 points to
  // en.csv.
  for (const auto& c : cases) {
    Restart();
    Start(c.languages, c.device);
    EXPECT_EQ(LocalizationManager::CurrentLanguage(), c.chosen);
    EXPECT_EQ(LocalizationManager::GetLocalization("1"), c.text);
  }
}

TEST_F(Localization, SkipsABrokenRowAndAChangeReplacesEveryText) {
  int changes = 0;
  LocalizationManager::On_LanguageChanged().Add([&changes] { ++changes; });
  LocalizationManager::ChangeLanguage(LanguageId::Chinese);
  Start("Klingon,en\nChinese,zh\nEnglish,en", SystemLanguage::English);
  EXPECT_THAT(TakeErrors(), ElementsAre("语言id配置错误：Klingon"));
  EXPECT_EQ(LocalizationManager::GetLocalization("2"), "key");

  // Thai has no row, and the texts of zh.csv take over. Id 2 must then be empty, not the English
  // "key".
  LocalizationManager::ChangeLanguage(LanguageId::Thai);
  LocalizationManager::ChangeLanguage(LanguageId::Thai);
  // Four calls could have raised the notice: the change before Start, the start itself and the two
  // changes to Thai. Three of them did.
  EXPECT_EQ(changes, 3);
  EXPECT_EQ(LocalizationManager::GetLocalization("1"), "门");
  EXPECT_EQ(LocalizationManager::GetLocalization("2"), "");
}

TEST_F(Localization, SettingsComeFromTheSaveFileAndOnlyAGlobalEditionHonoursItsLanguage) {
  OpenStore();
  SerializeManager::SetMusicVolume(0.3f);
  SerializeManager::SetLanguage(LanguageId::English);
  Restart();
  EXPECT_EQ(Saved(), (Values{{"MusicVolume", "0.3"}, {"Current_Language", "10"}}));
  EXPECT_EQ(SerializeManager::MusicVolume(), 1);
  OpenStore();
  // The volume was read as 1 while the store was closed, so the cache is emptied before it is read
  // again.
  SerializeManager::CleanCache();
  EXPECT_EQ(SerializeManager::MusicVolume(), 0.3f);

  // The package identifier alone does not bring back the saved English; the platform kind has to
  // be changed too.
  Device::Facts().packageIdentifier = HarmoniousMessage::kGlobalPackage;
  EXPECT_EQ(SerializeManager::Language(), LanguageId::Chinese);
  Device::Facts().kind = PlatformKind::Tablet;
  EXPECT_EQ(SerializeManager::Language(), LanguageId::English);
}

}  // namespace
}  // namespace game
