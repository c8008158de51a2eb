/*
 * Turns buttons into windows and the bag, and keeps the hint bubbles of the level. Input arrives
 * in OnButtonHandle; the in-level page calls DoGameButton itself, and both lead to
 * CheckOpenWindow, which opens or closes. Bubbles are created on the first request, kept per
 * asking object and reused until Clean, which LevelControl calls when a level has loaded or is
 * left. The static helpers work through `instance` and do without when there is none.
 */
#include "gameplay/level/object_control.h"

#include "data/player/achievement_manager.h"
#include "data/player/user_data.h"
#include "engine/ui/event_camera.h"
#include "engine/ui/layout.h"
#include "gameplay/areas/hint_animation.h"
#include "input_ui/key_tips/pad_icons.h"
#include "shell/app/zub_manager.h"
#include "shell/event_center.h"
#include "shell/util/zub_tool.h"
#include "shell/zub.h"

namespace game {
namespace {

constexpr float kLeaveFadeSeconds = 0.5f;

void CloseBag() {
  if (Zub::IsBagShow()) Zub::ShowBag(false);
}

}  // namespace

void ObjectControl::Describe(Type<ObjectControl>& type) {
  type.Extends<BaseSceneObject>()
      .Field("uiCamera", &ObjectControl::uiCamera)
      .Field("hintTemplate", &ObjectControl::hintTemplate)
      .Field("hintParent", &ObjectControl::hintParent)
      .Field("touchFixLayer", &ObjectControl::touchFixLayer)
      .Field("mainBorder", &ObjectControl::mainBorder)
      .Field("gameBorder", &ObjectControl::gameBorder)
      .Field("tapArea", &ObjectControl::tapArea)
      .Field("keyIconDatas", &ObjectControl::keyIconDatas)
      .Field("keyPadUIIconTemplate", &ObjectControl::keyPadUIIconTemplate)
      .Method("DoGameButton", &ObjectControl::DoGameButton);
}

void ObjectControl::OnActivateHandle() {
  ListenWhileEnabled(GUIControl::On_WindowChangeHandle(), &ObjectControl::OnWindowChangeHandle);
  ListenWhileEnabled(GUIControl::On_SceneChangeHandle(), &ObjectControl::OnSceneChangeHandle);
  ListenWhileEnabled(UserData::On_UnlockCatHandle(), &ObjectControl::OnUnlockCatHandle);
  ZubEventCenter::AddListener(EventName::DiaryBookChanged, this, &ObjectControl::OnDiaryPageHandle);
  // The page may have changed while this object was not listening.
  UpdateSceneItems();
  EnterFocus();
}

void ObjectControl::OnDeactivateHandle() {
  ZubEventCenter::RemoveListener(EventName::DiaryBookChanged, this,
                                 &ObjectControl::OnDiaryPageHandle);
  ExitFocus();
}

void ObjectControl::UpdateSceneItems() {
  const ScreenName page = GUIControl::currentScene();
  // On a page named in neither test, both borders and the tap area are off.
  mainBorder->SetActive(page == ScreenName::Menu || page == ScreenName::Story ||
                        page == ScreenName::Secret);
  gameBorder->SetActive(page == ScreenName::Game);
  tapArea->SetActive(page == ScreenName::Game);
}

void ObjectControl::OnWindowChangeHandle() {
  // The notice also comes when no window is left; only an open one stops the hero and closes the
  // bag.
  if (GUIControl::currentWindow() == ScreenName::None) return;
  Zub::StopWalking();
  CloseBag();
}

void ObjectControl::OnButtonHandle(ButtonType type) {
  switch (type) {
    case ButtonType::back:
      // An alert cannot be dismissed with the back button.
      if (GUIControl::currentWindow() != ScreenName::Alert) GUIControl::CloseCurrentWindow();
      return;
    // Heard by the in-level page, which shows its buttons react.
    case ButtonType::pause:
    case ButtonType::map:
    case ButtonType::dialy:
    // GameScene passes these on to DoGameButton itself. Handling them here as well would call
    // CheckOpenWindow twice for one press: the first call opens the map, the second finds it in
    // front and closes it.
    case ButtonType::photo: return;
    default: return DoGameButton(type);
  }
}

void ObjectControl::OnMoveHandle(float h, float v) { Zub::MoveAxis(h, v); }

void ObjectControl::DoGameButton(ButtonType type) {
  // BackAnimButton gives UI control back before it calls this; in the other order its pause would
  // be refused here.
  if (!Zub::IsUICanControl() || GUIControl::currentScene() != ScreenName::Game) return;
  switch (type) {
    case ButtonType::pause:
      if (Zub::CanPause()) CheckOpenWindow(ScreenName::Pause);
      break;
    case ButtonType::bag:
      if (GUIControl::currentWindow() == ScreenName::None) Zub::ShowOrCloseBag();
      break;
    case ButtonType::map: CheckOpenWindow(ScreenName::Map); break;
    case ButtonType::dialy: CheckOpenWindow(ScreenName::Diary); break;
    case ButtonType::photo: CheckOpenWindow(ScreenName::Photo); break;
    default: break;
  }
}

void ObjectControl::CheckOpenWindow(ScreenName name) {
  // A window that is shown and in front is closed. One that is shown behind another goes on to the
  // second test, and if that refuses, nothing happens.
  if (GUIControl::IsWindowShow(name) && GUIControl::IsCurrentWindow(name)) {
    GUIControl::CloseWindow(name);
  } else if (GUIControl::IsWindowCanOpen(name)) {
    GUIControl::OpenWindow(name, true);
    CloseBag();
  }
}

Ref<HintAnimation> ObjectControl::CachedHint(const Ref<Object>& by) const {
  // Matches the asking object itself, not its name, so two areas of the same name have separate
  // bubbles.
  for (const auto& [owner, hint] : hintCacheList) {
    if (owner == by) return hint;
  }
  return nullptr;
}

Ref<HintAnimation> ObjectControl::CreateHintAnim() {
  return ZubTool::Instance(hintTemplate, hintParent)->Get<HintAnimation>();
}

Ref<HintAnimation> ObjectControl::GetOrCreateAnim(Ref<Object> by) {
  // `by` must be set, since its name is read for a new bubble.
  if (const Ref<HintAnimation> cached = CachedHint(by)) return cached;
  const Ref<HintAnimation> hint = CreateHintAnim();
  // "Bubble_Cellar" for the area "Cellar/Area", which lets a play script tell bubbles apart.
  const Object& named = by->Name() == "Area" && by->Parent() ? *by->Parent() : *by;
  hint->Owner().SetName("Bubble_" + named.Name());
  hintCacheList.emplace_back(by, hint);
  return hint;
}

void ObjectControl::ShowHintDialog(Ref<Object> by, const HintOpenParam& param) {
  const Ref<HintAnimation> hint = GetOrCreateAnim(by);
  // A reused bubble still holds the parameters of its last opening, so the new ones go in first.
  hint->openParam = param;
  hint->OpenMe();
}

void ObjectControl::CloseHintDialog(Ref<Object> by) {
  // The entry stays in the list after closing, ready for the next ShowHintDialog. An object that
  // never had a bubble is ignored.
  if (const Ref<HintAnimation> hint = CachedHint(by)) hint->CloseMe();
}

void ObjectControl::Clean() {
  // List and children go together: an entry left behind would hand out a bubble that has been
  // removed.
  hintCacheList.clear();
  ZubTool::CleanChildren(hintParent);
  // The bubbles go without CloseMe being called here, so the flag is reset by hand.
  Zub::isHintAnimationOpen() = false;
}

void ObjectControl::TweenBackMainScene(Callback<> finish) {
  // The fade ends after this function has returned, so the callback is moved into the lambda.
  // `finish` runs in the dark, before the main scene is requested.
  ZubManager::Current()->LightToDark(kLeaveFadeSeconds, [finish = std::move(finish)] {
    finish();
    BackToMainScene();
  });
}

void ObjectControl::BackToMainScene() {
  ZubManager::Current()->GotoMainScene();
  ZubManager::Current()->DarkToLight(kLeaveFadeSeconds);
}

void ObjectControl::OnUnlockCatHandle(const std::string& /*level*/) {
  // Each unlock tests the whole set, so the order in which the cats are found does not matter.
  if (UserData::IsAllCatEntered()) {
    AchievementManager::GetInstance().UnlockAchievement(AchievementId::FoundAllCat);
  }
}

void ObjectControl::OnDiaryPageHandle() { Zub::CheckDiaryBooksFoundAchievement(); }

void ObjectControl::LoginSuccess() {
  // What was found before the login raises no new notice, so both checks are made here.
  Zub::CheckDiaryBooksFoundAchievement();
  Zub::CheckScientistFoundAchievement();
}

bool ObjectControl::MouseEnable() const { return uiCamera->useMouse || uiCamera->useTouch; }

void ObjectControl::SetMouseEnable(bool enable) {
  // Both switches move together: enabling turns mouse and touch on, whichever was on before, while
  // MouseEnable is content with either.
  uiCamera->useMouse = enable;
  uiCamera->useTouch = enable;
}

void ObjectControl::BindAnchorToCamera(Anchor& anchor) {
  // Without an instance the anchor keeps the target it has.
  if (instance()) anchor.target = &instance()->uiCamera->Owner();
}

const KeyIconData* ObjectControl::GetKeyIconData(KeyIconType type) {
  if (!instance()) return nullptr;
  for (const KeyIconData& data : instance()->keyIconDatas) {
    // The pointer leads into `keyIconDatas` and holds only while that list is unchanged. Of two
    // entries with the same type the first wins; an unlisted type gives null.
    if (data.keyType == type) return &data;
  }
  return nullptr;
}

Ref<KeyPadUIIcon> ObjectControl::CreateKeyPadUIIcon(Ref<Object> parent) {
  if (!instance()) return nullptr;
  const Ref<Object> icon = ZubTool::Instance(instance()->keyPadUIIconTemplate, parent);
  // Puts the icon on its parent's origin, whatever offset the template had.
  icon->SetLocalPosition({});
  return icon->Get<KeyPadUIIcon>();
}

}  // namespace game
