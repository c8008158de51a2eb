// The stored form of the progress record. Each record lists its members once, in Members; the
// writer and the reader both walk that list.
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <type_traits>

#include "data/player/game_data.h"

namespace game {
namespace {

using Json = nlohmann::ordered_json;

// Ignores const, so one Members overload serves the writer, which passes a const record, and the
// reader, which passes a mutable one.
template <class T, class Record>
concept Is = std::is_same_v<std::remove_const_t<T>, Record>;

void Members(Is<JsonVector3> auto& point, auto member) {
  member("x", point.x);
  member("y", point.y);
  member("z", point.z);
}

void Members(Is<GameData::PieceData> auto& piece, auto member) {
  member("hasPosSet", piece.hasPosSet);
  member("pos", piece.pos);
}

void Members(Is<GameData::PhotoData> auto& photo, auto member) {
  member("photoId", photo.photoId);
  member("isCombine", photo.isCombine);
  member("pieceIds", photo.pieceIds);
  member("readedPieces", photo.readedPieces);
  member("pieceDatas", photo.pieceDatas);
}

// The owner pointer is not listed, so a decoded record has none until Init is called on it.
void Members(Is<GameData> auto& data, auto member) {
  member("unlockedDiaryPages", data.unlockedDiaryPages);
  member("readedPages", data.readedPages);
  member("foundScientists", data.foundScientists);
  member("hasCreated", data.hasCreated);
  member("hasGameData", data.hasGameData);
  member("pillJustGet", data.pillJustGet);
  member("needReadDiaryPageCount", data.needReadDiaryPageCount);
  member("viewPage", data.viewPage);
  member("pillList", data.pillList);
  member("photoPieceList", data.photoPieceList);
  member("photoViewPage", data.photoViewPage);
  member("hasGetBook", data.hasGetBook);
  member("photoPieceJustGot", data.photoPieceJustGot);
  member("hasGetPhotoBook", data.hasGetPhotoBook);
  member("hasPlayAllPhotoEffect", data.hasPlayAllPhotoEffect);
  member("hasUnlockPhotoPiece", data.hasUnlockPhotoPiece);
}

template <class T, template <class...> class Template>
constexpr bool kIsA = false;
template <class... Args, template <class...> class Template>
constexpr bool kIsA<Template<Args...>, Template> = true;

// Turns a value into JSON, choosing the form by type at compile time. Floats need their own branch
// ahead of the scalar one, which would accept them too. Enums count as scalars and are stored as
// numbers.
template <class T>
Json Write(const T& value) {
  if constexpr (std::is_same_v<T, float>) {
    return std::isfinite(value) ? value : 0.0f;  // JSON has no other numbers
  } else if constexpr (std::is_scalar_v<T> || kIsA<T, std::basic_string> || kIsA<T, std::vector>) {
    return value;
  } else if constexpr (kIsA<T, std::optional>) {
    // An absent collection becomes null, which Read skips, so absent and empty stay distinct after
    // a round trip.
    return value ? Write(*value) : Json();
  } else {
    Json object = Json::object();
    const auto add = [&object](const std::string& name, const auto& member) {
      object[name] = Write(member);
    };
    if constexpr (kIsA<T, OrderedMap>) {
      for (const auto& [key, item] : value) add(key, item);
    } else {
      Members(value, add);
    }
    return object;
  }
}

void Require(bool holds, const char* expected) {
  if (!holds) throw std::runtime_error(std::string("应为") + expected);
}

// Goes through double, so an int member also accepts 2.9 and becomes 2. The range check must
// precede the cast, which is undefined for a value that does not fit: 2147483647 passes for an int
// and 2147483648 is refused.
template <class T>
T ReadNumber(const Json& json) {
  Require(json.is_number(), "数字");
  const auto number = json.get<double>();
  Require(std::abs(number) <= static_cast<double>(std::numeric_limits<T>::max()), "更小的数字");
  return static_cast<T>(number);
}

// A null leaves the value at its default, so a null list reads as empty.
template <class T>
void Read(const Json& json, T& value) {
  if (json.is_null()) return;
  // Bool is handled here because the arithmetic branch below would also match it and demand a
  // number.
  if constexpr (std::is_same_v<T, bool> || kIsA<T, std::basic_string>) {
    json.get_to(value);
  } else if constexpr (std::is_enum_v<T>) {
    value = static_cast<T>(ReadNumber<int>(json));
  } else if constexpr (std::is_arithmetic_v<T>) {
    value = ReadNumber<T>(json);
  } else if constexpr (kIsA<T, std::optional>) {
    Read(json, value.emplace());
  } else if constexpr (kIsA<T, std::vector>) {
    Require(json.is_array(), "列表");
    // Each item starts as a default element, so [1,null,3] reads into a list of ints as 1, 0, 3.
    for (const Json& item : json) Read(item, value.emplace_back());
  } else if constexpr (kIsA<T, OrderedMap>) {
    Require(json.is_object(), "映射");
    for (const auto& item : json.items()) Read(item.value(), value[item.key()]);
  } else {
    Require(json.is_object(), "记录");
    // A member missing from the text keeps its default, and keys that are not listed are ignored,
    // among them the two counts that ToJson adds.
    Members(value, [&json](const char* name, auto& member) {
      if (json.contains(name)) Read(json[name], member);
    });
  }
}

// An ordered object copies its members as it grows, recursively; bound what that can cost.
bool RefuseDeepNesting(int depth, Json::parse_event_t /*event*/, Json& /*parsed*/) {
  // Throwing here stops the parse at once. A record itself nests only six deep, from the root
  // through photoPieceList, a photo, pieceDatas and a piece to its pos.
  Require(depth < 64, "更少的嵌套");
  return true;
}

}  // namespace

std::string GameData::ToJson() const {
  Json json = Write(*this);
  // Part of the stored form, though nothing reads them back.
  json["PhotoUnlockPageCount"] = PhotoUnlockPageCount();
  json["FoundedScientistCount"] = FoundedScientistCount();
  // Writes compact text. Bytes that are not valid UTF-8 are replaced, where the default handler
  // would throw and the record would not be written.
  return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// An empty text gives a default record, not an error. Reading fills a local record, so a failure
// midway hands nothing half-filled to the caller. On success `error` is left untouched, so pass it
// in empty.
std::optional<GameData> GameData::FromJson(std::string_view json, std::string& error) {
  try {
    GameData data;
    if (!json.empty()) Read(Json::parse(json, RefuseDeepNesting), data);
    return data;
  } catch (const std::exception& problem) {
    error = problem.what();
    return std::nullopt;
  }
}

}  // namespace game
