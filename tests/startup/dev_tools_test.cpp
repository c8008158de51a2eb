/*
 * Tries the developer tools and the platform bridges in a running game: screen pictures, the debug
 * window, a vendor's answer about age, a store channel and the login flows. Each test boots the
 * game to its menu first, and most then fix the local clock, because file names, log times and
 * birthdays are all derived from it. An error that a test provokes has to be taken by that test,
 * as the fixture fails on any that is left.
 */
#include "compliance/anti_save_system.h"
#include "engine/io/files.h"
#include "engine/platform/clock.h"
#include "engine/render/image.h"
#include "shell/app/zub_manager.h"
#include "startup/bridges/platform_login_flows.h"
#include "startup/bridges/store_channel.h"
#include "startup/bridges/vex_core.h"
#include "startup/dev/debugger.h"
#include "startup/dev/screen_capute.h"
#include "support/game_test.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using DevToolsTest = GameTest;

TEST_F(DevToolsTest, BothKeysStoreAJpegOfTheScreensSizeAndNoCameraStoresNone) {
  Boot("desktop", {640, 360});
  Scenes::Load("Dev", LoadMode::Additive);
  Wait(0.1f);
  // The picture's name is this moment written as digits, year first and padded with zeros.
  LocalClock::Set({2001, 2, 3, 4, 5, 6});
  const std::string path = ScreenCapute_WENLO::SaveDataPath() + "20010203040506.jpg";

  std::vector<Image> pictures;
  for (const Key key : {Key::F11, Key::F12}) {
    Send({KeyEvent{key, true}, KeyEvent{key, false}});
    Wait(0.1f);
    const std::string bytes = Files::Read(path);
    // Both keys write to the same path while the clock reads the same, so the first picture must
    // go before the second key is pressed.
    Files::Delete(path);
    // JPEG data begins with these two bytes.
    EXPECT_TRUE(bytes.starts_with("\xff\xd8"));
    pictures.push_back(DecodeImage(bytes).value());
    EXPECT_EQ((PixelSize{pictures.back().width, pictures.back().height}), (PixelSize{640, 360}));
  }
  EXPECT_TRUE(pictures[0].pixels != pictures[1].pixels) << "the main camera sees no interface";

  Scenes::Find<Debugger>()->StartRoutine(ScreenCapute_WENLO::SaveTexture(nullptr));
  Wait(0.1f);
  // The earlier picture was deleted above, so a file found here could only come from the call
  // without a camera.
  EXPECT_FALSE(Files::Exists(path));
}

TEST_F(DevToolsTest, TheDebugWindowKeepsLinesWithTimeAndLevelAndNeverOutlivesItsHook) {
  Boot();
  const Ref<Debugger> debugger = Object::Create("Debugger")->Add<Debugger>();
  Wait(0.1f);
  LocalClock::Set({2026, 5, 16, 9, 8, 7});
  Log::Warning("mind the step");
  const LogData line = debugger->LogInformations().back();
  EXPECT_THAT((std::vector{line.time, line.type, line.message}),
              ElementsAre("09:08:07", "Warning", "mind the step"));

  // Switched off first, so that removing the log hook is shown not to depend on this flag.
  debugger->AllowDebugging = false;
  Destroy(&debugger->Owner());
  Wait(0.1f);
  Log::Info("nobody hears this");  // The sanitizers would object to a dangling hook.
}

TEST_F(DevToolsTest, TheVendorsAnswerSetsABirthdayAndAnythingElseChangesNothing) {
  Boot();
  // The birthday keeps today's month and day and changes only the year: an adult becomes 24 years
  // old, born in 2000, and anyone else 12, born in 2012.
  LocalClock::Set({2024, 5, 17});
  const Ref<VexCore> vendor = Object::Create("Vendor")->Add<VexCore>();
  vendor->GetIsAdultFromVex("true");
  EXPECT_EQ(AntiSaveSystem::BirthDay(), "2000-05-17");
  vendor->GetIsAdultFromVex("False");
  // Neither true nor false, so it is reported as an error and the birthday from the answer before
  // stays.
  vendor->GetIsAdultFromVex("yes");
  EXPECT_EQ(AntiSaveSystem::BirthDay(), "2012-05-17");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("isAdult")));
  Wait(0.1f);
  // The component removes itself once it has been answered, and the reference then tests false.
  EXPECT_FALSE(vendor);
}

TEST_F(DevToolsTest, TheChannelKeepsOneListenerAndTakesItsKeyFromTheSettings) {
  Boot();
  // Stored before Init, which is when the listener receives its key.
  StoredSettings::SetString(QYGameScripts::kAppKeySetting, "issued");
  const Ref<Object> host = Object::Create("Host");
  // The second Init must find the child made by the first and not add another.
  for (int i = 0; i < 2; ++i) WENLO::QuillbyPlatform::Instance().Init(host);
  ASSERT_EQ(host->ChildCount(), 1);
  EXPECT_EQ(host->Find("Quillby")->GetAll<QYGameSdk>().size(), 2u);
  EXPECT_EQ(host->GetInChildren<QYGameScripts>()->appkey, "issued");
}

TEST_F(DevToolsTest, TheStoreAndConsoleFlowsAnswerOnlyWhereTheirPlatformDoes) {
  Boot();
  std::string heard;
  // Success and failure write to the same text, so the order of answers across all flows can be
  // compared at once.
  const auto start = [&](BaseLoginFlow& flow) {
    flow.StartLogin([&] { heard += "in "; }, [&](const std::string& why) { heard += why + " "; });
  };
  QuillbyLoginFlow quillby;
  PelloraLoginFlow pellora;
  SteamLoginFlow steam;
  SwitchLoginFlow console;
  XBoxLoginFlow xbox;
  XboxGameCoreLoginFlow gameCore;
  for (BaseLoginFlow* flow : std::initializer_list<BaseLoginFlow*>{&quillby, &pellora, &steam,
                                                                   &console, &xbox, &gameCore}) {
    start(*flow);
  }
  // Three of the six succeed at once; the others neither succeed nor fail.
  EXPECT_EQ(heard, "in in in ");
  EXPECT_TRUE(ZubManager::Current()->Owner().Find("Quillby"));
  steam.LoadDataFailHandle("offline");
  // A flow that has failed can be started again, and the new attempt gives one more success.
  start(steam);
  steam.LoadDataSuccessHandle();
  EXPECT_EQ(heard, "in in in offline in ");
}

}  // namespace
}  // namespace game
