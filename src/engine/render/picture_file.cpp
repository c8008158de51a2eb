/*
 * Writes a picture's measurements as one line of text and reads them back. The values carry no
 * names, so both directions must list them in the same order.
 */
#include "engine/render/picture_file.h"

#include <sstream>

namespace engine {

std::string PictureHeader::Line() const {
  std::ostringstream line;
  // Keeps the decimal point and leaves digits ungrouped, whatever the global locale.
  line.imbue(std::locale::classic());
  line << "picture " << fingerprint << ' ' << columns << ' ' << rows;
  for (float number : {width, height, pivotX, pivotY, placeX, placeY, originX, originY})
    line << ' ' << number;
  for (float side : border) line << ' ' << side;
  line << '\n';
  return line.str();
}

std::optional<PictureHeader> PictureHeader::Parse(std::string_view bytes) {
  const size_t end = bytes.substr(0, kMaxLength).find('\n');
  if (end == std::string_view::npos) return std::nullopt;
  std::istringstream line{std::string(bytes.substr(0, end))};
  line.imbue(std::locale::classic());
  PictureHeader header;
  std::string magic;
  line >> magic >> header.fingerprint >> header.columns >> header.rows >> header.width >>
      header.height >> header.pivotX >> header.pivotY >> header.placeX >> header.placeY >>
      header.originX >> header.originY;
  for (float& side : header.border) line >> side;
  const bool hasArea =
      header.columns > 0 && header.rows > 0 && header.width > 0 && header.height > 0;
  // One test is enough for all the fields, since a stream that has failed once stays failed.
  if (!line || magic != "picture" || !hasArea) return std::nullopt;
  return header;
}

}  // namespace engine
