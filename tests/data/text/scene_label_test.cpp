/*
 * Checks that the text and font of a SceneLabel follow the language, and that FontModule settles
 * on one font for a language. Make adds the displaying component before the SceneLabel and then
 * assigns the dialog. A language change takes two calls, SetLanguage and then UpdataLanguage, and
 * the labels are compared after both.
 */
#include "data/text/scene_label.h"

#include "data/player/serialize_manager.h"
#include "data/tables/config_manager.h"
#include "data/text/font_module.h"
#include "engine/render/sprite.h"
#include "engine/ui/label.h"
#include "support/game_test.h"

namespace game {
namespace {

class SceneLabelTest : public GameTest {
 protected:
  template <class Display>
  static Ref<SceneLabel> Make(DialogId id) {
    const Ref<Object> object = Object::Create("Text");
    object->Add<Display>();
    const Ref<SceneLabel> label = object->Add<SceneLabel>();
    label->ChangeDialog(id);
    return label;
  }
};

TEST_F(SceneLabelTest, EnabledLabelsWithAnIdFollowTheLanguageAndItsFont) {
  Boot("global");
  const Ref<SceneLabel> widget = Make<Label>(DialogId::Cancel),
                        hidden = Make<Label>(DialogId::Cancel),
                        world = Make<WorldText>(DialogId::Cancel),
                        free = Make<Label>(DialogId::none);
  free->ChangeText("as it is");
  // Disabled once it has its English text, it keeps that through the change and catches up when
  // enabled again.
  hidden->SetEnabled(false);
  const std::string english = widget->CurrentText();

  SerializeManager::SetLanguage(LanguageId::Chinese);
  ConfigManager::UpdataLanguage();
  const std::string chinese = ConfigManager::GetDialogText(DialogId::Cancel);
  // If both languages had the same text, the comparisons below would prove nothing.
  ASSERT_NE(chinese, english);
  EXPECT_EQ(widget->CurrentText(), chinese);
  EXPECT_EQ(widget->label->font.Name(), "Chinese");
  EXPECT_EQ(world->text3d->text, chinese);
  EXPECT_EQ(world->text3d->font.Name(), "Chinese");
  EXPECT_EQ(free->CurrentText(), "as it is");
  EXPECT_EQ(hidden->CurrentText(), english);
  hidden->SetEnabled(true);
  EXPECT_EQ(hidden->CurrentText(), chinese);
}

TEST_F(SceneLabelTest, TheFirstFontOfALanguageWins) {
  Boot();
  const Ref<FontModule> fonts = Object::Create("Fonts")->Add<FontModule>();
  const Font latin = Font::Named("Latin"), chinese = Font::Named("Chinese");
  // The second entry for Chinese is reported and has no effect on GetFont.
  fonts->otherFontDatas = {{LanguageId::Chinese, chinese, {}}, {LanguageId::Chinese, latin, latin}};
  fonts->Init();
  EXPECT_THAT(TakeErrors(), testing::ElementsAre("Font重复!"));
  EXPECT_EQ(FontModule::GetFont(), chinese);

  Label& label = *Object::Create("Text")->Add<Label>();
  label.font = latin;
  // VerifyFont leaves the label's own font in place here, although GetFont names another.
  FontModule::VerifyFont(label);
  EXPECT_EQ(label.font, latin);
}

}  // namespace
}  // namespace game
