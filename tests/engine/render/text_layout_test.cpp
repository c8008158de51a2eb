/*
 * Lays out short texts and checks where lines break, how many there are and how colour tags act.
 * The limits are measured from other texts with Width instead of being written as numbers, so the
 * cases do not hang on the font's exact metrics. Broken then turns the caret positions back into
 * text with bars, which makes a wrong break readable.
 */
#include "engine/render/text_layout.h"

#include "engine/render/draw_list.h"
#include "support/built_content.h"
#include "support/scene_test.h"

namespace engine {
namespace {

class TextLayoutTest : public SceneTest {
 protected:
  TextLayoutTest() { MountBuiltContent(); }

  static float Width(std::string_view text) {
    TextLayout layout;
    layout.Set(text, {});
    return layout.Size().x;
  }
  // The text with a bar wherever a new line starts.
  static std::string Broken(const std::string& text, float maxWidth) {
    TextLayout layout;
    layout.Set(text, {.maxWidth = maxWidth});
    std::string broken;
    float top = 0;
    for (size_t i = 0; i < text.size(); ++i) {
      // UTF-8 bytes of the form 10xxxxxx continue a character. Skipping them keeps a bar from
      // landing inside one.
      const bool startsCharacter = (text[i] & 0xC0) != 0x80;
      // The exchange stores the new height and yields the old one, so a bar appears once per
      // change of line. The first line starts at 0 and gets none.
      if (startsCharacter && std::exchange(top, layout.CaretAt(i).y) != top) broken += '|';
      broken += text[i];
    }
    return broken;
  }
};

TEST_F(TextLayoutTest, WrapsLatinBetweenWordsAndChineseBetweenCharacters) {
  EXPECT_EQ(Broken("open the door", Width("open the door")), "open the door");
  EXPECT_EQ(Broken("open the door", Width("open the do")), "open the |door");
  EXPECT_EQ(Broken("wwwww", Width("www")), "www|ww");
  EXPECT_EQ(Broken("三十一扇门", Width("三十一")), "三十一|扇门");
  // A full stop may not begin a line, so the character before it moves down too, although it would
  // have fitted.
  EXPECT_EQ(Broken("三十一。扇门", Width("三十一")), "三十|一。扇|门");
  // The digits stay together as one word, even though the first would fit beside the character.
  EXPECT_EQ(Broken("第31扇", Width("第3")), "第|31|扇");
  // Nothing fits in a width of 1, and still each line takes one character, so the layout moves on.
  EXPECT_EQ(Broken("ab", 1), "a|b");
}

TEST_F(TextLayoutTest, AParagraphEndsOnMoreThanOneShortWord) {
  const auto broken = [](const std::string& text, const std::string& fits) {
    return Broken(text, Width(fits));
  };
  // Filling the line would leave "her." alone below, so "loves" goes down with it.
  EXPECT_EQ(broken("the moose loves her.", "the moose loves"), "the moose |loves her.");
  EXPECT_EQ(broken("我们一起找到了。", "我们一起找到"), "我们一起找|到了。");
  // Each paragraph for itself, and only where the line above keeps two words.
  EXPECT_EQ(broken("the moose loves her.\nthe moose loves her.", "the moose loves"),
            "the moose |loves her.\n|the moose |loves her.");
  EXPECT_EQ(broken("open the door", "open the do"), "open the |door");
  // A long last word is no widow, and neither is a last line that breaks.
  EXPECT_EQ(broken("the moose loves everybody", "the moose loves"), "the moose loves |everybody");
  EXPECT_EQ(broken("三十一扇门", "三十一"), "三十一|扇门");
}

TEST_F(TextLayoutTest, CountsLinesAndSurvivesBrokenText) {
  // A closing line break opens another, empty line, and "\r\n" is a single break. The last two
  // hold a character cut short, a stray byte and a tag that never closes; each must still give one
  // line.
  const std::pair<const char*, int> cases[] = {{"", 0},         {"a", 1},        {"a\n", 2},
                                               {"a\r\n\nb", 3}, {"\xE4\xB8", 1}, {"\xFF[12345", 1}};
  for (const auto& [text, lines] : cases) {
    TextLayout layout;
    layout.Set(text, {.colorTags = true});
    EXPECT_EQ(layout.LineCount(), lines) << text;
  }
}

TEST_F(TextLayoutTest, ColorTagsNestAndChineseComesFromTheFallbackFont) {
  TextLayout layout;
  layout.Set("[ff0000]a[00FF00]门[-]b[-]c", {.colorTags = true});
  // Tags take no width: the tagged text measures the same as its four bare characters.
  EXPECT_FLOAT_EQ(layout.Size().x, Width("a门bc"));
  EXPECT_FLOAT_EQ(Width("门"), TextStyle().size);

  DrawList list;
  list.Begin({500, 500});
  // The colour passed in applies outside tags. A tag replaces its red, green and blue but keeps
  // the alpha of 0.5, and [-] goes back one level: red, green, red again, then the blue passed in.
  layout.Draw(list, Affine::From({0, 100}, 0, {1, 1}), {0, 0, 1, 0.5f});
  std::vector<Color> colors;
  for (const DrawList::Quad& quad : list.Quads()) colors.push_back(quad.paint.color);
  EXPECT_THAT(colors, testing::ElementsAre(Color{1, 0, 0, 0.5f}, Color{0, 1, 0, 0.5f},
                                           Color{1, 0, 0, 0.5f}, Color{0, 0, 1, 0.5f}));
}

}  // namespace
}  // namespace engine
