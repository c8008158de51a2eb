// The five game tables under Config/ and their records. ConfigManager holds one of each.
#pragma once

#include <string>
#include <vector>

#include "data/player/player_ids.h"
#include "data/tables/csv_config.h"

namespace game {

struct LevelVO {
  bool inited = false;
  std::string id;
  bool enable = false;
};

struct AchievementVO {
  bool inited = false;
  AchievementId id = AchievementId::none;
  std::string title;  // text key
  std::string desc;   // text key
  bool hide = false;  // listed only once achieved
  int order = 0;      // place in the trophy list; 0 sorts by id
  std::string icon;   // under Achievement/
};

// One spread of the diary.
struct BookVO {
  bool inited = false;
  std::string id;
  std::string LeftPic;  // under Book/; empty for none
  std::string RightPic;
  std::string LeftContent;  // text key
  std::string RightContent;
  bool OpenDefault = false;  // unlocked in a new game
};

// The diary pages that a number of pills unlocks.
struct UnlockBookVO {
  bool inited = false;
  std::string id;  // the number of pills
  std::vector<std::string> OpenBooks;
};

struct PhotoVO {
  bool inited = false;
  std::string id;
  std::string story;                     // text key
  int pieceCount = 0;                    // the pieces are "<id>_0", "<id>_1"...
  int Page = 0;                          // order in the album
  std::string Level;                     // the album opens here while the hero is in that level
  std::vector<std::string> OpenDefault;  // pieces that a new game starts with
};

class LevelCfg final : public CSVConfig<LevelVO> {
 public:
  LevelCfg() = default;
  explicit LevelCfg(std::string_view fileName) { LoadFile(fileName); }

 private:
  LevelVO OnDecodeCSVHandle(const CSVLine& data, std::string& key) const override;
};

class AchievementCfg final : public CSVConfig<AchievementVO> {
 public:
  AchievementCfg() = default;
  explicit AchievementCfg(std::string_view fileName) { LoadFile(fileName); }

 private:
  AchievementVO OnDecodeCSVHandle(const CSVLine& data, std::string& key) const override;
};

class BookCfg final : public CSVConfig<BookVO> {
 public:
  BookCfg() = default;
  explicit BookCfg(std::string_view fileName) { LoadFile(fileName); }

 private:
  BookVO OnDecodeCSVHandle(const CSVLine& data, std::string& key) const override;
};

class UnlockBookCfg final : public CSVConfig<UnlockBookVO> {
 public:
  UnlockBookCfg() = default;
  explicit UnlockBookCfg(std::string_view fileName) { LoadFile(fileName); }

 private:
  UnlockBookVO OnDecodeCSVHandle(const CSVLine& data, std::string& key) const override;
};

class PhotoCfg final : public CSVConfig<PhotoVO> {
 public:
  PhotoCfg() = default;
  explicit PhotoCfg(std::string_view fileName) { LoadFile(fileName); }
  // The album's order.
  const std::vector<PhotoVO>& SortedPhotoVos() const;
  int PhotoCount() const { return static_cast<int>(GetConfigList().size()); }

 private:
  PhotoVO OnDecodeCSVHandle(const CSVLine& data, std::string& key) const override;
  void OnParserEndHandle() override { _sortedPhotoVos.reset(); }

  mutable std::optional<std::vector<PhotoVO>> _sortedPhotoVos;
};

}  // namespace game
