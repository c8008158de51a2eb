// The list of achievements, as a tab of the trophy page and as a screen of its own.
#pragma once

#include <string>
#include <vector>

#include "data/tables/game_tables.h"
#include "shell/screens/zub_screen.h"

namespace engine {
class Graphic;
class Grid;
class ScrollView;
}  // namespace engine

namespace game {

class SceneLabel;

// An achievement's text; that for finding all scientists is followed by the count so far.
std::string AchievementDescription(const AchievementVO& row);

class AchievementItem : public BaseObject {
 public:
  static void Describe(Type<AchievementItem>& type);

  void UpdateProperty();

  Ref<Object> finishItem;
  Ref<SceneLabel> titleLabel, descLabel;
  Ref<Graphic> iconText;
  AchievementVO achieveVO;
};

class AchievementTab : public BaseObject {
 public:
  static void Describe(Type<AchievementTab>& type);

  void Show();
  void Close() { Owner().SetActive(false); }
  void UpdateItems();

  Ref<Grid> grid;
  Ref<Object> achieveItemTemplate;
  Ref<ScrollView> scrollView;

 protected:
  void OnActivateHandle() override;

 private:
  std::vector<Ref<AchievementItem>> achItems;
};

class AchievementUI : public ZubScreen {
 public:
  static void Describe(Type<AchievementUI>& type);

  Ref<Grid> grid;
  Ref<Object> achieveItemTemplate;

 protected:
  void OnShowIng(const Values& args) override;

 private:
  std::vector<Ref<AchievementItem>> achItems;
};

}  // namespace game
