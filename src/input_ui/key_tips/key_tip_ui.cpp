/*
 * Rebuilds a bar of icon and text rows that fits the present context and the pad in use. Notices
 * about scene, device, language and the like lead to `UpdateTips`, which empties the bar and asks
 * window, bag, minigame and scene in turn, then falls back on the level. A row starts as a text
 * id, gets a button or stick, and passes through `GetTipData` to find its picture in the pad's
 * family. All rows are finally made in the `CreateTips` overload that takes a picture, which also
 * sets `hasTip`.
 */
#include "input_ui/key_tips/key_tip_ui.h"

#include <algorithm>

#include "data/tables/config_manager.h"
#include "data/text/scene_label.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "gameplay/level/level_control.h"
#include "gameplay/level/object_control.h"
#include "input_ui/config.h"
#include "menus/options/option_window.h"
#include "minigames/base/base_mini_game.h"
#include "shell/app/zub_manager.h"
#include "shell/effects/screen_effects.h"
#include "shell/util/zub_tool.h"
#include "shell/zub.h"

namespace game {
namespace {

using enum DialogId;

constexpr float kIconGap = 10;

// What pads call their controls, and the name of the picture for each.
constexpr std::pair<std::string_view, std::string_view> kIconNames[] = {
    {"A", "A"},
    {"B", "B"},
    {"X", "X"},
    {"Y", "Y"},
    {"Axis", "Axis"},
    {"RS", "RS"},
    {"Menu", "Menu"},
    {"Start", "Menu"},
    {"Plus", "Menu"},
    {"Options", "Menu"},
    {"Select", "Menu"},
    {"OPTIONS button", "Menu"},
    {"LB", "LB"},
    {"L1", "LB"},
    {"L1 button", "LB"},
    {"Left Bumper", "LB"},
    {"RB", "RB"},
    {"R1", "RB"},
    {"R1 button", "RB"},
    {"Right Bumper", "RB"},
    {"LT", "LT"},
    {"L2", "LT"},
    {"L2 button", "LT"},
    {"Left Trigger", "LT"},
    {"RT", "RT"},
    {"R2", "RT"},
    {"R2 button", "RT"},
    {"Right Trigger", "RT"},
    {"Cross", "Cross"},
    {"cross button", "Cross"},
    {"Circle", "Circle"},
    {"circle button", "Circle"},
    {"Square", "Square"},
    {"square button", "Square"},
    {"Triangle", "Triangle"},
    {"triangle button", "Triangle"}};

// The prefix and a short name from `kIconNames` must together spell an enumerator of
// `KeyIconType`, as "PS_" and "LB" spell `PS_LB`. Whatever is neither PlayStation nor Switch gets
// the Xbox pictures.
std::string FamilyPrefix() {
  switch (Config::GetCurrentDeviceStype()) {
    case PadFamily::PlayStation: return "PS_";
    case PadFamily::Switch: return "Switch_";
    default: return "Xbox_";
  }
}

}  // namespace

void KeyTipUI::Describe(Type<KeyTipUI>& type) {
  type.Extends<BaseObject>()
      .Field("tipTable", &KeyTipUI::tipTable)
      .Field("tipParent", &KeyTipUI::tipParent)
      .Field("tipItemTemplate", &KeyTipUI::tipItemTemplate)
      .Field("child", &KeyTipUI::child)
      .Field("m_UseShowEffect", &KeyTipUI::m_UseShowEffect)
      .Field("m_showEffect", &KeyTipUI::m_showEffect);
}

void KeyTipUI::OnStart() {
  BaseObject::OnStart();
  // `UpdateTips` does not ask whether tips are allowed, so the decision is made here, by switching
  // the whole object off.
  Config::AllowShowKeyTip() ? UpdateTips() : Owner().SetActive(false);
}

void KeyTipUI::OnActivateHandle() {
  BaseObject::OnActivateHandle();
  GUIControl::On_SceneChangeHandle().Add(this, [this](ScreenName, ScreenName) { UpdateTips(); });
  // `UpdateTips` does nothing until the manager is ready, so a bar that starts earlier gets its
  // first rows through this notice.
  ZubManager::On_InitedHandle().Add(this, &KeyTipUI::UpdateTips);
  Zub::On_DeviceChangedHandle().Add(this, &KeyTipUI::UpdateTips);
  Zub::On_UpdateTipHandle().Add(this, &KeyTipUI::UpdateTips);
  ConfigManager::On_LanguageChanged().Add(this, &KeyTipUI::UpdateTips);
}

// These handlers were added by hand and do not go by themselves. Each notice added on activation
// needs its removal here, or it would go on calling a bar that is inactive, and add a second
// handler on the next activation.
void KeyTipUI::OnDeactivateHandle() {
  BaseObject::OnDeactivateHandle();
  GUIControl::On_SceneChangeHandle().RemoveAll(this);
  ZubManager::On_InitedHandle().RemoveAll(this);
  Zub::On_DeviceChangedHandle().RemoveAll(this);
  Zub::On_UpdateTipHandle().RemoveAll(this);
  ConfigManager::On_LanguageChanged().RemoveAll(this);
}

bool KeyTipUI::IsCanShowTip() { return Config::GetCurrentDeviceStype() != PadFamily::None; }

void KeyTipUI::UpdateTips() {
  if (!ZubManager::Inited()) return;
  // Comes before any row is made, so that `hasTip` and the row numbers speak of this pass alone.
  CleanTips();
  // The order is the priority: the first context that answers true ends the chain, so an open
  // window hides the tips of the scene behind it. Without a pad nothing is asked and the bar stays
  // empty.
  if (IsCanShowTip() && !CreateTipsByWindow() && !CreateTipsByBag() && !CreateTipsByPopUpGame() &&
      !CreateTipsByScene()) {
    CreateTipsByLevel();
  }
  // A context can claim the bar and add no rows, as the loading scene does. `hasTip` is then still
  // false and the bar is hidden.
  child->SetActive(hasTip);
  tipTable->Reposition();
  if (m_UseShowEffect && hasTip) ShowEffect();
}

void KeyTipUI::CleanTips() {
  hasTip = false;
  index = 0;
  ZubTool::CleanChildren(tipParent);
}

void KeyTipUI::ShowEffect() {
  if (m_showEffect) m_showEffect->Play(true);
}

// No window, or the chapter window, leaves the bar to the next contexts. Any other window claims
// it, even one that has no rows here, so that tips for what lies behind do not show through.
bool KeyTipUI::CreateTipsByWindow() {
  switch (GUIControl::currentWindow()) {
    case ScreenName::None:
    case ScreenName::Chapter: return false;
    case ScreenName::Option: CreateOptionsTips(); break;
    case ScreenName::Pause:
    case ScreenName::Alert: CreateRows({TipSelected, TipConfirm, TipClose}); break;
    case ScreenName::Map:
    case ScreenName::CatPhoto: CreateTips(TipClose); break;
    case ScreenName::Diary:
    case ScreenName::Photo:
      CreateTips(TipPrePage, ButtonType::dialy);
      CreateTips(TipNextPage, ButtonType::map);
      // The photo window shares the paging rows with the diary and adds one of its own before the
      // closing row.
      if (GUIControl::IsCurrentWindow(ScreenName::Photo)) {
        CreateTips(TipPutUpOrPutDown, ButtonType::confirm);
      }
      CreateTips(TipClose);
      break;
    default: break;
  }
  return true;
}

void KeyTipUI::CreateOptionsTips() {
  const Ref<OptionWindow> window = GUIControl::CurrentWindow().As<OptionWindow>();
  // If the current window turns out not to be an `OptionWindow`, it is treated as having nothing
  // open: no rows, though the window still claims the bar.
  switch (window ? window->CurOpenType() : OptionWindow::OpenType::None) {
    case OptionWindow::OpenType::Option: return CreateRows({TipSelectOrFix, TipConfirm, TipClose});
    case OptionWindow::OpenType::Credit: return CreateTips(TipClose);
    case OptionWindow::OpenType::Trophy:
      CreateTips(TipAchievementTab, ButtonType::dialy);
      return CreateRows({TipSelected, TipInteract, TipClose});
    case OptionWindow::OpenType::NewGame:
    case OptionWindow::OpenType::ExitGame: return CreateRows({TipSelected, TipConfirm, TipClose});
    case OptionWindow::OpenType::None: return;
  }
}

bool KeyTipUI::CreateTipsByBag() {
  if (!Zub::IsBagShow()) return false;
  CreateRows({TipSelected, TipUse, TipClose});
  return true;
}

bool KeyTipUI::CreateTipsByPopUpGame() {
  const Ref<BaseMiniGame> miniGame = Zub::curMiniGame();
  if (!miniGame) return false;
  for (const DialogId text : miniGame->tipsButtons) CreateTips(text);
  // A minigame without tips of its own does not claim the bar, so the scene or the level can fill
  // it.
  return !miniGame->tipsButtons.empty();
}

bool KeyTipUI::CreateTipsByScene() {
  switch (GUIControl::currentScene()) {
    case ScreenName::Menu:
      CreateRows({TipSelected, TipConfirm});
      if (!Config::IsRunOnConsole()) CreateTips(TipQuit);
      return true;
    case ScreenName::Fail: CreateTips(Confirm, ButtonType::confirm); return true;
    // Claimed without rows, which keeps the level's tips from showing during a story or while
    // loading.
    case ScreenName::Story:
    case ScreenName::Loading: return true;
    default: return false;
  }
}

// The secret level shows its rows at all times. Other levels show one row, and only while the hint
// animation is open; "End" shows none.
void KeyTipUI::CreateTipsByLevel() {
  if (LevelControl::CurrentLevel() == Config::Secret) {
    CreateRows({TipSelected, TipInteract, TipClose});
  } else if (LevelControl::CurrentLevel() != "End" && Zub::isHintAnimationOpen()) {
    CreateTips(TipInteract);
  }
}

void KeyTipUI::CreateRows(std::initializer_list<DialogId> texts) {
  for (const DialogId text : texts) CreateTips(text);
}

// A text that is not listed gets no row and no error. Texts such as `TipPrePage` or
// `TipAchievementTab` have no usual control here and must be passed with a button.
void KeyTipUI::CreateTips(DialogId dialogId) {
  switch (dialogId) {
    case TipBack:
    case TipClose:
    case TipQuit: return CreateTips(dialogId, ButtonType::back);
    case TipConfirm:
    case TipUse:
    case TipInteract:
    case TipUseOrConfirm: return CreateTips(dialogId, ButtonType::confirm);
    case TipReplay:
    case SkipBtn: return CreateTips(dialogId, ButtonType::play);
    case TipSelected:
    case TipSelectOrFix:
    case TipMove:
    case TipSelectOrMove: return CreateTips(dialogId, Axis_Handle);
    case TipZoom: return CreateTips(dialogId, RightStick_Handle);
    default: return;
  }
}

void KeyTipUI::CreateTips(DialogId dialogId, ButtonType buttonType) {
  CreateTips(ConfigManager::GetDialogText(dialogId), buttonType);
}

void KeyTipUI::CreateTips(DialogId dialogId, std::string_view handle) {
  CreateTips(ConfigManager::GetDialogText(dialogId), handle);
}

// A button without a picture drops the row silently; the overload for handles reports it.
void KeyTipUI::CreateTips(const std::string& desc, ButtonType buttonType) {
  if (const KeyIconData* data = GetTipData(buttonType)) CreateTips(desc, data->icon);
}

void KeyTipUI::CreateTips(const std::string& desc, std::string_view handle) {
  const KeyIconData* data = GetTipData(handle);
  data ? CreateTips(desc, data->icon) : Log::Error("未找到对应类型:{}=={}", desc, handle);
}

// `hasTip` is set only here, so a row dropped for want of a picture does not make the bar appear.
// The template must carry a `KeyTipItem`. Rows are named "1", "2" and so on.
void KeyTipUI::CreateTips(const std::string& desc, const Picture& icon) {
  hasTip = true;
  const Ref<Object> row = ZubTool::Instance(tipItemTemplate, tipParent);
  row->Get<KeyTipItem>()->UpdateData(desc, icon);
  row->SetName(std::to_string(++index));
}

const KeyIconData* KeyTipUI::GetTipData(ButtonType buttonType) {
  // One button may be bound to several controls. The first that has a picture wins, and the order
  // is that of `GetInputTypes`.
  for (const PadControl control : Config::GetInputTypes(buttonType)) {
    if (const KeyIconData* data = GetTipData(Config::GetControlHandle(control))) return data;
  }
  return nullptr;
}

// Turns a control's name into a picture in two steps. On a PlayStation pad, "L1 button" becomes
// "LB", then "PS_LB", which parses to `PS_LB`, value 2010. Names are compared exactly, including
// case, so a pad that spells one differently needs a new entry in `kIconNames`.
const KeyIconData* KeyTipUI::GetTipData(std::string_view handle) {
  if (handle.empty() || handle == "None") return nullptr;  // No pad, or one without that control.
  const auto* known = std::find_if(std::begin(kIconNames), std::end(kIconNames),
                                   [handle](const auto& entry) { return entry.first == handle; });
  if (known == std::end(kIconNames)) {
    Log::Error("未解析对应handle:{}", handle);
    return nullptr;
  }
  const std::string name = FamilyPrefix().append(known->second);
  // A known control may still be foreign to the family: "Cross" with the Xbox prefix gives
  // "Xbox_Cross", which is no enumerator, so it is logged and yields null.
  if (const auto iconType = ParseEnum<KeyIconType>(name)) return GetKeyIconData(*iconType);
  Log::Error("未找到对应类型:{}", name);
  return nullptr;
}

const KeyIconData* KeyTipUI::GetKeyIconData(KeyIconType iconType) {
  return ObjectControl::GetKeyIconData(iconType);
}

void KeyTipItem::Describe(Type<KeyTipItem>& type) {
  type.Extends<BaseObject>()
      .Field("iconRender", &KeyTipItem::iconRender)
      .Field("tipLabel", &KeyTipItem::tipLabel)
      .Field("uilabel", &KeyTipItem::uilabel);
}

void KeyTipItem::UpdateData(const std::string& desc, const Picture& icon) {
  // The text is set first, because the label's width is read below to place the icon.
  tipLabel->ChangeText(desc);
  iconRender->picture = icon;
  iconRender->UsePixelSize();
  Vec3 place = iconRender->Owner().LocalPosition();
  // Puts the icon's right edge a gap to the left of the text. With the label at x = 0 and 120
  // wide, the text begins at -120 and the icon ends at -130. Both positions are local, so this
  // holds for an icon and a label under the same parent.
  place.x = uilabel->Owner().LocalPosition().x - uilabel->Size().x - kIconGap;
  iconRender->Owner().SetLocalPosition(place);
}

}  // namespace game
