/*
 * Lays out text when its measures or its drawing are asked for. Layout keeps the last result and
 * remakes it when a field it depends on differs, so fields can be set freely. TextCorner places
 * the result in the widget's box for both Draw and CaretAt.
 */
#include "engine/ui/label.h"

namespace engine {
namespace {

constexpr float kShrinkStep = 0.94f;
constexpr float kSmallestFont = 12;
constexpr float kOutlineWidth = 0.06f;  // Of the font size.
constexpr int kOutlineCopies = 8;

}  // namespace

void Label::Describe(Type<Label>& type) {
  type.Extends<Widget>()
      .Field("text", &Label::text)
      .Field("font", &Label::font)
      .Field("fontSize", &Label::fontSize)
      .Field("align", &Label::align)
      .Field("lineSpacing", &Label::lineSpacing)
      .Field("colorTags", &Label::colorTags)
      .Field("outline", &Label::outline)
      .Method("SetText", &Label::SetText);
}

TextAlign Label::Alignment() const {
  // Relies on pivots being numbered in rows of three, left to right, as the alignments are.
  return align.value_or(static_cast<TextAlign>(static_cast<int>(pivot) % 3));
}

const TextLayout& Label::Layout() const {
  TextStyle style{.font = font,
                  .size = fontSize,
                  .maxWidth = size.x,
                  .lineSpacing = lineSpacing,
                  .align = Alignment(),
                  .colorTags = colorTags};
  if (request_.text == text && request_.style == style && request_.height == size.y) return layout_;
  // Holds the unshrunk style; storing the shrunk one would miss the comparison above on each call.
  // Size 36 is tried next at 33.84, then 31.81.
  request_ = {text, style, size.y};
  layout_.Set(text, style);
  while (size.y > 0 && layout_.Size().y > size.y && style.size > kSmallestFont) {
    style.size *= kShrinkStep;
    layout_.Set(text, style);
  }
  return layout_;
}

Vec2 Label::Size() const {
  return {size.x != 0 ? size.x : TextSize().x, size.y != 0 ? size.y : TextSize().y};
}

Vec2 Label::TextCorner() const {
  const Rect box = LocalBounds();
  const Vec2 slack = box.Size() - TextSize();
  // Left, center and right give 0, 0.5 and 1. A text 120 wide in a box of 200 starts 40 in when
  // centered.
  const float across = static_cast<float>(Alignment()) / 2;
  return {box.min.x + slack.x * across, box.max.y - slack.y * (1 - PivotPoint(pivot).y)};
}

void Label::Draw(DrawList& list, float opacity) const {
  // This has to come first: measuring brings layout_ up to date, and drawAt then reads it
  // directly.
  const Vec2 corner = TextCorner();
  const auto drawAt = [&](Vec2 shift, Color ink) {
    layout_.Draw(list, Owner().LocalToWorld() * Affine{.origin = corner + shift}, ink);
  };
  // The copies overlap, so they fade faster than the letters to look even.
  const Color rim = outline.WithAlpha(outline.a * opacity * opacity * opacity);
  for (int i = 0; rim.a > 0 && i < kOutlineCopies; ++i) {
    const float angle = 2 * kPi * static_cast<float>(i) / kOutlineCopies;
    drawAt(Vec2{std::cos(angle), std::sin(angle)} * (fontSize * kOutlineWidth), rim);
  }
  // Drawn last, so the letters cover the inner parts of the outline.
  drawAt({}, Tint(opacity));
}

}  // namespace engine
