// The scientists' tab: a sliding strip of portraits over a description.
#pragma once

#include <vector>

#include "data/player/player_ids.h"
#include "shell/base/base_object.h"

namespace engine {
class Button;
class Graphic;
class Grid;
class ScrollView;
class TweenPosition;
}  // namespace engine

namespace game {

class SceneLabel;

class TrophyRoleItem : public BaseObject {
 public:
  static void Describe(Type<TrophyRoleItem>& type);

  void Init(game::ScientistId id);
  void UpdateProperty();
  bool IsFounded() const;
  game::ScientistId ScientistId() const { return _scientistId; }

  Ref<Graphic> iconText;
  Color NoFoundShader =
      Color::Black();  // Until found, the portrait is a silhouette in this colour.

 private:
  game::ScientistId _scientistId{};
};

class ScientistTab : public BaseObject {
 public:
  static void Describe(Type<ScientistTab>& type);

  void Show();
  void Close() { Owner().SetActive(false); }
  void PrePage() { Step(-1); }
  void NextPage() { Step(1); }
  void SelectItem(int index, bool useTween = true);

  Ref<Grid> iconGrid;  // Its cell width is the strip's step.
  Ref<Object> iconTemplate, iconParent, leftBtn, rightBtn;
  Ref<TweenPosition> moveTween;
  Ref<SceneLabel> scientistDescLabel;
  Ref<ScrollView> descScrollView;

 protected:
  void OnCreate() override;
  void OnActivateHandle() override;

 private:
  void Build();
  void Step(int direction);
  void UpdateItems();
  void UpdateDescription();

  int curIndex = 0;
  std::vector<Ref<TrophyRoleItem>> roleItems;
  bool isInit = false;
  Ref<Button> m_LeftUIButton, m_RightUIButton;
};

// Slides the tween's object sideways from where it stands.
void SlideStrip(TweenPosition& tween, float x);

}  // namespace game
