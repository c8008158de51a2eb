/*
 * Drives small interface components: a frame animation, a drag handler, a label font, the privacy
 * and age rating buttons, and a cover that follows the notice windows. Each reads shared state,
 * such as the settings, the kit's enabled flag or the open windows, and applies it to its own
 * object or to one set in its fields. Both age badges pick their picture through ShowAgeIcon and
 * open the same window when clicked.
 */
#include "compliance/ui/anti_widgets.h"

#include "compliance/anti_addiction_system.h"
#include "compliance/harmonious_message.h"
#include "compliance/ui/anti_gui_control.h"
#include "compliance/ui/anti_tweener.h"
#include "compliance/windows/notice_windows.h"
#include "compliance/windows/register_window.h"
#include "engine/render/camera.h"
#include "engine/ui/event_camera.h"

namespace game {

namespace {

// False, after an error line, when the settings are missing or name a rating without an icon.
bool ShowAgeIcon(Graphic& badge, const std::vector<Picture>& icons) {
  const AntiSetting* setting = AntiSetting::Instance();
  if (!setting) return false;
  // A negative value turns into a huge index here, so the single bound check below covers both
  // ends.
  const auto index = static_cast<size_t>(setting->aboveAge);
  if (index >= icons.size()) {
    Log::Error("{} 缺少适龄提示图标 {}", badge.Owner().Path(), EnumName(setting->aboveAge));
    return false;
  }
  badge.SetPicture(icons[index]);
  return true;
}

}  // namespace

void AntiLoadingAnimation::Describe(Type<AntiLoadingAnimation>& type) {
  type.Extends<Component>()
      .Field("FPS", &AntiLoadingAnimation::FPS)
      .Field("SpriteFrames", &AntiLoadingAnimation::SpriteFrames)
      .Field("Foward", &AntiLoadingAnimation::Foward)
      .Field("AutoPlay", &AntiLoadingAnimation::AutoPlay)
      .Field("Loop", &AntiLoadingAnimation::Loop);
}

void AntiLoadingAnimation::PlayReverse() {
  IsPlaying = true;
  Foward = false;
}

void AntiLoadingAnimation::Stop() {
  // The counter returns to 0 even if SetSprite finds nothing to draw, so a later Play starts from
  // the beginning.
  SetSprite(mCurFrame = 0);
  Pause();
}

void AntiLoadingAnimation::Rewind() {
  SetSprite(mCurFrame = 0);
  Play();
}

void AntiLoadingAnimation::SetSprite(int index) {
  if (!ImageSource || index < 0 || index >= FrameCount()) return;
  ImageSource->SetPicture(SpriteFrames[static_cast<size_t>(index)]);
  ImageSource->UsePixelSize();
}

// Time gathers until it exceeds one frame's share: with FPS 5 the picture changes once more than
// 0.2 s has passed. One call moves at most one frame, and the surplus time is dropped.
void AntiLoadingAnimation::Update() {
  if (!IsPlaying || SpriteFrames.empty()) return;
  mDelta += Time::Delta();
  if (mDelta * FPS <= 1) return;
  mDelta = 0;
  const int next = mCurFrame + (Foward ? 1 : -1);
  // Without Loop the run pauses on the last frame it drew, and mCurFrame stays there.
  if (!Loop && (next < 0 || next >= FrameCount())) return Pause();
  // Adding the count first keeps the remainder from going negative: with 4 frames, stepping back
  // from 0 gives (-1 + 4) % 4 = 3.
  SetSprite(mCurFrame = (next + FrameCount()) % FrameCount());
}

// OnDragStart and OnDrag both measure through this, so the offset between object and pointer stays
// constant during a drag.
Vec2 AntiDragContent::PointerInWorld() const {
  return Camera::ForLayer(Owner().Layer())->ScreenToWorld(EventCamera::LastPosition());
}

void AntiDragContent::CheckOut() {
  const Rect screen = Camera::ForLayer(Owner().Layer())->WorldRect();
  const Vec2 half = Get<Widget>()->WorldBounds().Size() / 2;
  const Vec3 at = Owner().Position();
  // The position is taken as the widget's centre, so the limits shrink by half its size. On a
  // screen from -5 to 5, a widget 2 wide let go at x = 4.6 goes to 4.
  const Vec3 inside{Clamp(at.x, screen.min.x + half.x, screen.max.x - half.x),
                    Clamp(at.y, screen.min.y + half.y, screen.max.y - half.y), at.z};
  AntiTweenPosition::Begin(Owner(), 0.2f, inside, true);
}

void AntiText::UpdateFont() {
  const Ref<Label> label = Get<Label>();
  const AntiSetting* setting = AntiSetting::Instance();
  if (label && setting && setting->textFont) label->font = setting->textFont;
}

void ZubWorks::AntiButtonLabel::Describe(Type<AntiButtonLabel>& type) {
  type.Extends<Component>()
      .Field("text", &AntiButtonLabel::text)
      .Field("normalColor", &AntiButtonLabel::normalColor)
      .Field("disableColor", &AntiButtonLabel::disableColor);
}

void AntiPrivacyButton::WhenCreated() {
  if (!AntiAddictionSystem::IsEnable()) Owner().SetActive(false);
}

void AntiPrivacyButton::OnClick() { AntiAddictionSystem::Instance()->ShowPrivacy(); }

void AgeTipButton::Describe(Type<AgeTipButton>& type) {
  type.Extends<Component>()
      .Field("button", &AgeTipButton::button)
      .Field("icons", &AgeTipButton::icons);
}

void AgeTipButton::OnClick() { AgeTipWindow::Open(); }

void AgeTipButton::WhenCreated() {
  if (!AntiAddictionSystem::IsEnable()) Owner().SetActive(false);
}

void AgeTipButton::WhenStarted() {
  // The face is resized only when a picture was set; the click handler is added either way.
  if (ShowAgeIcon(*button->face, icons)) button->face->UsePixelSize();
  button->onClick.Add({this, &AgeTipButton::OnClick});
}

void AgeTipBtn_BGUI::Describe(Type<AgeTipBtn_BGUI>& type) {
  type.Extends<Component>()
      .Field("uiTexture", &AgeTipBtn_BGUI::uiTexture)
      .Field("icons", &AgeTipBtn_BGUI::icons);
}

void AgeTipBtn_BGUI::OnClick() { AgeTipWindow::Open(); }

void AgeTipBtn_BGUI::WhenStarted() {
  Owner().SetActive(AntiAddictionSystem::IsEnable() && HarmoniousMessage::isHarmonious());
  ShowAgeIcon(*uiTexture, icons);
}

void ShowIfAddictionWindowShow::Describe(Type<ShowIfAddictionWindowShow>& type) {
  type.Extends<Component>().Field("dark", &ShowIfAddictionWindowShow::dark);
}

void ShowIfAddictionWindowShow::WhenStarted() {
  AntiGUIControl::On_WindowChangeHandle().Add(this, &ShowIfAddictionWindowShow::OnWindowChanged);
  // A window may already be open before this component subscribes, so the state is also read once
  // here.
  OnWindowChanged();
}

void ShowIfAddictionWindowShow::OnWindowChanged() {
  dark->SetActive(AddictionRegisterWindow::IsOpen() ||
                  AntiGUIControl::IsWindowShow(AddictionWarningWindow::WINDOW_NAME));
}

void AntiTimeUI::Describe(Type<AntiTimeUI>& type) {
  type.Extends<Component>()
      .Field("contentText", &AntiTimeUI::contentText)
      .Field("child", &AntiTimeUI::child);
}

}  // namespace game
