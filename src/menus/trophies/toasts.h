// The toasts that announce a cat, a scientist or an achievement: one at a time, three seconds each.
#pragma once

#include <string>
#include <vector>

#include "data/player/player_ids.h"
#include "shell/screens/zub_screen.h"

namespace engine {
class Graphic;
}

namespace game {

class SceneLabel;

// Its `target` must be a child, so that it goes on listening while hidden.
class ToastBoard : public ZubScreen {
 protected:
  // `fill` puts the entry's content on the board when its turn has come.
  void Enqueue(Callback<> fill);

  void OnCreate() override;
  void OnShowed() override;
  void OnClosed() override;

 private:
  void CheckNext();

  std::vector<Callback<>> threadList;
};

class CatUnlockBoard : public ToastBoard {
 public:
  static void Describe(Type<CatUnlockBoard>& type);

  Ref<Graphic> iconText;

 protected:
  void OnActivateHandle() override;
  void OnDeactivateHandle() override;

 private:
  void OnCatFound(const std::string& level);
};

class AchieveBoard : public ToastBoard {
 public:
  struct ThreadContent {
    std::string icon, title, content;
  };

  static void Describe(Type<AchieveBoard>& type);

  void AddThread(const std::string& title, const std::string& content, const std::string& icon);

  Ref<SceneLabel> titleLabel, descLabel;
  Ref<Graphic> iconTex;

 protected:
  void OnActivateHandle() override;
  void OnDeactivateHandle() override;

 private:
  void OnAchievementComplete(AchievementId id);
  void OnScientistFound();
};

}  // namespace game
