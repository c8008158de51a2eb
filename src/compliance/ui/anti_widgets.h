// Small components that the kit's templates and the game's pages carry.
#pragma once

#include <vector>

#include "compliance/ui/anti_base_object.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"

namespace game {

// Shows pictures in turn on the `Graphic` of its object.
class AntiLoadingAnimation : public Component {
 public:
  static void Describe(Type<AntiLoadingAnimation>& type);

  int FrameCount() const { return static_cast<int>(SpriteFrames.size()); }
  void Play() { IsPlaying = Foward = true; }
  void PlayReverse();
  void Pause() { IsPlaying = false; }
  void Resume() { IsPlaying = true; }
  void Stop();
  void Rewind();
  // An index without a frame is ignored.
  void SetSprite(int index);

  float FPS = 5;
  std::vector<Picture> SpriteFrames;
  bool IsPlaying = false;
  bool Foward = true;
  bool AutoPlay = false;
  bool Loop = false;

 protected:
  void WhenCreated() override { ImageSource = Get<Graphic>(); }
  void WhenStarted() override { AutoPlay ? Play() : Pause(); }
  void Update() override;

 private:
  Ref<Graphic> ImageSource;
  int mCurFrame = 0;
  float mDelta = 0;
};

// A widget that can be dragged, and springs back onto the screen when it is let go.
class AntiDragContent : public Component, public PointerHandler {
 public:
  void OnDragStart() override { _offset = Owner().Position().xy() - PointerInWorld(); }
  void OnDrag(Vec2) override { Owner().SetPosition(PointerInWorld() + _offset); }
  void OnDragEnd() override { CheckOut(); }
  void CheckOut();

 private:
  Vec2 PointerInWorld() const;

  Vec2 _offset;
};

// Gives the label on its object the kit's font.
class AntiText : public Component {
 public:
  void UpdateFont();

 protected:
  void WhenStarted() override { UpdateFont(); }
};

namespace ZubWorks {

class AntiButtonLabel : public Component {
 public:
  static void Describe(Type<AntiButtonLabel>& type);

  void Normal() { UpdateLabelState(false); }
  void Disable() { UpdateLabelState(true); }
  void UpdateLabelState(bool disable) { text->color = disable ? disableColor : normalColor; }

  Ref<Label> text;
  Color normalColor, disableColor;
};

}  // namespace ZubWorks

// This and the two age badges hide where the kit does not run.
class AntiPrivacyButton : public Component, public PointerHandler {
 public:
  void OnClick() override;

 protected:
  void WhenCreated() override;
};

class AgeTipButton : public Component {
 public:
  static void Describe(Type<AgeTipButton>& type);
  void OnClick();

  Ref<Button> button;
  std::vector<Picture> icons;  // By `AgeTipType`.

 protected:
  void WhenCreated() override;
  void WhenStarted() override;
};

// The badge for the game's own pages, in China editions only.
class AgeTipBtn_BGUI : public Component, public PointerHandler {
 public:
  static void Describe(Type<AgeTipBtn_BGUI>& type);
  void OnClick() override;

  Ref<Graphic> uiTexture;
  std::vector<Picture> icons;  // By `AgeTipType`.

 protected:
  void WhenStarted() override;
};

// Keeps `dark` active while the registration or a notice is shown.
class ShowIfAddictionWindowShow : public Component {
 public:
  static void Describe(Type<ShowIfAddictionWindowShow>& type);
  void OnWindowChanged();

  Ref<Object> dark;

 protected:
  void WhenStarted() override;
};

// The parts of a remaining-time display. It does nothing with them.
class AntiTimeUI : public Component {
 public:
  static void Describe(Type<AntiTimeUI>& type);

  Ref<Label> contentText;
  Ref<Object> child;
};

}  // namespace game
