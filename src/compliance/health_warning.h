// The health-advice splash that opens a China edition, and the publication record shown with it.
#pragma once

#include <string>

#include "engine/ui/label.h"
#include "game.h"

namespace game {

class CameraFade;

// Every other edition and language goes straight on to `nextLevel`.
class HealthWarning : public Component {
 public:
  static void Describe(Type<HealthWarning>& type);

  void StartDismiss();
  void Dismiss();
  void NextLevel();
  void DarkToLight();

  Ref<CameraFade> cameraFade;
  Ref<Object> child;
  std::string nextLevel = "Logo";

 protected:
  void WhenCreated() override;
  void WhenStarted() override;
};

struct ISBN {
  static void Describe(Type<ISBN>& type);
  std::string GetText() const;

  std::string titanic;  // The title.
  std::string isbn;
  std::string publisher;
  std::string copyrightOwner = "著作权人：三十一扇门制作组";
  std::string operating;
};

// Shows `androidGameText` on every platform; the other records are only kept.
class ISBNController : public Component {
 public:
  static void Describe(Type<ISBNController>& type);

  void Init();
  void SetText(const std::string& value);

  std::string showText;
  ISBN computerGame, androidGameText, ps4GameText, xboxGameText, switchGameText;
  Ref<Object> child;

 protected:
  void WhenCreated() override;

 private:
  Ref<Label> uiLabel;
};

// Only marks its object.
class HideOnGovernment : public Component {};

}  // namespace game
