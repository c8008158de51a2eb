// The bar that tells, while a pad is in use, which of its buttons does what just now.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "data/text/text_ids.h"
#include "input_ui/key_icon_data.h"
#include "shell/base/base_object.h"
#include "shell/base/focus_manager.h"

namespace engine {
class Graphic;
class Label;
class Table;
}  // namespace engine

namespace game {

class SceneLabel;
namespace Zubworks {
class BaseEffect;
}

class KeyTipUI : public BaseObject {
 public:
  static void Describe(Type<KeyTipUI>& type);

  // The sticks, as if they were controls with a name.
  static constexpr std::string_view Axis_Handle = "Axis", RightStick_Handle = "RS";

  // The picture for the active pad's family; null when there is none.
  static const KeyIconData* GetTipData(ButtonType buttonType);
  static const KeyIconData* GetTipData(std::string_view handle);
  static const KeyIconData* GetKeyIconData(KeyIconType iconType);
  static bool IsCanShowTip();

  // Builds the bar anew.
  void UpdateTips();
  void CleanTips();
  void ShowEffect();

  void CreateTips(const std::string& desc, ButtonType buttonType);
  void CreateTips(const std::string& desc, std::string_view handle);
  void CreateTips(const std::string& desc, const Picture& icon);
  void CreateTips(DialogId dialogId, ButtonType buttonType);
  void CreateTips(DialogId dialogId, std::string_view handle);
  // With the control that this text stands for in a minigame.
  void CreateTips(DialogId dialogId);

  Ref<Table> tipTable;
  Ref<Object> tipParent, tipItemTemplate;
  Ref<Object> child;  // Shown only while there are rows.
  bool m_UseShowEffect = true;
  Ref<Zubworks::BaseEffect> m_showEffect;

 protected:
  void OnStart() override;
  void OnActivateHandle() override;
  void OnDeactivateHandle() override;

 private:
  // These answer whether the context was theirs, rows or no rows.
  bool CreateTipsByWindow();
  bool CreateTipsByBag();
  bool CreateTipsByPopUpGame();
  bool CreateTipsByScene();
  void CreateTipsByLevel();
  void CreateOptionsTips();
  // Each text with the control that it usually stands for.
  void CreateRows(std::initializer_list<DialogId> texts);

  int index = 0;
  bool hasTip = false;
};

// One row: an icon, then its text.
class KeyTipItem : public BaseObject {
 public:
  static void Describe(Type<KeyTipItem>& type);

  void UpdateData(const std::string& desc, const Picture& icon);

  Ref<Graphic> iconRender;  // Both pivoted on their right.
  Ref<SceneLabel> tipLabel;
  Ref<Label> uilabel;
};

}  // namespace game
