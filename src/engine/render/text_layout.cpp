/*
 * Turns a string into placed letters and adds a bitmap for each visible one to a draw list. `Set`
 * does the work when the text or style changes: it decodes UTF-8 and colour tags into letters,
 * splits these into rows, mends short last lines and gives each letter its top left corner. Rows
 * are ranges of letter indices, each beginning where the one before ends. The first row is at y =
 * 0 and later ones lie below it, at negative y. `CaretAt` and `Draw` just read the result.
 */
#include "engine/render/text_layout.h"

#include <algorithm>
#include <charconv>

#include "engine/render/draw_list.h"

namespace engine {
namespace {

constexpr float kBaseline = 0.96f;  // Below the top of a line, times the size.
constexpr char32_t kReplacement = 0xFFFD;

// Moves `at` past one character. A byte that starts none reads as the replacement mark.
char32_t NextCharacter(std::string_view text, size_t& at) {
  const auto lead = static_cast<unsigned char>(text[at++]);
  if (lead < 0x80) return lead;
  // Bytes from 0x80 to 0xBF continue a character, 0xC0 and 0xC1 could only start overlong forms,
  // and those above 0xF4 lie beyond Unicode.
  if (lead < 0xC2 || lead > 0xF4) return kReplacement;
  const int following = lead < 0xE0 ? 1 : (lead < 0xF0 ? 2 : 3);
  // The mask keeps the lead byte's payload: 5, 4 or 3 bits for 1, 2 or 3 following bytes. C3 A9
  // gives 3, then 3 << 6 | 0x29 = 0xE9.
  char32_t character = lead & (0x3F >> following);
  for (int i = 0; i < following; ++i) {
    // The offending byte is not consumed, so it is read next as a character of its own.
    if (at == text.size() || (text[at] & 0xC0) != 0x80) return kReplacement;
    character = character << 6 | (text[at++] & 0x3F);
  }
  return character;
}

// The length of the colour tag that the text starts with, or 0.
size_t ReadColorTag(std::string_view text, std::vector<Color>& colors) {
  if (text.starts_with("[-]")) {
    // A closing tag with no colour open is still swallowed.
    if (!colors.empty()) colors.pop_back();
    return 3;
  }
  const size_t close = text.starts_with('[') ? text.substr(0, 10).find(']') : 0;
  // The bracket closes at 7 for six digits and at 9 for eight, which include alpha. Anything else
  // stays ordinary text.
  if (close != 7 && close != 9) return 0;
  uint32_t bits = 0;
  // All the digits must be hexadecimal: "[12345g]" stops early and is shown as written.
  if (std::from_chars(&text[1], &text[close], bits, 16).ptr != &text[close]) return 0;
  if (close == 7) bits = bits << 8 | 0xFF;
  const auto channel = [&](int shift) { return static_cast<float>(bits >> shift & 0xFF) / 255; };
  colors.push_back({channel(24), channel(16), channel(8), channel(0)});
  return close + 1;
}

bool IsBlank(char32_t c) { return c == ' ' || c == '\n'; }

bool IsChinese(char32_t c) { return (c >= 0x2E80 && c <= 0x9FFF) || c >= 0xF900; }

bool MayBreakBetween(char32_t before, char32_t after) {
  constexpr std::u32string_view kNeverFirst = U"，。、；：？！）》」』】”’…—,.;:?!)%";
  constexpr std::u32string_view kNeverLast = U"（《「『【“‘(";
  // A space stays with the word before it; the break comes after the space.
  if (after == ' ') return false;
  if (before == ' ') return true;
  if (kNeverFirst.find(after) != kNeverFirst.npos || kNeverLast.find(before) != kNeverLast.npos) {
    return false;
  }
  return before == '-' || IsChinese(before) || IsChinese(after);
}

// Text that grows or shrinks shares a few large bitmaps in place of needing one for each size.
int BitmapSize(float pixels) {
  const int exact = Clamp(RoundToInt(pixels), 4, 320);
  // Above 72, sizes go up to the next multiple of 16: 73 to 80 all share 80.
  return exact <= 72 ? exact : (exact + 15) / 16 * 16;
}

}  // namespace

void TextLayout::Set(std::string_view text, const TextStyle& style) {
  if (text == text_ && style == style_) return;
  text_ = text;
  style_ = style;
  ReadLetters();
  PlaceLetters();
}

void TextLayout::ReadLetters() {
  letters_.clear();
  std::vector<Color> colors;
  for (size_t at = 0; at < text_.size();) {
    if (const size_t tag =
            style_.colorTags ? ReadColorTag(std::string_view(text_).substr(at), colors) : 0) {
      at += tag;
      continue;
    }
    // Tags and dropped control characters make no letter, so each letter keeps its place in the
    // string for `CaretAt`.
    const size_t byte = at;
    char32_t character = NextCharacter(text_, at);
    if (character == '\t') character = ' ';
    if (character < ' ' && character != '\n') continue;
    letters_.push_back({character, byte, style_.font.Find(character),
                        colors.empty() ? std::nullopt : std::optional(colors.back())});
  }
}

float TextLayout::Advance(const Letter& letter) const {
  return letter.character == '\n' ? 0 : letter.glyph.advance * style_.size + style_.letterSpacing;
}

size_t TextLayout::EndOfLine(size_t first) const {
  constexpr float kSlack = 0.01f;  // Text always fits the width that it measured.
  float width = 0;
  size_t lastBreak = first;
  for (size_t i = first; i < letters_.size(); ++i) {
    const char32_t character = letters_[i].character;
    // The newline belongs to the row it ends and has no width.
    if (character == '\n') return i + 1;
    if (i > first && MayBreakBetween(letters_[i - 1].character, character)) lastBreak = i;
    width += Advance(letters_[i]);
    // Spaces may hang over the edge. A row takes at least one letter even when that is too wide,
    // or `PlaceLetters` would never get on.
    if (style_.maxWidth > 0 && width > style_.maxWidth + kSlack && character != ' ' && i > first) {
      // A word longer than the whole line is cut where it overflows.
      return lastBreak > first ? lastBreak : i;
    }
  }
  return letters_.size();
}

float TextLayout::InkedWidth(const Row& row) const {
  size_t inked = row.end;
  while (inked > row.first && IsBlank(letters_[inked - 1].character)) --inked;
  float width = 0;
  for (size_t i = row.first; i < inked; ++i) width += Advance(letters_[i]);
  return width;
}

std::vector<size_t> TextLayout::BreaksWithin(const Row& row) const {
  std::vector<size_t> breaks;
  for (size_t i = row.first + 1; i < row.end; ++i) {
    if (letters_[i - 1].character == '\n') continue;
    if (MayBreakBetween(letters_[i - 1].character, letters_[i].character)) breaks.push_back(i);
  }
  return breaks;
}

// A paragraph that would end on one short word ("her.") or run ("了。") takes the last word of
// the line above too, when that line keeps two and the pair fits.
void TextLayout::MendWidows(std::vector<Row>& rows) const {
  constexpr float kWidow = 0.4f;  // Of the width: a last line this short and unbroken is alone.
  for (size_t r = 1; r < rows.size(); ++r) {
    Row& above = rows[r - 1];
    Row& last = rows[r];
    const bool endsParagraph =
        last.end == letters_.size() || letters_[last.end - 1].character == '\n';
    if (!endsParagraph || letters_[above.end - 1].character == '\n') continue;
    // At a width of 200, a last line is a widow when it has no break inside and measures at most
    // 80.
    if (!BreaksWithin(last).empty() || InkedWidth(last) > kWidow * style_.maxWidth) continue;
    const std::vector<size_t> breaks = BreaksWithin(above);
    // Two breaks make three pieces, so two remain above once the last has moved down.
    if (breaks.size() < 2) continue;
    const Row pair{breaks.back(), last.end};
    if (InkedWidth(pair) > style_.maxWidth) continue;
    // Moving both ends together keeps the rows adjoining, with no letter lost or repeated.
    above.end = last.first = breaks.back();
  }
}

void TextLayout::PlaceLetters() {
  std::vector<Row> rows;
  size_ = end_ = {};
  for (bool more = !letters_.empty(); more;) {
    const size_t first = rows.empty() ? 0 : rows.back().end;
    const Row row{first, EndOfLine(first)};
    rows.push_back(row);
    // Text that ends in a newline gets one more, empty row for the caret: "a\n" makes two. That
    // row ends where it begins, which stops the loop.
    more = row.end < letters_.size() || (row.end > first && letters_.back().character == '\n');
    // The count is at least 1 here, so a `maxLines` of 0 sets no limit.
    more = more && static_cast<int>(rows.size()) != style_.maxLines;
  }
  lineCount_ = static_cast<int>(rows.size());
  if (rows.empty()) return;
  // Letters past the last permitted line are dropped, so from here on the last row ends at
  // `letters_.size()`.
  letters_.resize(rows.back().end);
  if (style_.maxWidth > 0) MendWidows(rows);

  std::vector<float> widths;
  for (const Row& row : rows) {
    // Spaces at the end of a wrapped line do not shift its alignment. A row that reaches the end
    // of the text counts them, so the caret moves on after a trailing space.
    widths.push_back(row.end < letters_.size() ? InkedWidth(row) : 0);
    if (row.end == letters_.size()) {
      float all = 0;
      for (size_t i = row.first; i < row.end; ++i) all += Advance(letters_[i]);
      widths.back() = all;
    }
    size_.x = std::max(size_.x, widths.back());
  }
  const float pitch = style_.size * kLineHeight + style_.lineSpacing;
  size_.y = static_cast<float>(lineCount_) * pitch - style_.lineSpacing;
  // Starts one pitch too high, because each row steps down before it is placed; row r ends up at
  // -r * pitch.
  end_.y = pitch;
  for (size_t r = 0; r < rows.size(); ++r) {
    end_ = {(size_.x - widths[r]) * AlignShare(style_.align), end_.y - pitch};
    for (size_t i = rows[r].first; i < rows[r].end; ++i) {
      letters_[i].topLeft = end_;
      end_.x += Advance(letters_[i]);
    }
  }
}

Vec2 TextLayout::CaretAt(size_t byte) const {
  for (const Letter& letter : letters_) {
    // A byte inside a tag gives the letter after it, and one past the last letter gives the end of
    // the text.
    if (letter.byte >= byte) return letter.topLeft;
  }
  return end_;
}

void TextLayout::Draw(DrawList& list, const Affine& toWorld, Color color) const {
  const Affine toScreen = list.View() * toWorld;
  const float pixels = style_.size * toScreen.yAxis.Length();
  // Written with a negation so that a size that is not a number is turned away too.
  if (color.a <= 0 || !(pixels >= 1)) return;
  const int bitmapSize = BitmapSize(pixels);
  // Makes up for the shared bitmap size: at 73 pixels on screen the 80 pixel bitmap is drawn at 73
  // / 80.
  const float scale = style_.size / static_cast<float>(bitmapSize);
  for (const Letter& letter : letters_) {
    if (IsBlank(letter.character)) continue;
    const Font::Bitmap& bitmap = Font::Rasterize(letter.glyph, bitmapSize);
    if (!bitmap.texture) continue;
    Affine pen{toScreen.xAxis * scale, toScreen.yAxis * scale,
               toScreen.Point(letter.topLeft - Vec2{0, kBaseline * style_.size})};
    // Just for text that is not turned; its letters all round alike, so a row stays level.
    if (pen.xAxis.y == 0) pen.origin.y = Round(pen.origin.y);  // A crisp baseline.
    // A tag replaces the colour but still fades with the text: alpha 0.5 in both gives 0.25.
    list.Add(bitmap.texture, pen, bitmap.box, bitmap.part,
             letter.color ? letter.color->WithAlpha(letter.color->a * color.a) : color);
  }
}

}  // namespace engine
