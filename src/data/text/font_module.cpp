/*
 * Picks the font for the current language and puts it on labels and world texts. The module fills
 * a map by language when it is initialised and publishes itself as the instance; the static
 * functions then look up LocalizationManager's current language through it. Without an instance,
 * or with an empty font, a display keeps the font it has.
 */
#include "data/text/font_module.h"

#include "data/text/localization_manager.h"
#include "engine/render/sprite.h"
#include "engine/ui/label.h"

namespace game {

void FontModule::FontData::Describe(Type<FontData>& type) {
  type.Field("languageId", &FontData::languageId)
      .Field("font", &FontData::font)
      .Field("uiFont", &FontData::uiFont);
}

void FontModule::Describe(Type<FontModule>& type) {
  type.Extends<ZubModule>()
      .Field("defaultFontData", &FontModule::defaultFontData)
      .Field("otherFontDatas", &FontModule::otherFontDatas);
}

void FontModule::OnInitHandle() {
  ZubModule::OnInitHandle();
  instance() = this;
  for (const FontData& data : otherFontDatas) {
    // emplace keeps the first entry, so a second one for the same language is logged and ignored.
    if (!fontDatas.emplace(data.languageId, data).second) Log::Error("Font重复!");
  }
}

// A language without an entry of its own gets the default fonts, so the result is always usable as
// a reference.
const FontModule::FontData& FontModule::GetFontData(LanguageId id) const {
  const auto found = fontDatas.find(id);
  return found != fontDatas.end() ? found->second : defaultFontData;
}

Font FontModule::GetFont() {
  return Instance() ? Instance()->GetFontByLanguage(LocalizationManager::CurrentLanguage())
                    : Font();
}

// Uses uiFont, unlike the two functions below, which use the font for world and canvas texts.
void FontModule::VerifyFont(Label& label) {
  if (!Instance()) return;
  const Font font = Instance()->GetFontUIFontByLanguage(LocalizationManager::CurrentLanguage());
  if (font) label.font = font;
}

void FontModule::VerifyFont(WorldText& text) {
  if (const Font font = GetFont()) text.font = font;
}

void FontModule::VerifyCanvasFont(Label& text) {
  if (const Font font = GetFont()) text.font = font;
}

}  // namespace game
