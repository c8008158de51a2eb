// The dimming that lies just under the current window while that window is modal.
#pragma once

#include "shell/base/base_object.h"

namespace engine {
class Panel;
class Widget;
}  // namespace engine

namespace game {

class ZubWindow;

class DarkModal : public BaseObject {
 public:
  static void Describe(Type<DarkModal>& type);

  void Show(Ref<ZubWindow> parent);
  void Close();
  void UpdateSize(float width, float height);
  void OnClickDark();

  Ref<Panel> panel;
  Ref<Widget> darkSp;  // Its box collider follows its size.

 protected:
  void OnActivateHandle() override;

 private:
  Ref<ZubWindow> parentWindow;
};

}  // namespace game
