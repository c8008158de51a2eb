// File and folder operations for game code. Those that say "logs" catch their failure; all others
// throw FileError. Files are replaced whole, so a failed write leaves the old contents.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class FileControll {
 public:
  using Path = const std::string&;
  using Texts = std::vector<std::string>;
  enum class FileMode { Create, CreateNew, Append };  // CreateNew fails on an existing file
  enum class Encoding { Utf8, Utf16LE, Utf16BE, Utf32LE, Utf32BE, Latin1 };

  static bool FileExist(Path filePath);
  static bool FolderExist(Path folderPath);
  // False when it was there already.
  static bool CreateFile(Path filePath);
  static bool CreateFolder(Path folderPath);
  static void DeleteFile(Path filePath);
  static void DeleteFolder(Path folderPath, bool recursive = true);

  static std::string GetFileFolder(Path filePath);
  // The folder itself, then all below it, depth first and each ending with '/'.
  static Texts GetSubFolders(Path folderPath);
  static void GetSubFolders(Path path, Texts& result);
  static Texts GetFolderFiles(Path folderPath, bool recursive = false);

  // These log, and then give false.
  static bool WriteFile(Path path, std::string_view bytes, FileMode fileMode = FileMode::Create);
  static bool WriteFile(Path path, bool append, const Texts& infos);  // one line each
  static bool CopyFile(Path path, Path toPath, bool overwrite);
  // Logs a file that cannot be copied, and goes on.
  static void CopyFolder(Path from, Path to);

  // None when there is no such file.
  static std::optional<std::string> ReadFile(Path path);
  // Gives UTF-8. A byte-order mark overrules `encoding`.
  static std::optional<std::string> ReadTxtFile(Path path, Encoding encoding = Encoding::Utf8);
  // Logs any failure, a missing file too, and then gives none.
  static std::optional<Texts> ReadTxtFileLine(Path path);
};

namespace WENLO {

// The older form of the set above, which reads text by lines.
class FileControll : private game::FileControll {
  using Base = game::FileControll;

 public:
  using Base::CopyFile, Base::CopyFolder, Base::CreateFile, Base::CreateFolder, Base::DeleteFile;
  using Base::FileExist, Base::FolderExist, Base::GetFileFolder, Base::ReadFile, Base::WriteFile;

  // WriteFile of lines, but it throws.
  static void CreatFile(Path path, bool append, const Texts& infos);
  static std::optional<Texts> LoadFile(Path path) { return ReadTxtFileLine(path); }
  static std::optional<Texts> ReadTxtFile(Path path) { return LoadFile(path); }
};

}  // namespace WENLO
}  // namespace game
