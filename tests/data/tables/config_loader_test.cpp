/*
 * Serves CSV text from a play::Service and from mounted content, and steps the scene until
 * ConfigLoader has passed the texts to their callbacks. Both tests gather what the callbacks
 * receive, so the order of delivery is compared along with the content.
 */
#include "data/tables/config_loader.h"

#include "engine/platform/clock.h"
#include "playtest/service.h"
#include "support/scene_test.h"

namespace game {
namespace {

using ConfigLoaderTest = SceneTest;

TEST_F(ConfigLoaderTest, FetchesInOrderFromServerAndContentAndGoesOnAfterAFailure) {
  play::Service service;
  for (const char* route : {"/first.csv 200 id,name", "/second.csv 500 broken"}) {
    play::Words words(route);
    service.Serve(words);
  }
  Content::MountText("Config/third.csv", "id,text");

  std::vector<std::string> heard;
  const ConfigLoader::ReadCfgHandle note = [&](const std::string& text) { heard.push_back(text); };
  bool finished = false;
  ConfigLoader loader;
  // The 500 answer and the path that climbs out of the content each give an empty text. The entry
  // without a callback is still requested, hence three requests.
  loader.LoadConfigs({{service.Url() + "/first.csv", note},
                      {service.Url() + "/second.csv", note},
                      {service.Url() + "/unheard.csv"},
                      {"../outside.csv", note},
                      {"Config/third.csv", note}},
                     [&] { finished = true; });
  // Bounded, so that a loader which never finishes fails the test instead of hanging it.
  for (int frame = 0; frame < 30'000 && !finished; ++frame) {
    Step();
    service.Poll();
    RealTime::Sleep(0.001);
  }
  EXPECT_TRUE(finished);
  EXPECT_THAT(heard, testing::ElementsAre("id,name", "", "", "id,text"));
  EXPECT_EQ(service.requestLines.size(), 3u);
}

TEST_F(ConfigLoaderTest, ANewListAbandonsTheOneUnderWay) {
  Content::MountText("old.csv", "old ");
  Content::MountText("new.csv", "new ");
  std::string heard;
  const auto note = [&](const std::string& text) { heard += text; };
  ConfigLoader loader;
  // No frame runs before the second call, so even this list's closing callback must stay silent.
  loader.LoadConfigs({{"old.csv", note}, {"old.csv", note}}, [&] { heard += "abandoned"; });
  loader.LoadConfigs({{"new.csv", note}}, [&] { heard += "finished"; });
  Step(5);
  EXPECT_EQ(heard, "new finished");
}

}  // namespace
}  // namespace game
