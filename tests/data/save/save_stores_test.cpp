/*
 * Covers what sits above the file format: typed values, timed saving, events and records,
 * replacing a store, the load queue, slots, and the stores that do not use the save folder.
 * Listeners made by Note add words to one string, so a single comparison checks which events came
 * and in what order. Time moves only through Wait, and Restart stands for quitting and starting
 * again.
 */
#include "data/save/platform_stores.h"
#include "data/save/save_data_queue.h"
#include "data/save/save_slot_manager.h"
#include "engine/io/stored_settings.h"
#include "engine/render/image.h"
#include "support/save_test.h"

namespace game {
namespace {

using testing::ElementsAre;

class SaveStores : public SaveTest {
 protected:
  // A listener for any event, which adds `word` to `heard`.
  auto Note(const char* word) {
    return [this, word](const auto&...) { heard += std::string(word) + " "; };
  }
  std::string Heard() { return std::exchange(heard, ""); }

  std::string heard;
};

// A record that notes each call it gets and writes a value just before each save.
struct NotingRecord : SubSaveData {
  explicit NotingRecord(std::string& notes) : notes(notes) {}
  void OnLoadAfterHandle(const std::string&) override { notes += "read "; }
  void OnSaveBeforeHandle(const std::string&) override {
    notes += "before ";
    // Written from within the save, so the value must still get into the file being made.
    Owner()->SetString("record", "written");
  }
  void OnSaveAfterHandle(const std::string&) override { notes += "after "; }
  std::string& notes;
};

TEST_F(SaveStores, ValuesKeepTheirTypeTheirDefaultsAndTheUsersPrefix) {
  const auto store = MakeStore("ann");
  SaveDataManager::SetData("literal", "text");
  SaveDataManager::SetData("flag", true);
  EXPECT_EQ(store->JsonData(), R"({"ann_flag":"1","ann_literal":"text"})");
  EXPECT_EQ(SaveDataManager::GetData("literal", "other"), "text");
  // The key exists but its text is no number, so the result is 0. The default is for absent keys.
  EXPECT_EQ(SaveDataManager::GetData("literal", 5), 0);
  EXPECT_EQ(SaveDataManager::GetData("literal", 0.5f), 0);
  EXPECT_EQ(SaveDataManager::GetData("absent", 5), 5);
  EXPECT_TRUE(SaveDataManager::GetData("absent", true));
  EXPECT_EQ(store->GetFilePath("A"), folder / "savedatas/savedata_ann_A.sav");
}

TEST_F(SaveStores, ChangesAreWrittenOncePerIntervalOfGameTime) {
  const auto store = OpenStore();
  store->OnSaveSuccessHandle.Add(Note("saved"));
  // Ten changes make one save, which holds the last value.
  for (int i = 0; i < 10; ++i) store->SetInt("k", i);
  Wait(4.9f);
  // With the scale at 0 the six seconds do not count: 4.9 before and 0.2 after make the 5.1 that
  // bring the save.
  Time::SetScale(0);
  Wait(6);
  EXPECT_EQ(Heard(), "");
  Time::SetScale(1);
  Wait(0.2f);
  EXPECT_EQ(Saved().at("k"), "9");
  // Deleting what is not there changes nothing, so no further save falls due.
  store->DeleteKey("absent");
  Wait(11);
  EXPECT_EQ(Heard(), "saved ");
}

TEST_F(SaveStores, ALoadAnswersBeforeItTellsRecordsAndSavesAndADirtyRecordStaysDirty) {
  const auto store = MakeStore();
  NotingRecord record(heard);
  SaveEventDispatcher& events = SaveDataManager::defaultEvent();
  events.OnSavingHandle.Add(Note("saving"));
  events.OnSaveEndHandle.Add(Note("end"));
  events.OnSaveSuccessHandle.Add(Note("saved"));
  events.OnReloadHandle.Add(Note("loaded"));
  // The record is read once when it registers in the callback and again when the load tells its
  // records. The save follows, and "loaded" comes last.
  store->LoadData([&](Text) { store->RegisterSubData(record); }, nullptr);
  const std::string save = "saving before end saved after ";
  EXPECT_EQ(Heard(), "read read " + save + "loaded ");
  EXPECT_EQ(Saved().at("record"), "written");

  // What the record writes during a save does not itself make another one due.
  Wait(6);
  EXPECT_EQ(Heard(), "");
  record.SetDirty();
  Wait(6);
  // Saving does not clean the record: it is still dirty after the first save, so the interval
  // brings a second within the six seconds.
  EXPECT_EQ(Heard(), save + save);
}

TEST_F(SaveStores, QuittingSavesWhatWasWrittenUpToTheEnd) {
  OpenStore()->SetInt("early", 1);
  Restart();
  OpenStore();
  // Writes while the game is already quitting; the last save has to come after such handlers.
  Frame::On(Phase::Quit).Add([] { SaveDataManager::SetData("late", 2); });
  Restart();
  EXPECT_EQ(Saved(), (Values{{"early", "1"}, {"late", "2"}}));
}

TEST_F(SaveStores, AReplacedStoreFallsSilentButOneInstalledTwiceGoesOn) {
  const auto replaced = OpenStore();
  const auto store = OpenStore();
  // Installing the current store again must not detach it as if it had been replaced.
  SaveDataManager::SetDefault(store);
  SaveDataManager::defaultEvent().OnSaveSuccessHandle.Add(Note("saved"));
  replaced->SaveDataNow();
  store->SetInt("kept", 1);
  Wait(6);
  EXPECT_EQ(Heard(), "saved ");
  // Both stores use the same file. If the replaced one still saved, at the interval or on
  // quitting, it would overwrite "kept".
  replaced->SetInt("dropped", 1);
  Wait(6);
  Restart();
  EXPECT_EQ(Saved(), (Values{{"kept", "1"}}));
}

TEST_F(SaveStores, TheQueueStopsAtTheFirstFailureAndCanBeUsedAgain) {
  // An empty file is no valid save, so the load of b fails.
  Put(folder / "savedatas/b.sav", "");
  SaveDataQueue queue;
  for (const char* name : {"a", "b", "c"})
    queue.Add(std::make_shared<FileStore>("", folder.Path(), name));
  queue.StartLoad(Note("done"), Note("failed"));
  // The failure emptied the queue: this start has nothing to load and is done at once, without
  // going on to c.
  queue.StartLoad(Note("empty"), Note("failed"));
  EXPECT_EQ(Heard(), "failed empty ");
  EXPECT_TRUE(Files::Exists(folder / "savedatas/a.sav"));
  EXPECT_FALSE(Files::Exists(folder / "savedatas/c.sav"));
}

TEST_F(SaveStores, ASlotKeepsValuesDescriptionAndPictureAndLeavesTheAutomaticSaveDue) {
  const auto openAll = [this] {
    const auto descriptions = std::make_shared<FileStore>("", folder.Path(), "slotDescription");
    // The manager is given its store before that store loads.
    SaveSlotManager::Init(descriptions);
    Loads(*descriptions);
    return OpenStore();
  };
  openAll()->SetInt("k", 1);
  SaveSlotManager::OnSlotChangedHandle().Add(Note("changed"));
  SaveSlotManager::OnSlotSaveSuccessHandle().Add(Note("saved"));
  const auto icon = std::make_shared<Image>(3, 2, Pixel{1, 2, 3, 255});
  SaveSlotManager::SaveSlot("A", SlotParamData{icon, "attic"}, Note("answered"), nullptr);
  EXPECT_EQ(Heard(), "changed saved answered ");
  SaveSlotManager::SaveSlot("B", SlotParamData{}, nullptr, nullptr);
  Wait(5.1f);
  // Writing a slot does not count as the automatic save, so the main file still gets its value at
  // the interval.
  EXPECT_EQ(Saved().at("k"), "1");
  // Makes the main save differ from slot A, so that loading the slot shows.
  SaveDataManager::SetData("k", 2);

  Restart();
  openAll();
  const Ref<SlotDescriptionData> slots = SaveSlotManager::SlotDescriptionData();
  // B was saved with neither picture nor text and is not counted here, yet the slot itself exists.
  ASSERT_EQ(slots->ExistSlotCount(), 1);
  EXPECT_TRUE(SaveSlotManager::HasSlot("B"));
  EXPECT_EQ(slots->GetSlotParamData("A")->info, "attic");
  EXPECT_EQ(slots->GetSlotParamData("A")->icon->pixels, icon->pixels);
  SaveSlotManager::LoadSlot("A", nullptr, nullptr);
  // Loading a slot also writes its values to the main file, without waiting for the interval.
  EXPECT_EQ(Saved().at("k"), "1");
  SaveSlotManager::DeleteSlot("A", nullptr, nullptr);
  EXPECT_FALSE(SaveSlotManager::HasSlot("A"));
  EXPECT_EQ(ValuesIn(folder / "savedatas/slotDescription.sav").at("SlotDescription"), "{}");
}

// No store has been made yet, so the settings store answers for the default one and for iCloud
// alike.
TEST_F(SaveStores, TheStoredSettingsStandInBeforeTheLoginAndHaveNoSlots) {
  EXPECT_TRUE(SaveDataManager::Global().HasDataPrepared());
  EXPECT_EQ(&SaveDataManager::iCloud(), &SaveDataManager::Default());
  SaveDataManager::SetData("k", 0.25f);
  // Refused with an error; the value is still there after the restart.
  SaveDataManager::DeleteAllData();
  // Without slots the request is logged, and neither callback is called.
  SaveSlotManager::SaveSlot("A", {}, Note("saved"), Note("failed"));
  EXPECT_EQ(Heard(), "");
  EXPECT_THAT(TakeErrors(),
              ElementsAre(testing::HasSubstr("SettingsStore"), "该存档模块不支持槽!"));
  Restart();
  EXPECT_EQ(StoredSettings::GetFloat("k"), 0.25f);
}

TEST_F(SaveStores, TheCloudStoreEndsEachSave) {
  Zubworks::SaveDataForICloud cloud("");
  cloud.OnSaveEndHandle.Add(Note("end"));
  // Nothing has changed, yet each call must end with its event, or a listener waiting for it would
  // hang.
  cloud.SaveDataNow();
  cloud.SaveDataNow();
  EXPECT_EQ(Heard(), "end end ");
}

}  // namespace
}  // namespace game
