/*
 * Draws a panel of cheat buttons that works by mouse and by pad. Search gathers the scene's
 * mini-games, animation controls and prop areas after a level load or an unlock, and each draw
 * filters those lists against the player's data. Input handlers only record a selection index and
 * a pending confirm. DrawButton numbers the buttons as it draws them and compares each number with
 * the selection, so the drawing order is also the pad's order.
 */
#include "startup/dev/test_gui.h"

#include <imgui.h>

#include <set>

#include "data/player/user_data.h"
#include "engine/platform/window.h"
#include "engine/render/overlay.h"
#include "engine/scene/scenes.h"
#include "gameplay/level/object_control.h"
#include "gameplay/props/prop_area.h"
#include "gameplay/unlocks/animation_controll.h"
#include "minigames/base/base_mini_game.h"
#include "shell/app/zub_manager.h"
#include "shell/zub.h"

namespace game {
namespace {

constexpr float kSelectedExtraSize = 8;

// GAME_NONE counts as not locked, so something tied to no game is never offered on its account.
bool IsStillLocked(GameId id) { return id != GameId::GAME_NONE && !UserData::GameIsUnLock(id); }

template <class T>
bool IsActive(const Ref<T>& component) {
  return component && component->Owner().ActiveInHierarchy();
}

}  // namespace

void TestGUI::Skin::Describe(Type<Skin>& type) {
  type.Field("fontSize", &Skin::fontSize)
      .Field("button", &Skin::button)
      .Field("selectedButton", &Skin::selectedButton);
}

void TestGUI::Init() {
  if (!instance()) Object::Create("TestGUI")->Add<TestGUI>();
}

void TestGUI::Show() {
  Init();
  // Relies on OnCreate having set the instance by the time Init returns.
  instance()->ShowMe();
}

void TestGUI::Close() {
  if (instance()) instance()->CloseMe();
}

// The first press creates the panel already expanded. Later ones show it if hidden, or else switch
// its expansion.
void TestGUI::ShowOrUnExpand() { instance() ? instance()->ShowMeOrUnExpand() : Show(); }

void TestGUI::ShowMe() {
  Owner().SetActive(true);
  Expand();
}

void TestGUI::CloseMe() {
  Owner().SetActive(false);
  ExitFocus();
}

void TestGUI::ShowMeOrUnExpand() { Owner().ActiveSelf() ? ExpandOrNot() : ShowMe(); }

void TestGUI::Expand() {
  expandToggle = true;
  EnterFocus();
}

void TestGUI::UnExpand() {
  // Dropping a pending confirm keeps it from firing a button when the panel is next expanded.
  expandToggle = isBtnPressed = false;
  ExitFocus();
}

void TestGUI::ToChapter(const std::string& level) {
  // The old data goes before the level is requested, and goes even when there is no manager to
  // load one.
  UserData::DeleteGameData();
  if (ZubManager::Inited()) ZubManager::Current()->GotoLevelAsync(level);
}

void TestGUI::OnCreate() {
  BaseSceneObject::OnCreate();
  instance() = this;
  focusType = game::FocusType::testGUI;
  Owner().KeepAcrossScenes();
  LoadAsset("GameSkin", skin_);
  UserData::On_UnlockGame().Add(this, [this](GameId) { Search(); });
  ZubManager::On_LevelLoadedHandle().Add(this, [this](const std::string&) { Search(); });
  Overlay::On_Gui().Add(this, &TestGUI::DrawWindow);
}

void TestGUI::Search() {
  // Inactive objects are included because they may become active without a new search. IsActive
  // sorts them out at drawing time where that matters.
  miniGames = Scenes::FindAll<BaseMiniGame>(Inactive::Include);
  animCtls = Scenes::FindAll<AnimationControll>(Inactive::Include);
  propAreas = Scenes::FindAll<PropArea>(Inactive::Include);
}

void TestGUI::OnAxisPressHandle(bool left, bool right, bool up, bool down) {
  BaseSceneObject::OnAxisPressHandle(left, right, up, down);
  // Up and down together cancel out. The index may leave the range here; WindowHandle wraps it
  // once the buttons have been counted.
  selectBtnIndex += (down ? 1 : 0) - (up ? 1 : 0);
  selectionMoved_ = up || down;
}

void TestGUI::OnButtonDownHandle(ButtonType type) {
  BaseSceneObject::OnButtonDownHandle(type);
  if (type == ButtonType::confirm) isBtnPressed = true;
  if (type == ButtonType::back) UnExpand();
  if (type == ButtonType::testGUI && ObjectControl::instance())
    ObjectControl::instance()->DoGameButton(type);
}

void TestGUI::OnButtonUpHandle(ButtonType type) {
  BaseSceneObject::OnButtonUpHandle(type);
  if (type == ButtonType::confirm) isBtnPressed = false;
}

void TestGUI::DrawWindow() {
  if (!ActiveAndEnabled()) return;
  const Vec2 size =
      expandToggle ? Vec2(Screen::Size().x / 3, Screen::Size().y - 50) : Vec2(100, 50);
  ImGui::SetNextWindowPos({5, 20});
  ImGui::SetNextWindowSize({size.x, size.y});
  constexpr int kFlags =
      ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoScrollbar;
  // The id after ### keeps it one window whatever the title says.
  const std::string title = "测试工具###TestGUI";
  // ImGui needs End even when Begin returns false.
  if (ImGui::Begin(title.c_str(), nullptr, kFlags)) WindowHandle();
  ImGui::End();
}

void TestGUI::WindowHandle() {
  totalBtnCount = 0;
  // The checkbox writes to a copy because ExpandOrNot flips the field itself and moves the focus.
  // Given the field directly, it would be flipped twice.
  if (bool expand = expandToggle; ImGui::Checkbox("展开##expand", &expand)) ExpandOrNot();
  if (!expandToggle) return;

  DrawFixedButtons();
  ImGui::BeginChild("lists");
  ImGui::TextColored({1, 1, 0, 1}, "当前关卡:%s", UserData::CurrentLevel().c_str());
  ImGui::TextColored({1, 1, 0, 1}, "当前猫所在场景:%s", Zub::CurrentCatLevel().c_str());
  ImGui::Dummy({0, 10});
  ImGui::TextUnformatted("添加道具：");
  DrawPropButtons();
  ImGui::TextUnformatted("解锁游戏：");
  DrawUnlockButtons();
  ImGui::EndChild();

  // With seven buttons, 7 wraps to 0 and -1 to 6. The count is at least five here, since the fixed
  // buttons are drawn on each expanded pass.
  if (selectBtnIndex >= totalBtnCount) selectBtnIndex = 0;
  if (selectBtnIndex < 0) selectBtnIndex = totalBtnCount - 1;
}

void TestGUI::DrawFixedButtons() {
  const Ref<ZubManager> manager = ZubManager::Current();
  if (DrawButton("关闭工具")) UnExpand();
  // DrawButton comes before the manager test, so the button is drawn and numbered even without a
  // manager and the later indices do not shift.
  if (DrawButton("跳过到场景LevelStory3") && manager) manager->GotoLevelAsync("Story3");
  if (DrawButton("跳过到场景Level31") && manager) manager->GotoLevelAsync("31");
  if (DrawButton("ClearData")) UserData::DeleteGameData();
  if (DrawButton("Restart") && manager && !manager->CurrentLevel().empty()) {
    manager->GotoLevel(std::string(manager->CurrentLevel()));
  }
}

void TestGUI::DrawPropButtons() {
  // Several areas can name the same prop; only the first one draws a button for it.
  std::set<PropId> offered;
  const auto offer = [&](PropId prop) {
    if (offered.insert(prop).second) DrawPropButton(prop);
  };
  for (const Ref<PropArea>& area : std::vector(propAreas)) {
    if (!IsActive(area)) continue;
    if (area->propID != PropId::PROP_NONE) {
      // Once the area's own game is unlocked, its other props are skipped too. An area with
      // PROP_NONE goes straight to those.
      if (!IsStillLocked(area->gameID)) continue;
      offer(area->propID);
    }
    for (const PropId other : area->otherPropIds) {
      if (IsStillLocked(area->GetMatchGameId(other))) offer(other);
    }
  }
}

void TestGUI::DrawPropButton(PropId prop) {
  // A prop already held draws no button and so takes no index.
  if (!UserData::HasProp(prop) && DrawButton("添加道具 " + EnumName(prop))) UserData::AddProp(prop);
}

// Over copies of the lists, which every unlock searches anew.
void TestGUI::DrawUnlockButtons() {
  for (const Ref<AnimationControll>& control : std::vector(animCtls)) {
    if (IsActive(control) && IsStillLocked(control->gameId) &&
        DrawButton("解锁 " + EnumName(control->gameId))) {
      UserData::UnlockGame(control->gameId);
    }
  }
  for (const Ref<BaseMiniGame>& miniGame : std::vector(miniGames)) {
    // Unlike the controls above, a mini-game is offered even while its object is inactive.
    if (miniGame && !UserData::GameIsUnLock(miniGame->gameId) &&
        DrawButton("解锁 " + EnumName(miniGame->gameId))) {
      miniGame->UnLock();
    }
  }
}

bool TestGUI::DrawButton(const std::string& label) {
  const bool selected = selectBtnIndex == totalBtnCount;
  const Color face = selected ? skin_.selectedButton : skin_.button;
  // The index as id keeps buttons with equal labels apart.
  ImGui::PushID(totalBtnCount++);
  ImGui::PushStyleColor(ImGuiCol_Button, {face.r, face.g, face.b, face.a});
  // Scales the font to the wanted size: with a skin size of 20 and a 14-unit font, the highlighted
  // label gets 28 / 14 = 2. GetFontSize includes the window's scale, so the reset to 1 below keeps
  // the next button's sum right.
  ImGui::SetWindowFontScale((skin_.fontSize + (selected ? kSelectedExtraSize : 0)) /
                            ImGui::GetFontSize());
  // All are as high as the highlighted one, so the list stands still.
  const bool clicked = ImGui::Button(label.c_str(), {-1, skin_.fontSize + 2 * kSelectedExtraSize});
  ImGui::SetWindowFontScale(1);
  ImGui::PopStyleColor();
  ImGui::PopID();
  // Scrolls once per move, which leaves the list free to be scrolled by mouse afterwards.
  if (selected && std::exchange(selectionMoved_, false)) ImGui::SetScrollHereY();

  const bool fires = clicked || (selected && isBtnPressed);
  // One confirm fires one button; left set, it would fire again on each draw while held.
  if (fires) isBtnPressed = false;
  return fires;
}

}  // namespace game
