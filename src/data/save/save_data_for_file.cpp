#include "data/save/save_data_for_file.h"

#include <algorithm>
#include <functional>

#include "engine/io/files.h"
#include "engine/platform/clock.h"
#include "engine/render/image.h"

namespace game::Zubworks {
namespace {

using Text = const std::string&;

constexpr std::string_view kExtension = ".sav";
// Far above what the game writes, so that only something that is no save is refused unread.
constexpr size_t kMaxSaveBytes = size_t{16} << 20;

// Runs `work` and gives the reason when it throws.
std::optional<std::string> FailureOf(const std::function<void()>& work) {
  try {
    work();
    return std::nullopt;
  } catch (const std::exception& error) {
    return error.what();
  }
}

std::optional<SaveValues> Decode(Text bytes) {
  std::optional<SaveValues> values;
  FailureOf([&] { values = JsonToValues(BytesToString(bytes)); });
  return values;
}

Text CheckedName(Text name) {
  // The length is given because a plain literal would end at its NUL. The argument itself is
  // returned by reference, so the result lasts no longer than it does.
  if (name.find_first_of(std::string_view("/\\\0", 3)) != std::string::npos) {
    throw FileError("槽名或用户 id 不能含有路径分隔符或 NUL");
  }
  return name;
}

std::string Suffix(Text name) { return name.empty() ? "" : "_" + CheckedName(name); }

// Unpadded, as existing backups are named. So stamps do not sort by time.
std::string Stamp() {
  const DateTime now = LocalClock::Now();
  return fmt::format("{}{}{}{}{}", now.year, now.month, now.day, now.hour, now.minute);
}

// Another user's backups share the prefix, but have more than digits behind it.
bool IsBackupName(std::string_view name, Text prefix) {
  if (!name.starts_with(prefix) || !name.ends_with(kExtension)) return false;
  name.remove_prefix(prefix.size());
  // The first character that is no digit must be the dot of the extension: with the prefix cut
  // off, 35147.sav has it at 5 = 9 - 4, while bob_35147.sav has one at 0, not at 9.
  return name.find_first_not_of("0123456789") == name.size() - kExtension.size();
}

void WriteFile(Text folder, Text path, Text bytes) {
  try {
    Files::CreateFolder(folder);
    Files::Replace(path, bytes);
  } catch (const FileError& error) {
    Log::Error("文件写入失败{}:{}", path, error.what());
    throw;
  }
}

}  // namespace

void BaseFileSaveData::SetJsonData(Text json) {
  // Empty text leaves the values as they are, and so does text that fails to parse, since the
  // assignment is not reached.
  if (!json.empty()) cacheData = JsonToValues(json);
}

void BaseFileSaveData::LoadSaveData(Text json, Text slotName) {
  // A trial parse whose result is dropped: LoadDataSuccess marks the store prepared before the
  // data is taken in, which is too late to report a failure.
  if (const auto failure = FailureOf([&] { JsonToValues(json); })) {
    LoadDataFail(*failure, slotName);
  } else {
    LoadDataSuccess(json, slotName);
  }
}

void BaseFileSaveData::LoadSaveData(std::span<const std::byte> bytes, Text slotName) {
  std::string json;
  const std::string_view image(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  if (const auto failure = FailureOf([&] { json = BytesToString(image); })) {
    LoadDataFail(*failure, slotName);
  } else {
    LoadSaveData(json, slotName);
  }
}

void BaseFileSaveData::SetData(Text key, Text value) {
  cacheData[key] = value;
  AutoSave();
}

std::string BaseFileSaveData::GetData(Text key, Text defaultValue) const {
  const auto found = cacheData.find(key);
  return found == cacheData.end() ? defaultValue : found->second;
}

void BaseFileSaveData::DeleteData(Text key) {
  if (cacheData.erase(key) > 0) AutoSave();
}

void BaseFileSaveData::DeleteAllData() {
  cacheData.clear();
  AutoSave();
}

SaveDataForFile::SaveDataForFile(std::string userId, std::string savePath, std::string fileName,
                                 std::shared_ptr<const BaseSaveSetting> setting)
    : BaseFileSaveData(std::move(userId), std::move(setting)),
      _savePath(std::move(savePath)),
      _fileName(std::move(fileName)) {
  OnInitHandle();
}

std::string SaveDataForFile::FileName() const { return _fileName + Suffix(UserId()); }

std::string SaveDataForFile::GetFilePath(Text slotName) const {
  // For file name save, user 7 and slot a this gives save_7_a.sav, and save_7.sav for the empty
  // slot. A bad name throws, so callers build the path inside FailureOf.
  return fmt::format("{}/{}{}{}", FolderPath(), FileName(), Suffix(slotName), kExtension);
}

std::string SaveDataForFile::BackupFilePath() const {
  return fmt::format("{}/{}_{}{}", BackupFolderPath(), FileName(), Stamp(), kExtension);
}

std::string SaveDataForFile::GetCapturePath(Text slotName) const {
  return CaptureFolder() + CheckedName(slotName) + ".png";
}

const SaveSettingForFile* SaveDataForFile::CurrentSetting() const {
  return dynamic_cast<const SaveSettingForFile*>(&Setting());
}

void SaveDataForFile::OnLoadDataHandle(Text slotName) {
  damaged_ = false;
  std::string path, json;
  std::optional<std::string> bytes;
  const auto failure = FailureOf([&] {
    path = GetFilePath(slotName);
    if (slotName.empty() && standIn_) {
      json = *std::exchange(standIn_, std::nullopt);
      bytes = json;
      LogInfo("从恢复的存档继续：" + path);
      return;
    }
    if (slotName.empty()) DeleteLeftovers();
    try {
      bytes = Files::ReadIfExists(path, kMaxSaveBytes);
    } catch (const NotAFileError&) {
      // What stands at the path is no file, so it counts as damage though no bytes came. Other
      // read errors do not, since they say nothing about the content.
      damaged_ = true;
      throw;
    }
    LogInfo((bytes ? "发现存档：" : "未找到存档文件：") + path);
    // A missing file is not a failure: the load succeeds with empty text.
    if (!bytes) return;
    if (CurrentSetting() && CurrentSetting()->autoBackup) BackUpSaveFile(*bytes);
    json = BytesToString(*bytes);
    JsonToValues(json);
    // A named slot only has to parse; the content check and the comparison with the backups are
    // for the unnamed one.
    if (!slotName.empty()) return;
    if (const auto fault = FaultOf(*bytes)) throw SaveFormatError(*fault);
  });
  if (failure) {
    // Bytes that arrived but were then refused count as damage; a read that failed leaves the mark
    // as it was.
    damaged_ = damaged_ || bytes.has_value();
    LoadDataFail(*failure, slotName);
    LogInfo("存档读取失败：" + *failure + "===");
    return;
  }
  // Set before the report, since a callback may ask KeepCopy for a copy of this very slot. A
  // failed load keeps the earlier name.
  loadedSlot_ = slotName;
  LoadDataSuccess(json, slotName);
  LogInfo(fmt::format("读取存档成功：{}===数据量:{}", path, bytes ? bytes->size() : 0));
}

void SaveDataForFile::OnSaveDataHandle(Text slotName, const SlotSaveParam* saveParam) {
  std::string json;
  const auto failure = FailureOf([&] {
    const std::string path = GetFilePath(slotName);
    // A store that has loaded nothing would replace a save whose content it does not hold.
    if (slotName.empty() && !HasDataPrepared() && Files::Exists(path)) {
      throw FileError(path + " 从未读取过，因此不会覆盖");
    }
    // If setting the file aside throws, the flag stays up and the save fails, so the damaged file
    // is not overwritten; the next unnamed save tries again.
    if (slotName.empty() && damagedInPlace_) {
      if (Files::Exists(path)) {
        std::optional<std::string> damaged;
        FailureOf([&] { damaged = Files::Read(path, kMaxSaveBytes); });
        Log::Warning("损坏的存档已移至{}", SetAside(path, damaged));
      }
      damagedInPlace_ = false;
    }
    json = JsonData();
    WriteFile(FolderPath(), path, StringToBytes(json));
    if (saveParam && saveParam->icon) SaveSlotCapture(slotName, *saveParam->icon);
  });
  if (failure) {
    SaveFail(*failure, slotName);
    LogInfo("存档保存失败：" + *failure);
    return;
  }
  SaveSuccess(slotName);
  LogInfo("存档保存成功：" + json);
}

void SaveDataForFile::OnDeleteSlotHandle(Text slotName) {
  if (const auto failure = FailureOf([&] { Files::Delete(GetFilePath(slotName)); })) {
    DeleteFail(*failure, slotName);
  } else {
    DeleteSuccess(slotName);
  }
}

bool SaveDataForFile::OnHasSlotHandle(Text slotName) const {
  bool exists = false;
  FailureOf([&] { exists = Files::Exists(GetFilePath(slotName)); });
  return exists;
}

std::shared_ptr<SlotSaveParam> SaveDataForFile::OnLoadSlotSaveParamHandle(Text slotName) const {
  return std::make_shared<SlotSaveParam>(SlotSaveParam{LoadSlotCapture(slotName)});
}

std::shared_ptr<const Image> SaveDataForFile::LoadSlotCapture(Text slotName) const {
  try {
    const std::optional<std::string> bytes = Files::ReadIfExists(GetCapturePath(slotName));
    if (!bytes) return nullptr;
    std::optional<Image> image = DecodeImage(*bytes);
    if (!image) throw Error("不是 PNG 或 JPEG 图片");
    return std::make_shared<Image>(std::move(*image));
  } catch (const Error& error) {
    Log::Error("截图读取失败：{}===={}", slotName, error.what());
    return nullptr;
  }
}

void SaveDataForFile::SaveSlotCapture(Text slotName, const Image& icon) const {
  if (icon.Empty()) throw Error("槽的截图是空的");
  WriteFile(CaptureFolder(), GetCapturePath(slotName), EncodePng(icon));
}

// What does not read would only take the place of a good backup of the same minute.
void SaveDataForFile::BackUpSaveFile(Text bytes) const {
  if (!IsGood(bytes)) return;
  const auto failure = FailureOf([&] {
    const std::string path = BackupFilePath();
    Files::CreateFolder(BackupFolderPath());
    Files::Replace(path, bytes);
  });
  if (failure) Log::Error("存档备份失败：{}", *failure);
}

bool SaveDataForFile::IsGood(Text bytes) const {
  const std::optional<SaveValues> values = Decode(bytes);
  // Stricter than FaultOf: a save without values is no good as a backup, though by itself it is no
  // fault. The content check gives a reason when it objects.
  return values && !values->empty() && !(contentCheck_ && contentCheck_(*values));
}

// Throws when it cannot tell, for want of reading a backup.
std::optional<std::string> SaveDataForFile::FaultOf(Text bytes) const {
  std::string json;
  SaveValues values;
  if (auto failure = FailureOf([&] { values = JsonToValues(json = BytesToString(bytes)); })) {
    return failure;
  }
  if (contentCheck_) {
    if (auto fault = contentCheck_(values)) return fault;
  }
  // What a crash of the machine leaves: zeros, or a text with no object in it.
  if (values.empty() && json.find('{') == std::string::npos && !NewestGoodBackup().empty()) {
    return "文件中没有数据，备份中却有";
  }
  return std::nullopt;
}

// Empty when there is none. A backup that cannot be read may be the best one, so that throws; one
// that is no file at all is passed over.
std::string SaveDataForFile::NewestGoodBackup() const {
  if (!Files::FolderExists(BackupFolderPath())) return "";
  std::vector<std::pair<int64_t, std::string>> backups;
  for (Text path : Files::ListFiles(BackupFolderPath())) {
    if (IsBackupName(Files::NameOf(path), FileName() + "_")) {
      backups.emplace_back(Files::ModifiedTime(path), path);
    }
  }
  // Sorting through reverse iterators puts the newest first, with equal times ordered by path, so
  // the first good one ends the search.
  std::sort(backups.rbegin(), backups.rend());
  for (const auto& backup : backups) {
    try {
      if (IsGood(Files::Read(backup.second, kMaxSaveBytes))) return backup.second;
    } catch (const NotAFileError& error) {
      Log::Warning("存档备份无法当作存档读取：{}", error.what());
    }
  }
  return "";
}

std::string SaveDataForFile::AsideName(int number) const {
  return fmt::format("{}/{}_{}-{}{}", DamagedFolderPath(), FileName(), Stamp(), number, kExtension);
}

// Gives the file a second name among the damaged ones, so that nothing is copied and the path
// holds it until a save replaces it. Where the disk keeps no second names, it is moved. When its
// bytes are known and one of this minute's names holds them already, that one serves.
std::string SaveDataForFile::SetAside(Text path, const std::optional<std::string>& bytes) const {
  Files::CreateFolder(DamagedFolderPath());
  for (int number = 1;; ++number) {
    std::string aside = AsideName(number);
    if (Files::FolderExists(aside)) continue;
    if (Files::Exists(aside)) {
      std::optional<std::string> held;
      FailureOf([&] { held = Files::Read(aside, kMaxSaveBytes); });
      // Repeated attempts in one minute would otherwise pile up names for the same bytes. If -1
      // holds other bytes and -2 holds these, -2 is returned and the path is left alone.
      if (bytes && held == bytes) return aside;
      continue;
    }
    if (!Files::Link(path, aside)) Files::Move(path, aside);
    return aside;
  }
}

void SaveDataForFile::DeleteLeftovers() const {
  const auto failure = FailureOf([&] {
    int deleted = 0;
    for (Text folder : {FolderPath(), BackupFolderPath(), DamagedFolderPath()}) {
      deleted += Files::DeleteLeftovers(folder, FileName());
    }
    if (deleted > 0) Log::Info("已删除{}个中断写入留下的临时文件", deleted);
  });
  if (failure) Log::Error("临时文件清理失败：{}", *failure);
}

void SaveDataForFile::RecoverDamagedFile() {
  const auto failure = FailureOf([&] {
    const std::string path = GetFilePath("");
    std::optional<std::string> bytes, fault;
    try {
      bytes = Files::ReadIfExists(path, kMaxSaveBytes);
      if (!bytes) return;
      fault = FaultOf(*bytes);
    } catch (const NotAFileError& error) {
      fault = error.what();
    }
    if (!fault) return;

    // The next load plays on from the best that reads, and the save after it replaces the file.
    const std::string backup = NewestGoodBackup();
    const bool readable = bytes && Decode(*bytes);
    // The order of choice is a good backup, then the damaged file itself if it still parses, such
    // as one refused by the content check, and last an empty save. Even that one sets standIn_, so
    // the next load does not read the damaged file.
    standIn_ = backup.empty() ? readable ? BytesToString(*bytes) : ""
                              : BytesToString(Files::Read(backup, kMaxSaveBytes));
    const std::string from = !backup.empty() ? "备份" + backup
                             : readable      ? std::string("尚能读取的部分")
                                             : std::string("空存档");
    // Until it is set aside, no save may take its place.
    std::string aside;
    const auto stuck = FailureOf([&] { aside = SetAside(path, bytes); });
    damagedInPlace_ = stuck.has_value();
    if (stuck) {
      Log::Error("损坏的存档({})无法移开：{}；从{}继续，磁盘修好之前进度无法保存", *fault, *stuck,
                 from);
      return;
    }
    Log::Warning("损坏的存档({})已移至{}，从{}继续", *fault, aside, from);
  });
  if (failure) Log::Error("存档恢复失败：{}", *failure);
}

bool SaveDataForFile::KeepCopy() {
  return !FailureOf([&] {
    // This is the slot last loaded successfully, which need not be the unnamed one. Failing to
    // read it or to set it aside gives false.
    const std::string path = GetFilePath(loadedSlot_);
    Log::Warning("存档副本已保存至{}", SetAside(path, Files::Read(path, kMaxSaveBytes)));
  });
}

}  // namespace game::Zubworks
