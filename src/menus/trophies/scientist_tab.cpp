/*
 * Shows one scientist at a time on a strip of portraits, with a description that depends on
 * whether that scientist has been found. Show builds the portraits once and later just refreshes
 * them; SelectItem then places the strip, the arrows and the text for curIndex. Found state is
 * read from Progress on each refresh and not stored here. SlideStrip also serves the cats' tab.
 */
#include "menus/trophies/scientist_tab.h"

#include "data/player/game_data.h"
#include "data/player/user_data.h"
#include "data/tables/config_manager.h"
#include "data/text/scene_label.h"
#include "engine/animation/tweens.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "menus/journal/journal_window.h"
#include "shell/util/extra_transform.h"
#include "shell/util/zub_tool.h"

namespace game {
namespace {

// A found scientist's text has the id of this base plus the scientist's own number, so number 7
// gives 20007. The dialog table must keep to that numbering.
constexpr int kDescriptionBase = 20000;
constexpr auto kNotFoundText = static_cast<DialogId>(2021);

}  // namespace

// Starts at the strip's present position and keeps its height, so a new slide can take over from
// one still running.
void SlideStrip(TweenPosition& tween, float x) {
  tween.from = tween.Owner().LocalPosition().xy();
  tween.to = {x, tween.from.y, 0};
  ZubTool::ReplayUITween(&tween, true);
}

void TrophyRoleItem::Describe(Type<TrophyRoleItem>& type) {
  type.Extends<BaseObject>()
      .Field("iconText", &TrophyRoleItem::iconText)
      .Field("NoFoundShader", &TrophyRoleItem::NoFoundShader);
}

// The id is stored first because UpdateProperty looks up the found state by it. The picture is set
// once, here; later updates change just the silhouette and colour.
void TrophyRoleItem::Init(game::ScientistId id) {
  _scientistId = id;
  ShowAtPixelSize(*iconText, ConfigManager::GetIcon("Scientist/" + EnumName(id)));
  UpdateProperty();
}

void TrophyRoleItem::UpdateProperty() {
  iconText->silhouette = !IsFounded();
  iconText->color = IsFounded() ? Color::White() : NoFoundShader;
}

bool TrophyRoleItem::IsFounded() const { return Progress().IsScientistFounded(_scientistId); }

void ScientistTab::Describe(Type<ScientistTab>& type) {
  type.Extends<BaseObject>()
      .Field("iconGrid", &ScientistTab::iconGrid)
      .Field("iconTemplate", &ScientistTab::iconTemplate)
      .Field("iconParent", &ScientistTab::iconParent)
      .Field("leftBtn", &ScientistTab::leftBtn)
      .Field("rightBtn", &ScientistTab::rightBtn)
      .Field("moveTween", &ScientistTab::moveTween)
      .Field("scientistDescLabel", &ScientistTab::scientistDescLabel)
      .Field("descScrollView", &ScientistTab::descScrollView)
      .Method("PrePage", &ScientistTab::PrePage)
      .Method("NextPage", &ScientistTab::NextPage);
}

void ScientistTab::OnCreate() {
  BaseObject::OnCreate();
  m_LeftUIButton = leftBtn->Get<Button>();
  m_RightUIButton = rightBtn->Get<Button>();
}

void ScientistTab::OnActivateHandle() {
  BaseObject::OnActivateHandle();
  // Before the first Show there are no portraits, and UpdateDescription would throw on the empty
  // list.
  if (!isInit) return;
  UpdateItems();
  UpdateDescription();
}

void ScientistTab::Show() {
  Owner().SetActive(true);
  // Build needs no UpdateItems after it, since Init already updates each portrait. curIndex is
  // kept, so the tab comes back at the last scientist chosen, without a slide.
  std::exchange(isInit, true) ? UpdateItems() : Build();
  SelectItem(curIndex, false);
}

void ScientistTab::Build() {
  ZubTool::CleanChildren(iconParent);
  for (const ScientistId id : UserData::ScientistList()) {
    const Ref<Object> portrait = ZubTool::Instance(iconTemplate, iconParent);
    roleItems.emplace_back(portrait->Get<TrophyRoleItem>())->Init(id);
    // The name is taken after the portrait is added, so numbering starts at 1. Reposition waits
    // until all are named.
    portrait->SetName(std::to_string(roleItems.size()));
  }
  iconGrid->Reposition();
}

void ScientistTab::UpdateItems() {
  for (const Ref<TrophyRoleItem>& item : roleItems) item->UpdateProperty();
}

void ScientistTab::Step(int direction) {
  // Either object may lack a Button, and then just the highlight is left out. The arrow in the
  // direction of the step is lit even if SelectItem then refuses the step at an end.
  if (m_LeftUIButton && m_RightUIButton) {
    m_LeftUIButton->SetState(direction < 0 ? Button::State::Hover : Button::State::Normal);
    m_RightUIButton->SetState(direction > 0 ? Button::State::Hover : Button::State::Normal);
  }
  SelectItem(curIndex + direction);
}

void ScientistTab::SelectItem(int index, bool useTween) {
  const int count = static_cast<int>(roleItems.size());
  // This also covers an empty list, so UpdateDescription is not reached from here without a
  // portrait.
  if (index < 0 || index >= count) return;
  curIndex = index;
  leftBtn->SetActive(index > 0);
  rightBtn->SetActive(index < count - 1);
  // Portraits are one cell apart: with cells 160 wide, index 3 puts the strip at -480.
  const float x = -iconGrid->cellSize.x * static_cast<float>(index);
  // A slide still running would go on moving the strip after it had been placed directly.
  moveTween->SetEnabled(false);
  useTween ? SlideStrip(*moveTween, x) : ExtraTransform::SetLocalX(moveTween->Owner(), x);
  UpdateDescription();
}

void ScientistTab::UpdateDescription() {
  const TrophyRoleItem& item = *roleItems.at(curIndex);
  // Always as the label's own id, since the label reads that again whenever it is enabled.
  scientistDescLabel->dialogId =
      item.IsFounded()
          ? static_cast<DialogId>(kDescriptionBase + static_cast<int>(item.ScientistId()))
          : kNotFoundText;
  // The new id shows once the label reads its text again. The scroll then goes back to the start,
  // since the last description may have been left scrolled down.
  scientistDescLabel->UpdateLanguage();
  descScrollView->ResetPosition();
  descScrollView->Refresh();
}

}  // namespace game
