// The progress record: what the player has collected for the diary, the album and the trophy page.
// Reach it as `GameSubData::Instance().gameData` when needed and keep no pointer into it, since a
// load or a new game replaces its contents. Changes are posted through ZubEventCenter.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/ordered_map.h"
#include "data/player/player_ids.h"
#include "game.h"

namespace game {

class GameSubData;

struct JsonVector3 {
  JsonVector3() = default;
  JsonVector3(float px, float py, float pz) : x(px), y(py), z(pz) {}
  explicit JsonVector3(Vec3 v) : JsonVector3(v.x, v.y, v.z) {}

  Vec3 ToVector3() const { return {x, y, z}; }
  void SetToVector3(Vec3 v) { *this = JsonVector3(v); }

  float x = 0;
  float y = 0;
  float z = 0;
};

class GameData {
 public:
  using Ids = std::vector<std::string>;

  // Where a piece lies on the jigsaw board.
  struct PieceData {
    bool hasPosSet = false;
    JsonVector3 pos;
  };

  // One photo of the album. A collection that was never written is absent, and is saved as null.
  struct PhotoData {
    void GetPiece(const std::string& pieceId);
    bool HasPieceUnlock(const std::string& pieceId) const;
    void SetPieceReaded(const std::string& pieceId);
    bool IsPieceReaded(const std::string& pieceId) const;
    void SetAllPieceReaded() { readedPieces = pieceIds.value_or(Ids()); }
    PieceData* GetPieceData(const std::string& pieceId, bool autoCreate);
    int GetCount() const { return pieceIds ? static_cast<int>(pieceIds->size()) : 0; }
    int GetReadCount() const { return readedPieces ? static_cast<int>(readedPieces->size()) : 0; }
    int GetUnReadCount() const { return GetCount() - GetReadCount(); }
    bool IsAllReaded() const { return GetUnReadCount() == 0; }
    void SetCombined() { isCombine = true; }

    std::string photoId;
    bool isCombine = false;  // the jigsaw is solved
    std::optional<Ids> pieceIds;
    std::optional<Ids> readedPieces;
    std::optional<OrderedMap<PieceData>> pieceDatas;
  };

  // The stored form. FromJson gives none, and says why in `error`, for a text that is no record.
  std::string ToJson() const;
  static std::optional<GameData> FromJson(std::string_view json, std::string& error);

  void Init(GameSubData& holder) { owner = &holder; }
  void NewGame();
  // Gives the pages and pieces that the tables mark "OpenDefault", once per record.
  void CheckInitDefaultData();

  // Pills: each new one unlocks the diary pages listed for that many pills.
  void GetOnePill(int pillId);
  bool IsPillGot(int pillId) const;
  void SetPillAnimPlayed() { pillJustGet = false; }

  // The diary.
  void GetBook();
  void UnlockDiaryPages(const Ids& pageIds);
  void UnlockDiaryPage(const std::string& pageId) { UnlockDiaryPage(pageId, true); }
  bool IsDiaryPageUnlocked(const std::string& pageId) const;
  void SetPageAsReaded(const std::string& pageId);
  bool IsDiaryPageReaded(const std::string& pageId) const;
  bool IsDiaryNeedReadPageAllRead() const {
    return DiaryReadedPageCount() >= needReadDiaryPageCount;
  }
  bool HasAllDiaryBookPageFounded() const;  // unlocked and read
  void ChangeDiaryViewPage(int page);
  int DiaryUnlockedPagesCount() const { return static_cast<int>(unlockedDiaryPages.size()); }
  int DiaryReadedPageCount() const { return static_cast<int>(readedPages.size()); }
  int DiaryUnreadPageCount() const { return DiaryUnlockedPagesCount() - DiaryReadedPageCount(); }

  // Scientists.
  void FoundScientist(ScientistId id);
  bool IsScientistFounded(ScientistId id) const;
  int FoundedScientistCount() const { return static_cast<int>(foundScientists.size()); }

  // The album. A piece id is its photo's id, '_' and an index.
  static std::string GetPhotoId(std::string_view pieceId);
  static int GetPhotoPageCount(const Ids& pieceIds);  // how many photos they belong to
  void GetPhotoBook();
  void UnlockPhotoPiece();
  PhotoData* GetPhotoData(const std::string& photoId, bool autoCreate);
  void GetOnePhotoPiece(const std::string& pieceId, bool updateNow);
  void CleanPhotoPieceJustGot() { photoPieceJustGot = false; }
  bool IsPhotoPieceGot(const std::string& pieceId) const;
  void SetPhotoPieceReaded(const std::string& pieceId);
  bool IsPhotoPieceReaded(const std::string& pieceId) const;
  void SetPhotoPageAsReaded(const std::string& photoId);
  void UnlockPhoto(const std::string& photoId);
  bool IsPhotoUnlock(const std::string& photoId) const;
  bool IsAllPhotoUnlocked() const;
  void SetAllPhotoEffectPlayed();
  void ChangePhotoViewPage(int page);
  // Change the result, then call UpdatePhotoPieceData to have it saved.
  PieceData& GetPhotoPieceData(const std::string& pieceId);
  void UpdatePhotoPieceData(const std::string& /*pieceId*/) { SetDirty(); }
  int PhotoUnlockedPagesCount() const { return static_cast<int>(photoPieceList.size()); }
  int PhotoReadedPageCount() const;
  int PhotoUnreadPageCount() const { return PhotoUnlockedPagesCount() - PhotoReadedPageCount(); }
  int PhotoUnreadPieceCount() const;
  int PhotoUnlockPageCount() const;  // solved jigsaws

  // Saved under these names and in this order.
  Ids unlockedDiaryPages;
  Ids readedPages;
  std::vector<ScientistId> foundScientists;
  bool hasCreated = false;         // the new-game defaults have been applied
  bool hasGameData = false;        // there is a game to continue
  bool pillJustGet = false;        // the diary has yet to play its pill effect
  int needReadDiaryPageCount = 0;  // pages unlocked before that pill
  int viewPage = 0;
  std::vector<int> pillList;
  OrderedMap<PhotoData> photoPieceList;
  int photoViewPage = 0;
  bool hasGetBook = false;
  bool photoPieceJustGot = false;  // since the album was last shown
  bool hasGetPhotoBook = false;
  bool hasPlayAllPhotoEffect = false;
  bool hasUnlockPhotoPiece = false;  // pieces lie about the rooms

 private:
  void UnlockDiaryPage(const std::string& pageId, bool sendEvent);
  void SetPageAsReaded(const std::string& pageId, bool sendEvent);
  void SetDirty();
  void PhotoDataChanged();

  GameSubData* owner = nullptr;
};

}  // namespace game
