#include <cstring>

#include "data/text/scene_label.h"
#include "engine/ui/label.h"
#include "menus/notices/save_fail_notice.h"
#include "support/save_test.h"

namespace game {
namespace {

class SaveFailNoticeTest : public SaveTest {
 protected:
  SaveFailNoticeTest() {
    const Ref<Object> object = Object::Create("Notice");
    notice = object->Add<SaveFailNotice>();
    notice->target = Object::Create("Card", object);
    const Ref<Object> reason = Object::Create("Reason", notice->target);
    reason->Add<Label>();
    notice->reasonLabel = reason->Add<SceneLabel>();
    // Created before it had a target, it hid itself; scene data sets the target first.
    object->SetActive(true);
    notice->target->SetActive(false);
    Step();
  }

  // A file in the way of the save folder makes every save fail, the retries too.
  void Save(bool fails) {
    Files::DeleteFolder(store->FolderPath());
    Files::Delete(store->FolderPath());
    if (fails) Put(store->FolderPath(), "in the way");
    store->SetInt("count", ++count);
    store->SaveDataNow();
    TakeErrors();
  }

  const std::shared_ptr<FileStore> store = OpenStore();
  Ref<SaveFailNotice> notice;
  int count = 0;
};

TEST_F(SaveFailNoticeTest, ShowsForTheFirstFailureOfEachRunAndThenGoes) {
  EXPECT_FALSE(notice->IsOpened());
  Save(true);
  EXPECT_TRUE(notice->IsOpened());
  Wait(notice->showSeconds + 0.1f);  // and the store tries again
  TakeErrors();
  EXPECT_FALSE(notice->IsOpened());
  Save(true);
  EXPECT_FALSE(notice->IsOpened());
  Save(false);
  Save(true);
  EXPECT_TRUE(notice->IsOpened());
  Save(false);
}

TEST(SaveFailNoticeReasons, TheSystemsWordsForTheErrorSayWhy) {
  const auto failure = [](int error) { return std::string("cannot open a: ") + strerror(error); };
  EXPECT_EQ(SaveFailNotice::ReasonText(failure(ENOSPC)), "2030");
  EXPECT_EQ(SaveFailNotice::ReasonText(failure(EROFS)), "2031");
  EXPECT_EQ(SaveFailNotice::ReasonText(failure(ENOTDIR)), "2032");
  EXPECT_EQ(SaveFailNotice::ReasonText(failure(EIO)), "2033");
}

}  // namespace
}  // namespace game
