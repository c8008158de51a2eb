// The lock of Papa's cabinet: a grid of pictures, of which exactly the right ones must be marked.
#pragma once

#include <array>
#include <vector>

#include "engine/render/picture.h"
#include "input_ui/widgets/hover_item.h"
#include "minigames/base/base_mini_game.h"

namespace engine {
class Sprite;
}

namespace game {

class Item_Level31 : public HoverItem {
 public:
  static void Describe(Type<Item_Level31>& type);

  void OnClick() override { OnClickHandle(); }
  void OnClickHandle();
  // The hover look comes back only with the next change of hover.
  void ChangeSelected(bool selected);
  void SetNormalState();
  void SetRedState();
  void ChangeHover(bool isOver) override;
  void SendEvent() { Owner().SendUp("CheckIsAnswer"); }
  bool IsRight() const { return isSelected == isAnswer; }

  Ref<Sprite> normalPicture, normalHoverSprite, redSprite, redHoverSprite;
  Ref<Object> normal, redNormal, redHover;  // With `hover`, the objects of the four looks.
  bool isAnswer = false;
  bool isSelected = false;
};

class PictureGame_Level31 : public BaseMiniGame {
 public:
  static void Describe(Type<PictureGame_Level31>& type);

  // Pictures are numbered from 1.
  static constexpr std::array answers2{2, 6, 7, 10, 11, 13, 15, 16, 17, 19, 20, 21, 24};

  void UpdateIcons();
  void ChangeSp(Item_Level31& item, int index);
  void CheckIsAnswer();

  std::vector<Ref<Item_Level31>> items;
  std::vector<Picture> normalSprite, normalHoverSprite, redSprite;  // One for each item.

 protected:
  void OnCreate() override;
  void OnReplayHandle() override;
  void OnConfirmHandle() override;
};

}  // namespace game
