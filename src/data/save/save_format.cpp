/*
 * Turns a map of texts into the bytes of a save file and back. Writing goes through ValuesToJson
 * and then StringToBytes, reading through BytesToString and then JsonToValues. Both JSON steps
 * rethrow the library's exceptions as SaveFormatError, so a caller has one type to catch.
 */
#include "data/save/save_format.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <nlohmann/json.hpp>

namespace game::Zubworks {
namespace {

constexpr size_t kSmallestFile = 256;
constexpr int kLongestPrefix = 5;

// Takes the length prefix off the front of `bytes`.
uint64_t TakeLength(std::string_view& bytes) {
  uint64_t length = 0;
  for (int group = 0; group < kLongestPrefix; ++group) {
    if (bytes.empty()) throw SaveFormatError("文件在长度前缀中途结束");
    const auto byte = static_cast<uint8_t>(bytes.front());
    bytes.remove_prefix(1);
    // The lowest seven bits come first: the bytes AC 02 give 44 + (2 << 7) = 300.
    length |= uint64_t{byte & 0x7Fu} << (7 * group);
    if (byte < 0x80) return length;
  }
  throw SaveFormatError("长度前缀超过 5 个字节");
}

}  // namespace

std::string RepairUtf8(std::string_view text) {
  // Dumping with the replace handler turns invalid bytes into U+FFFD, and parsing the result
  // undoes the quotes and escapes.
  const nlohmann::json raw = text;
  return nlohmann::json::parse(raw.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

std::string StringToBytes(std::string_view text) {
  std::string bytes;
  size_t length = text.size();
  for (; length >= 0x80; length >>= 7) bytes += static_cast<char>(length | 0x80);
  bytes += static_cast<char>(length);
  bytes += text;
  // A text of 300 bytes and its 2-byte prefix make 302, padded to 512.
  bytes.resize(std::max(kSmallestFile, std::bit_ceil(bytes.size())), '\0');
  return bytes;
}

std::string BytesToString(std::string_view bytes) {
  const uint64_t length = TakeLength(bytes);
  // Five groups carry 35 bits, so a prefix can exceed the 32-bit limit.
  if (length > INT32_MAX || length > bytes.size()) {
    throw SaveFormatError("长度前缀超出了文件末尾");
  }
  return RepairUtf8(bytes.substr(0, length));
}

std::string ValuesToJson(const SaveValues& values) {
  try {
    return nlohmann::json(values).dump();
  } catch (const nlohmann::json::exception& error) {
    throw SaveFormatError(error.what());
  }
}

SaveValues JsonToValues(std::string_view json) {
  if (json.empty()) return {};
  // The parser would take a zero byte for the end, and so accept a half-blanked text.
  if (json.find('\0') != std::string_view::npos) throw SaveFormatError("文本中含有零字节");
  nlohmann::json object;
  try {
    object = nlohmann::json::parse(json);
  } catch (const nlohmann::json::exception& error) {
    throw SaveFormatError(error.what());
  }
  if (object.is_null()) return {};
  if (!object.is_object()) throw SaveFormatError("文本不是 JSON 对象");

  SaveValues values;
  for (const auto& member : object.items()) {
    const nlohmann::json& value = member.value();
    if (value.is_structured()) throw SaveFormatError("“" + member.key() + "”的值不是文本");
    std::string& text = values[member.key()];
    // The lookup above has already made an empty text, which a null keeps. A number or boolean is
    // stored as its JSON text, so 5 becomes "5".
    if (!value.is_null()) text = value.is_string() ? value.get<std::string>() : value.dump();
  }
  return values;
}

}  // namespace game::Zubworks
