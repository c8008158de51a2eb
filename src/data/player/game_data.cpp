/*
 * Holds a player's progress with pills, diary pages, scientists and photos, and tells the owner
 * and the event listeners of changes. Ids are kept in lists without duplicates, and photo pieces
 * are grouped in one record per photo, found through the photo id inside the piece id. Most
 * changes call SetDirty first and post their event afterwards, so listeners see the new state.
 * CheckInitDefaultData opens what the tables give from the start, and the completeness checks
 * compare the progress with those tables.
 */
#include "data/player/game_data.h"

#include <algorithm>
#include <set>

#include "data/player/game_sub_data.h"
#include "data/tables/config_manager.h"
#include "shell/event_center.h"

namespace game {
namespace {

template <class T>
bool Holds(const std::vector<T>& list, const T& item) {
  return std::find(list.begin(), list.end(), item) != list.end();
}

// False when the list already held the item.
template <class T>
bool AddOnce(std::vector<T>& list, const T& item) {
  if (Holds(list, item)) return false;
  list.push_back(item);
  return true;
}

// The collections of a photo stay unset until something is first put in; the reading methods take
// an unset one as empty.
template <class T>
T& Created(std::optional<T>& collection) {
  return collection ? *collection : collection.emplace();
}

}  // namespace

void GameData::PhotoData::GetPiece(const std::string& pieceId) {
  AddOnce(Created(pieceIds), pieceId);
}

bool GameData::PhotoData::HasPieceUnlock(const std::string& pieceId) const {
  return pieceIds && Holds(*pieceIds, pieceId);
}

void GameData::PhotoData::SetPieceReaded(const std::string& pieceId) {
  AddOnce(Created(readedPieces), pieceId);
}

bool GameData::PhotoData::IsPieceReaded(const std::string& pieceId) const {
  return readedPieces && Holds(*readedPieces, pieceId);
}

GameData::PieceData* GameData::PhotoData::GetPieceData(const std::string& pieceId,
                                                       bool autoCreate) {
  // With autoCreate the result is never null; without it, null means that nothing was recorded for
  // the piece.
  if (autoCreate) return &Created(pieceDatas)[pieceId];
  return pieceDatas ? pieceDatas->Find(pieceId) : nullptr;
}

void GameData::SetDirty() {
  // Without an owner, changes are kept but reported to no one.
  if (owner) owner->SetDirty();
}

void GameData::NewGame() {
  hasGameData = true;
  CheckInitDefaultData();
}

void GameData::CheckInitDefaultData() {
  // Keeps the defaults from being dealt out again when the method is called a second time.
  if (hasCreated) return;
  hasCreated = true;
  for (const BookVO& page : ConfigManager::bookCfg().GetConfigList()) {
    if (page.OpenDefault) UnlockDiaryPage(page.id, false);
  }
  for (const PhotoVO& photo : ConfigManager::photoCfg().GetConfigList()) {
    for (const std::string& piece : photo.OpenDefault) {
      // True for the last piece alone, compared by address, so a photo with three default pieces
      // posts PhotoDataChanged once and UnlockPhotoPiece three times.
      GetOnePhotoPiece(piece, &piece == &photo.OpenDefault.back());
    }
  }
}

void GameData::GetOnePill(int pillId) {
  if (!pillJustGet) {
    // Counted before this pill unlocks its pages. Further pills leave the number alone while
    // pillJustGet is still set.
    needReadDiaryPageCount = DiaryUnlockedPagesCount();
    pillJustGet = true;
  }
  if (AddOnce(pillList, pillId)) SetDirty();
  // The row is chosen by how many pills are held, not by which one was found: the third pill opens
  // row 3, whatever its id. A pill already held looks up the same row again; its pages are not
  // added twice, but the events of UnlockDiaryPages are posted again.
  const UnlockBookVO row =
      ConfigManager::unlockBookCfg().GetData(static_cast<int>(pillList.size()));
  if (row.inited) UnlockDiaryPages(row.OpenBooks);
}

bool GameData::IsPillGot(int pillId) const { return Holds(pillList, pillId); }

void GameData::GetBook() {
  hasGetBook = true;
  SetDirty();
}

void GameData::UnlockDiaryPages(const Ids& pageIds) {
  // The single events are held back so that listeners get one event with the whole list, after all
  // its pages are in. The list is passed on as given, including pages unlocked earlier.
  for (const std::string& pageId : pageIds) UnlockDiaryPage(pageId, false);
  ZubEventCenter::PostEvent(EventName::UnlockDiaryPage, pageIds);
  ZubEventCenter::PostEvent(EventName::DiaryBookChanged);
}

void GameData::UnlockDiaryPage(const std::string& pageId, bool sendEvent) {
  if (pageId.empty() || !AddOnce(unlockedDiaryPages, pageId)) return;
  SetDirty();
  // Sent as a list of one, the same form that UnlockDiaryPages uses for this event.
  if (sendEvent) ZubEventCenter::PostEvent(EventName::UnlockDiaryPage, Ids{pageId});
}

bool GameData::IsDiaryPageUnlocked(const std::string& pageId) const {
  return Holds(unlockedDiaryPages, pageId);
}

void GameData::SetPageAsReaded(const std::string& pageId) {
  // DiaryBookChanged follows even when the page was already read; DiaryPageReaded is posted the
  // first time only.
  SetPageAsReaded(pageId, true);
  ZubEventCenter::PostEvent(EventName::DiaryBookChanged);
}

void GameData::SetPageAsReaded(const std::string& pageId, bool sendEvent) {
  if (pageId.empty() || !AddOnce(readedPages, pageId)) return;
  SetDirty();
  if (sendEvent) ZubEventCenter::PostEvent(EventName::DiaryPageReaded, pageId);
}

bool GameData::IsDiaryPageReaded(const std::string& pageId) const {
  return Holds(readedPages, pageId);
}

bool GameData::HasAllDiaryBookPageFounded() const {
  const std::vector<BookVO>& pages = ConfigManager::bookCfg().GetConfigList();
  return std::all_of(pages.begin(), pages.end(), [this](const BookVO& page) {
    // Both are tested because a page can be marked as read without having been unlocked. An empty
    // table counts as complete.
    return IsDiaryPageUnlocked(page.id) && IsDiaryPageReaded(page.id);
  });
}

void GameData::ChangeDiaryViewPage(int page) {
  viewPage = page;
  SetDirty();
}

void GameData::FoundScientist(ScientistId id) {
  if (!AddOnce(foundScientists, id)) return;
  SetDirty();
  ZubEventCenter::PostEvent(EventName::FoundScientist);
}

bool GameData::IsScientistFounded(ScientistId id) const { return Holds(foundScientists, id); }

std::string GameData::GetPhotoId(std::string_view pieceId) {
  // Leading underscores are dropped, then the text up to the next one is the photo id: "_12_3" and
  // "12_3" both give "12", and "12" gives itself. For a text of nothing but underscores the search
  // finds no position, and the minimum limits the cut to the length, leaving an empty id.
  pieceId.remove_prefix(std::min(pieceId.find_first_not_of('_'), pieceId.size()));
  return std::string(pieceId.substr(0, pieceId.find('_')));
}

int GameData::GetPhotoPageCount(const Ids& pieceIds) {
  // The set counts each photo once: "1_1", "1_2" and "2_1" make two pages.
  std::set<std::string> photoIds;
  for (const std::string& pieceId : pieceIds) photoIds.insert(GetPhotoId(pieceId));
  return static_cast<int>(photoIds.size());
}

void GameData::GetPhotoBook() {
  hasGetPhotoBook = true;
  SetDirty();
}

void GameData::UnlockPhotoPiece() {
  hasUnlockPhotoPiece = true;
  SetDirty();
}

GameData::PhotoData* GameData::GetPhotoData(const std::string& photoId, bool autoCreate) {
  PhotoData* photo = photoPieceList.Find(photoId);
  if (!photo && autoCreate) {
    photo = &photoPieceList[photoId];
    // A new record is given its own id here, so records should be created through this method.
    photo->photoId = photoId;
  }
  return photo;
}

void GameData::PhotoDataChanged() {
  SetDirty();
  ZubEventCenter::PostEvent(EventName::PhotoDataChanged);
}

void GameData::GetOnePhotoPiece(const std::string& pieceId, bool updateNow) {
  photoPieceJustGot = true;
  GetPhotoData(GetPhotoId(pieceId), true)->GetPiece(pieceId);
  // A caller passing false for several pieces has to pass true for the last, or the owner is not
  // told of them. UnlockPhotoPiece is posted either way, even for a piece already held.
  if (updateNow) PhotoDataChanged();
  ZubEventCenter::PostEvent(EventName::UnlockPhotoPiece, pieceId);
}

bool GameData::IsPhotoPieceGot(const std::string& pieceId) const {
  const PhotoData* photo = photoPieceList.Find(GetPhotoId(pieceId));
  return photo && photo->HasPieceUnlock(pieceId);
}

void GameData::SetPhotoPieceReaded(const std::string& pieceId) {
  // A photo without a record is not given one just for being read, though the change is announced
  // all the same.
  if (PhotoData* photo = GetPhotoData(GetPhotoId(pieceId), false)) photo->SetPieceReaded(pieceId);
  PhotoDataChanged();
}

bool GameData::IsPhotoPieceReaded(const std::string& pieceId) const {
  const PhotoData* photo = photoPieceList.Find(GetPhotoId(pieceId));
  return photo && photo->IsPieceReaded(pieceId);
}

void GameData::SetPhotoPageAsReaded(const std::string& photoId) {
  if (PhotoData* photo = GetPhotoData(photoId, false)) photo->SetAllPieceReaded();
  PhotoDataChanged();
}

void GameData::UnlockPhoto(const std::string& photoId) {
  // Creates the record if need be, so a photo can be unlocked before any of its pieces was found.
  GetPhotoData(photoId, true)->SetCombined();
  PhotoDataChanged();
}

bool GameData::IsPhotoUnlock(const std::string& photoId) const {
  const PhotoData* photo = photoPieceList.Find(photoId);
  return photo && photo->isCombine;
}

bool GameData::IsAllPhotoUnlocked() const {
  // Goes through the table, not the records, so a photo with no record yet counts as locked.
  const std::vector<PhotoVO>& photos = ConfigManager::photoCfg().GetConfigList();
  return std::all_of(photos.begin(), photos.end(),
                     [this](const PhotoVO& photo) { return IsPhotoUnlock(photo.id); });
}

void GameData::SetAllPhotoEffectPlayed() {
  hasPlayAllPhotoEffect = true;
  SetDirty();
}

void GameData::ChangePhotoViewPage(int page) {
  photoViewPage = page;
  SetDirty();
}

GameData::PieceData& GameData::GetPhotoPieceData(const std::string& pieceId) {
  // Both steps create what is missing, so neither pointer is null. The piece does not count as
  // found by this, and SetDirty is not called for changes made through the reference.
  return *GetPhotoData(GetPhotoId(pieceId), true)->GetPieceData(pieceId, true);
}

int GameData::PhotoReadedPageCount() const {
  int count = 0;
  // This count and the two below cover photos that have a record; one never touched adds nothing.
  for (const auto& [id, photo] : photoPieceList) count += photo.IsAllReaded() ? 1 : 0;
  return count;
}

int GameData::PhotoUnreadPieceCount() const {
  int count = 0;
  for (const auto& [id, photo] : photoPieceList) count += photo.GetUnReadCount();
  return count;
}

int GameData::PhotoUnlockPageCount() const {
  int count = 0;
  for (const auto& [id, photo] : photoPieceList) count += photo.isCombine ? 1 : 0;
  return count;
}

}  // namespace game
