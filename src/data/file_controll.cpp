/*
 * Wraps the engine's file calls for game code and adds text decoding, line handling and folder
 * recursion. Writing from either class ends in the local Write, which picks between replacing and
 * appending; the public WriteFile and CopyFile turn its exceptions into a log entry and false,
 * while CreatFile lets them out. Text reading loads the whole file, lets DecodeText choose the
 * encoding by mark or by request, and has ToUtf8 convert it through iconv. No state is kept
 * between calls.
 */
#include "data/file_controll.h"

#include <iconv.h>

#include "engine/core/strings.h"
#include "engine/io/files.h"
#include "game.h"

namespace game {
namespace {

using namespace std::string_view_literals;
using Encoding = FileControll::Encoding;
using FileMode = FileControll::FileMode;

// `unit` is the size in bytes of the smallest code unit, and so the step by which broken input is
// skipped.
struct EncodingInfo {
  Encoding encoding;
  const char* name;
  std::string_view mark;
  size_t unit;
};

// The mark of UTF-32LE starts with that of UTF-16LE, so it comes first.
constexpr EncodingInfo kEncodings[] = {{Encoding::Utf8, "UTF-8", "\xEF\xBB\xBF", 1},
                                       {Encoding::Utf32LE, "UTF-32LE", "\xFF\xFE\0\0"sv, 4},
                                       {Encoding::Utf32BE, "UTF-32BE", "\0\0\xFE\xFF"sv, 4},
                                       {Encoding::Utf16LE, "UTF-16LE", "\xFF\xFE", 2},
                                       {Encoding::Utf16BE, "UTF-16BE", "\xFE\xFF", 2},
                                       {Encoding::Latin1, "ISO-8859-1", "", 1}};

// What is not of the encoding becomes U+FFFD.
std::string ToUtf8(std::string bytes, const EncodingInfo& from) {
  const iconv_t converter = iconv_open("UTF-8", from.name);
  if (reinterpret_cast<intptr_t>(converter) == -1)
    throw FileError(fmt::format("无法解码 {}", from.name));
  constexpr std::string_view kReplacement = "\uFFFD";
  // Three bytes of output for each byte of input cover the worst case, a stray byte that turns
  // into a three-byte U+FFFD. The buffer therefore cannot run out, and a failure of iconv below
  // means bad or cut-off input.
  std::string text(bytes.size() * kReplacement.size(), '\0');
  char* in = bytes.data();
  char* out = text.data();
  size_t inLeft = bytes.size(), outLeft = text.size();
  while (inLeft > 0 && iconv(converter, &in, &inLeft, &out, &outLeft) == size_t(-1)) {
    // iconv stops at the start of the bad sequence. One unit is skipped, or what is left if the
    // text ends within a unit, and conversion resumes. In UTF-8, the bytes 61 FF 62 give 'a',
    // U+FFFD and 'b': 5 of the 9 bytes reserved.
    const size_t skipped = std::min(from.unit, inLeft);
    in += skipped;
    inLeft -= skipped;
    out += kReplacement.copy(out, outLeft);
    outLeft -= kReplacement.size();
  }
  iconv_close(converter);
  text.resize(text.size() - outLeft);
  return text;
}

std::string DecodeText(const std::string& bytes, Encoding encoding) {
  const EncodingInfo* asked = nullptr;
  for (const EncodingInfo& info : kEncodings) {
    // Every text starts with an empty mark, so without the first test Latin1 would claim all
    // unmarked text. A matching mark is cut off before decoding.
    if (!info.mark.empty() && bytes.starts_with(info.mark)) {
      return ToUtf8(bytes.substr(info.mark.size()), info);
    }
    if (info.encoding == encoding) asked = &info;
  }
  // Reached when no mark matched. The table lists every Encoding, so `asked` has been set; a new
  // member needs a row there too.
  return ToUtf8(bytes, *asked);
}

std::string Lines(const FileControll::Texts& infos) {
  std::string text;
  // The last line gets its line feed too, so lines appended later start on a line of their own.
  for (const std::string& info : infos) text += info + '\n';
  return text;
}

void Write(const std::string& path, std::string_view bytes, FileMode mode) {
  if (mode == FileMode::CreateNew && Files::Exists(path)) throw FileError(path + " exists");
  mode == FileMode::Append ? Files::Append(path, bytes) : Files::Replace(path, bytes);
}

}  // namespace

bool FileControll::FileExist(Path filePath) { return Files::Exists(filePath); }
bool FileControll::FolderExist(Path folderPath) { return Files::FolderExists(folderPath); }

bool FileControll::CreateFile(Path filePath) {
  if (FileExist(filePath)) return false;
  Files::Replace(filePath, "");
  return FileExist(filePath);
}

bool FileControll::CreateFolder(Path folderPath) {
  if (FolderExist(folderPath)) return false;
  Files::CreateFolder(folderPath);
  return FolderExist(folderPath);
}

void FileControll::DeleteFile(Path filePath) { Files::Delete(filePath); }

void FileControll::DeleteFolder(Path folderPath, bool recursive) {
  Files::DeleteFolder(folderPath, recursive);
}

std::string FileControll::GetFileFolder(Path filePath) {
  return Files::FolderOf(Files::FullPath(filePath));
}

FileControll::Texts FileControll::GetSubFolders(Path folderPath) {
  Texts folders;
  GetSubFolders(folderPath, folders);
  return folders;
}

void FileControll::GetSubFolders(Path path, Texts& result) {
  // The starting folder is listed as it was passed; '/' is added to those found below it.
  // GetFolderFiles relies on the start being included, or it would miss the files directly in it.
  result.push_back(path);
  for (Path folder : Files::ListFolders(path)) GetSubFolders(folder + "/", result);
}

FileControll::Texts FileControll::GetFolderFiles(Path folderPath, bool recursive) {
  Texts files;
  for (Path folder : recursive ? GetSubFolders(folderPath) : Texts{folderPath}) {
    for (Path file : Files::ListFiles(folder)) files.push_back(file);
  }
  return files;
}

bool FileControll::WriteFile(Path path, std::string_view bytes, FileMode fileMode) {
  try {
    Write(path, bytes, fileMode);
    return true;
  } catch (const FileError& error) {
    Log::Error("文件写入失败{}:{}", path, error.what());
    return false;
  }
}

bool FileControll::WriteFile(Path path, bool append, const Texts& infos) {
  return WriteFile(path, Lines(infos), append ? FileMode::Append : FileMode::Create);
}

bool FileControll::CopyFile(Path path, Path toPath, bool overwrite) {
  try {
    // The source is read completely before the target is touched, so a failed read leaves the
    // target alone.
    Write(toPath, Files::Read(path), overwrite ? FileMode::Create : FileMode::CreateNew);
    return true;
  } catch (const FileError& error) {
    Log::Error("拷贝文件失败：{}", error.what());
    return false;
  }
}

void FileControll::CopyFolder(Path from, Path to) {
  // Listed before the target is created: when copying "a" to a new "a/b", the fresh "b" is then
  // not among the folders to copy.
  const Texts folders = Files::ListFolders(from);
  Files::CreateFolder(to);
  for (Path folder : folders) CopyFolder(folder, to + "/" + Files::NameOf(folder));
  for (Path file : Files::ListFiles(from)) {
    // Caught for each file, so one failure does not stop the rest. A failure to list or create a
    // folder is not caught here and ends the copy.
    try {
      Files::Copy(file, to + "/" + Files::NameOf(file));
    } catch (const FileError& error) {
      Log::Warning("拷贝失败:{}", error.what());
    }
  }
}

std::optional<std::string> FileControll::ReadFile(Path path) { return Files::ReadIfExists(path); }

std::optional<std::string> FileControll::ReadTxtFile(Path path, Encoding encoding) {
  const std::optional<std::string> bytes = ReadFile(path);
  return bytes ? std::optional(DecodeText(*bytes, encoding)) : std::nullopt;
}

std::optional<FileControll::Texts> FileControll::ReadTxtFileLine(Path path) {
  try {
    const std::string text = DecodeText(Files::Read(path), Encoding::Utf8);
    // The pairs go first; replacing "\r" beforehand would turn each "\r\n" into two line breaks.
    Texts lines = Split(ReplaceAll(ReplaceAll(text, "\r\n", "\n"), "\r", "\n"), '\n');
    // A final line break leaves one empty piece, which is not a line: "a\r\nb\r" gives "a" and
    // "b". Just one is dropped, so "a\n\n" keeps an empty second line.
    if (lines.back().empty()) lines.pop_back();
    return lines;
  } catch (const FileError& error) {
    Log::Info("文件未能读取{}", error.what());
    return std::nullopt;
  }
}

void WENLO::FileControll::CreatFile(Path path, bool append, const Texts& infos) {
  Write(path, Lines(infos), append ? FileMode::Append : FileMode::Create);
}

}  // namespace game
