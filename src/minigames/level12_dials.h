// Dials that turn one face for each click, and the plain lock made of them (rooms 11 and 12).
#pragma once

#include <vector>

#include "engine/render/picture.h"
#include "input_ui/widgets/hover_item.h"
#include "minigames/base/base_mini_game.h"

namespace engine {
class Sprite;
}

namespace game {

class Prop;

// Index 0 shows the last face and index k face k - 1, so digits are listed 1 to 9, then 0.
class NumberItem_Level12 : public HoverItem {
 public:
  static void Describe(Type<NumberItem_Level12>& type);

  int Index() const { return index; }
  // Past the last face it is 0 again.
  void ChangeIndex(int newIndex);
  void UpdateByIndex();
  void HideSelf() { Owner().SetActive(false); }
  void SendEvent() { Owner().SendUp("LatticeItemChanged"); }
  void OnClick() override;
  void OnClickHandle() { OnClick(); }

  std::vector<Picture> textures;
  Ref<Object> number;  // Only annotates scene data.
  Ref<Sprite> sprite;

 private:
  int index = 0;
};

// What all locks of dials share.
class DialGame : public BaseMiniGame {
 public:
  static void Describe(Type<DialGame>& type);

  void LatticeItemChanged() { OnLatticeItemChanged(); }

  std::vector<Ref<NumberItem_Level12>> items;
  std::vector<int> indexs;  // The answer.

 protected:
  // Whether each dial's index is its answer plus `offset`.
  bool Shows(const std::vector<int>& answers, int offset = 0) const;

  virtual void OnLatticeItemChanged();
  // Turns the hovered dial.
  void OnConfirmHandle() override;
  void OnReplayHandle() override;
};

// Its dials vanish when it is solved. With `strongShow` it stays open for `prop` to be taken.
class NumberGame_Level12 : public DialGame {
 public:
  static void Describe(Type<NumberGame_Level12>& type);

  void HideItem();
  void ShowProp() { prop->SetActive(true); }

  Ref<Object> prop;

 protected:
  void OnCreate() override;
  void OnShowingHandle() override;
  void OnShowedHandle() override { OnShowingHandle(); }
  void OnUnlockHandle() override;
  void OnConfirmHandle() override;

 private:
  Ref<Prop> m_propkey;
};

class WordItem_Level11 : public NumberItem_Level12 {};
class WorldGame_Level11 : public NumberGame_Level12 {};

}  // namespace game
