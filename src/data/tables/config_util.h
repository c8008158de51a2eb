// Lists and small records packed into one table cell: parts are separated by ';', the values of a
// part by '#' or '$'. Nothing is trimmed.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/strings.h"
#include "game.h"

namespace game {

class ConfigUtil {
 public:
  using Values = std::vector<std::string>;
  enum class ParserType { normal, subValue };  // values separated by '#', by '$'

  static Values Parser2Array(std::string_view text) { return Split(text, ';'); }
  static Values Parser2List(std::string_view text);  // without the empty parts
  static std::vector<int> Parser2Int(std::string_view text);
  static Values ParserValueList(std::string_view text);     // at '#'; the empty text has none
  static Values ParserSubValueList(std::string_view text);  // at '$'
  static Vec3 Parser2Vector3(std::string_view text);        // "x#y" or "x#y#z"

  // T is one of the records of key_data.h.
  template <class T>
  static T ParserToKeyData(std::string_view text, ParserType type = ParserType::normal) {
    T data;
    data.Init(type == ParserType::normal ? ParserValueList(text) : ParserSubValueList(text));
    return data;
  }

  template <class T>
  static std::vector<T> ParserToKeyDatas(std::string_view text,
                                         ParserType type = ParserType::normal) {
    std::vector<T> datas;
    for (const std::string& part : Parser2List(text))
      datas.push_back(ParserToKeyData<T>(part, type));
    return datas;
  }
};

}  // namespace game
