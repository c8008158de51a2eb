// The save file's keys that are made of enumeration member names stay as they are.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "data/player/player_ids.h"
#include "shell/ids.h"

namespace game {
namespace {

// Relative to the working directory, so the test has to run from the root of the source tree.
constexpr const char* kListPath = "tests/data/player/stored_keys.txt";

// Each stored family under the prefix that its keys carry.
template <engine::NamedEnum E>
void AddKeys(std::vector<std::string>& keys, const std::string& prefix) {
  // For example, "Game_" and the member PianWeiViewed make "Game_PianWeiViewed". Renaming a member
  // therefore changes the key that saves are read by.
  for (const auto& member : EnumTableOf(E{}).Members()) keys.push_back(prefix + member.name);
}

std::vector<std::string> KeysOfTheCode() {
  std::vector<std::string> keys;
  AddKeys<GameId>(keys, "Game_");
  AddKeys<AnimationId>(keys, "Anim_");
  AddKeys<PropId>(keys, "Prop_");
  AddKeys<ExtraKey>(keys, "Extra_");
  // These names are keys as they stand. Having no prefix, they could meet a key of another family.
  AddKeys<UserKey>(keys, "");
  AddKeys<AchievementId>(keys, "Achievement_");
  return keys;
}

std::vector<std::string> KeysOfTheList() {
  std::ifstream in(kListPath);
  std::vector<std::string> keys;
  for (std::string line; std::getline(in, line);) {
    // A file that cannot be opened yields an empty list rather than an error.
    if (!line.empty() && line[0] != '#') keys.push_back(line);
  }
  return keys;
}

std::vector<std::string> Without(const std::vector<std::string>& all,
                                 const std::vector<std::string>& these) {
  // Keeps the order of `all`, and its duplicates too.
  const std::set<std::string> excluded(these.begin(), these.end());
  std::vector<std::string> left;
  for (const std::string& key : all) {
    if (!excluded.count(key)) left.push_back(key);
  }
  return left;
}

TEST(StoredKeys, EveryListedKeyIsStillMadeAndEveryKeyMadeIsListed) {
  const std::vector<std::string> code = KeysOfTheCode(), list = KeysOfTheList();
  // Stops here when the list was not read; otherwise every key of the code would be reported as
  // new.
  ASSERT_GT(list.size(), 300u) << "cannot read " << kListPath;
  EXPECT_THAT(Without(list, code), testing::IsEmpty())
      << "Renamed or removed members: existing saves would lose these keys. Keep the old names.";
  EXPECT_THAT(Without(code, list), testing::IsEmpty())
      << "New members make new keys: add them to " << kListPath;
  // The two comparisons above cannot see a duplicate, but a set drops it and comes out smaller.
  EXPECT_EQ(std::set<std::string>(code.begin(), code.end()).size(), code.size())
      << "two members make the same key";
}

}  // namespace
}  // namespace game
