#include "menus/notices/save_fail_notice.h"

#include <cerrno>
#include <cstring>

#include "data/save/save_data_manager.h"
#include "data/text/scene_label.h"

namespace game {
namespace {

struct Trouble {
  int error;
  const char* text;
};

// What the player can do something about comes first; the rest is the disk's own trouble.
constexpr Trouble kTroubles[] = {{ENOSPC, "2030"}, {EDQUOT, "2030"}, {EROFS, "2031"},
                                 {EACCES, "2031"}, {EPERM, "2031"},  {ENOTDIR, "2032"},
                                 {EEXIST, "2032"}, {EISDIR, "2032"}, {EFBIG, "2035"}};
constexpr const char* kOtherTrouble = "2033";

}  // namespace

void SaveFailNotice::Describe(Type<SaveFailNotice>& type) {
  type.Extends<ZubScreen>()
      .Field("reasonLabel", &SaveFailNotice::reasonLabel)
      .Field("showSeconds", &SaveFailNotice::showSeconds);
}

// A file operation's reason ends in the system's words for the error, in this process's locale.
std::string SaveFailNotice::ReasonText(const std::string& reason) {
  for (const Trouble& trouble : kTroubles) {
    if (reason.ends_with(std::strerror(trouble.error))) return trouble.text;
  }
  return kOtherTrouble;
}

void SaveFailNotice::OnCreate() {
  ZubScreen::OnCreate();
  Target()->SetActive(false);
}

void SaveFailNotice::OnActivateHandle() {
  ZubScreen::OnActivateHandle();
  ListenWhileEnabled(SaveDataManager::defaultEvent().OnSaveFailHandle, &SaveFailNotice::OnSaveFail);
  ListenWhileEnabled(SaveDataManager::defaultEvent().OnSaveSuccessHandle,
                     &SaveFailNotice::OnSaveSuccess);
}

void SaveFailNotice::OnSaveFail(const std::string& reason) {
  if (std::exchange(failing, true)) return;
  reasonLabel->ChangeDialog(ReasonText(reason));
  ShowScreen();
}

void SaveFailNotice::OnShowed() {
  ZubScreen::OnShowed();
  CancelTimer("CloseScreen");
  StartTimer("CloseScreen", showSeconds);
}

}  // namespace game
