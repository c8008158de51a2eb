// A bare run with a data folder of its own and a clock that stands at 9:05 on 7 March 2024.
#pragma once

#include <memory>
#include <string>

#include "data/save/save_data_for_file.h"
#include "data/save/save_data_manager.h"
#include "engine/io/files.h"
#include "engine/io/temp_folder.h"
#include "engine/platform/clock.h"
#include "engine/platform/device.h"
#include "support/scene_test.h"

namespace game {

class SaveTest : public SceneTest {
 protected:
  using FileStore = Zubworks::SaveDataForFile;
  using Values = Zubworks::SaveValues;
  using Text = const std::string&;

  SaveTest() { Prepare(); }
  ~SaveTest() override { runtime.reset(); }  // Quitting saves, so the folder goes later.

  // An orderly quit, and a new run on the same folder.
  void Restart() {
    runtime.reset();
    runtime.emplace(types);
    Prepare();
  }

  // Installed as the default store, with backups on.
  std::shared_ptr<FileStore> MakeStore(Text userId = "") {
    const auto setting = std::make_shared<Zubworks::SaveSettingForFile>();
    setting->autoBackup = true;
    auto store = std::make_shared<FileStore>(userId, folder.Path(), "savedata", setting);
    SaveDataManager::SetDefault(store);
    return store;
  }
  static bool Loads(Zubworks::BaseSaveData& store, Text slot = "") {
    bool loaded = false;
    store.LoadData(
        slot, [&loaded](Text) { loaded = true; }, nullptr);
    return loaded;
  }
  std::shared_ptr<FileStore> OpenStore() {
    auto store = MakeStore();
    EXPECT_TRUE(Loads(*store));
    return store;
  }

  static std::string Bytes(const Values& values) {
    return Zubworks::StringToBytes(Zubworks::ValuesToJson(values));
  }
  static void Put(Text path, Text bytes) {
    Files::CreateFolder(Files::FolderOf(path));
    Files::Replace(path, bytes);
  }
  static Values ValuesIn(Text path) {
    return Zubworks::JsonToValues(Zubworks::BytesToString(Files::Read(path)));
  }
  Values Saved() const { return ValuesIn(saveFile); }

  const TempFolder folder;
  const std::string saveFile = folder / "savedatas/savedata.sav";

 private:
  void Prepare() {
    Device::Facts().dataFolder = folder.Path();
    LocalClock::Set({2024, 3, 7, 9, 5});
  }
};

}  // namespace game
