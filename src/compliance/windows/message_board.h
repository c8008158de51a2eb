// The kit's toast: it fades in, stays 2 s, fades out and is gone.
#pragma once

#include <string>

#include "compliance/ui/anti_base_object.h"
#include "engine/ui/label.h"

namespace game {

class AntiMessageBoard : public AntiBaseObject {
 public:
  enum class MessageBoardType { Normal, Error };

  static void Describe(Type<AntiMessageBoard>& type);
  // Shows nothing while the kit has no canvas.
  static void ShowMessage(const std::string& message,
                          MessageBoardType type = MessageBoardType::Normal);

  void Show(const std::string& message, MessageBoardType type);

  Ref<Label> contentText;
  Ref<Widget> bgImg;
  Color normalColor;
  Color errorColor{1, 0, 0};

 private:
  void OnFinish();
  void DelayClose();

  bool isShow = false;
};

}  // namespace game
