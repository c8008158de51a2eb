// The angles, random numbers, curves and texts of ZubTool.
#include <algorithm>
#include <cctype>

#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "engine/platform/clock.h"
#include "shell/util/zub_tool.h"

namespace game {
namespace {

constexpr size_t npos = std::string::npos;

Random Seeded(int seed) {
  return Random(static_cast<uint32_t>(seed == 0 ? ZubTool::DefaultSeed() : seed));
}

std::vector<std::string> ClosingTagNames(const std::string& text) {
  std::vector<std::string> names;
  for (size_t at = 0; (at = text.find("</", at)) != npos; at += 2) {
    const size_t end = text.find('>', at);
    if (end == npos) break;
    const std::string name = text.substr(at + 2, end - at - 2);
    const auto allowed = [](unsigned char c) { return std::isalpha(c) || c == '=' || c == '^'; };
    if (!name.empty() && std::all_of(name.begin(), name.end(), allowed)) names.push_back(name);
  }
  return names;
}

// The opening tags of that name which are closed again before any white space.
std::vector<std::string> OpeningTags(const std::string& text, const std::string& name) {
  std::vector<std::string> tags;
  for (size_t at = 0; (at = text.find("<" + name, at)) != npos; ++at) {
    const size_t end = text.find('>', at), closing = text.find("</" + name + ">", at);
    if (end < closing && closing != npos && closing < text.find_first_of(" \t\r\n\v\f", at)) {
      tags.push_back(text.substr(at, end - at + 1));
    }
  }
  return tags;
}

}  // namespace

Vec2 ZubTool::Rotation2Point(Vec2 point, float degrees) {
  return Affine::From({}, degrees, {1, 1}).Point(point);
}

float ZubTool::PointToAnger(Vec2 from, Vec2 to) {
  const Vec2 direction = (to - from).Normalized();
  if (direction == Vec2()) return 0;
  const float angle = Radian2Rotation(std::acos(Clamp(-direction.x, -1.f, 1.f)));
  return direction.y > 0 ? 360 - angle : angle;
}

float ZubTool::RotationBetween360(float degrees) {
  const float angle = std::fmod(degrees, 360.f);
  return angle < 0 ? angle + 360 : angle;
}

float ZubTool::GetZAngleByDirection(Vec2 direction) {
  const float angle = std::atan(direction.x / direction.y) * -57.2957763671875f;
  if (std::isnan(angle)) return 0;
  return direction.y < 0 ? angle - 180 : angle;
}

void ZubTool::LookAtDirection(Object& transform, Vec2 direction, float zOffset) {
  float angle = GetZAngleByDirection(direction);
  if (direction.y == 0) angle = direction.x > 0 ? -90 : direction.x < 0 ? 90 : transform.Angle();
  transform.SetAngle(angle + zOffset);
}

float ZubTool::GetNearestRotation(float rot, float checkRot) {
  const float reduced = std::fmod(checkRot, 360.f);
  const float positive = reduced > 0 ? reduced : reduced + 360, negative = positive - 360;
  return std::abs(rot - positive) < std::abs(rot - negative) ? positive : negative;
}

float ZubTool::GetRotationZ(Vec2 normal) {
  return std::atan2(normal.x, normal.y) * -57.295780181884766f + 360;
}

int ZubTool::RandomRange(int min, int max, int seed) { return Seeded(seed).Range(min, max); }

float ZubTool::RandomRange(float min, float max, int seed) { return Seeded(seed).Range(min, max); }

int ZubTool::DefaultSeed() {
  const int64_t ticks = LocalClock::Now().Ticks();
  return static_cast<int>(ticks >> 32) | static_cast<int>(ticks);
}

std::string ZubTool::FixZero(int number, int length) {
  return fmt::format("{:0>{}}", std::to_string(number), std::max(length, 1));
}

std::vector<Vec2> ZubTool::ExchangeSmoothCurve(const std::vector<Vec2>& points, float smoothness) {
  const size_t count = points.size() * static_cast<size_t>(RoundToInt(std::max(smoothness, 1.f)));
  std::vector<Vec2> curve, work;
  for (size_t i = 0; i < count; ++i) {
    const float t = count == 1 ? 0 : static_cast<float>(i) / static_cast<float>(count - 1);
    work = points;
    for (size_t left = points.size() - 1; left > 0; --left) {
      for (size_t k = 0; k < left; ++k) work[k] = (1 - t) * work[k] + t * work[k + 1];
    }
    curve.push_back(work.front());
  }
  return curve;
}

std::string ZubTool::RemoveRichTags(std::string text) {
  for (const std::string& name : ClosingTagNames(text)) {
    for (const std::string& opening : OpeningTags(text, name)) {
      text = ReplaceAll(ReplaceAll(text, opening, ""), "</" + name + ">", "");
    }
  }
  return text;
}

}  // namespace game
