// The bytes of a save file: a length in 7-bit groups, that many bytes of UTF-8 holding one JSON
// object of texts, then zeros up to 256, 512, 1024... bytes. See docs/saves.md.
#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

namespace game::Zubworks {

using SaveValues = std::map<std::string, std::string, std::less<>>;

// Thrown by everything here when its input is not of the format.
struct SaveFormatError : std::runtime_error {
  using runtime_error::runtime_error;
};

// Each longest run of bytes that starts a character but does not finish it becomes one U+FFFD.
std::string RepairUtf8(std::string_view text);

std::string StringToBytes(std::string_view text);
// Ignores what follows the text. Invalid UTF-8 is no error: it reads as U+FFFD.
std::string BytesToString(std::string_view bytes);

std::string ValuesToJson(const SaveValues& values);
// The empty text and JSON null hold no values. A null value reads as the empty text.
SaveValues JsonToValues(std::string_view json);

}  // namespace game::Zubworks
