// The start-up module that knows which font each language is written in.
#pragma once

#include <map>
#include <vector>

#include "data/text/text_ids.h"
#include "engine/render/font.h"
#include "shell/base/base_object.h"

namespace engine {
class Label;
class WorldText;
}  // namespace engine

namespace game {

class FontModule : public ZubModule {
 public:
  struct FontData {
    static void Describe(Type<FontData>& type);

    LanguageId languageId{};
    Font font;    // For texts in the world and on a canvas.
    Font uiFont;  // For the game's own interface.
  };

  static void Describe(Type<FontModule>& type);

  // None until the manager has initialised it; until then texts keep the fonts they have.
  static Ref<FontModule> Instance() { return instance(); }
  static Font GetFont();
  // Give a display the current language's font, when there is one.
  static void VerifyFont(Label& label);
  static void VerifyFont(WorldText& text);
  static void VerifyCanvasFont(Label& text);

  void OnInitHandle() override;
  const FontData& GetFontData(LanguageId id) const;
  Font GetFontByLanguage(LanguageId id) const { return GetFontData(id).font; }
  Font GetFontUIFontByLanguage(LanguageId id) const { return GetFontData(id).uiFont; }

  FontData defaultFontData;
  std::vector<FontData> otherFontDatas;

 private:
  static inline PerRun<Ref<FontModule>> instance;
  std::map<LanguageId, FontData> fontDatas;
};

}  // namespace game
