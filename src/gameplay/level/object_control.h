// The player's hand in a level while no window or puzzle has the focus: game buttons, the stick,
// the hint bubbles, and the way back to the title.
#pragma once

#include <utility>
#include <vector>

#include "input_ui/key_icon_data.h"
#include "shell/base/base_scene_object.h"
#include "shell/screens/screen_name.h"

namespace engine {
class Anchor;
class EventCamera;
}  // namespace engine

namespace game {

class HintAnimation;
class KeyPadUIIcon;
struct HintOpenParam;

class ObjectControl : public BaseSceneObject {
 public:
  static void Describe(Type<ObjectControl>& type);
  static inline PerRun<Ref<ObjectControl>> instance;

  // These work only on the in-level page.
  void DoGameButton(ButtonType type);
  // Closes the window when it is the current one, else opens it if it may.
  void CheckOpenWindow(ScreenName name);

  // Each object `by` has a bubble of its own, made on first use.
  void ShowHintDialog(Ref<Object> by, const HintOpenParam& param);
  void CloseHintDialog(Ref<Object> by);
  Ref<HintAnimation> GetOrCreateAnim(Ref<Object> by);
  Ref<HintAnimation> CreateHintAnim();
  void Clean();

  void LoginSuccess();
  void UpdateSceneItems();
  bool MouseEnable() const;
  void SetMouseEnable(bool enable);

  // Fades to dark, runs `finish`, leaves the level and fades back in.
  static void TweenBackMainScene(Callback<> finish = {});
  static void BackToMainScene();
  static void BindAnchorToCamera(Anchor& anchor);
  // Null without a controller or such a record.
  static const KeyIconData* GetKeyIconData(KeyIconType type);
  static Ref<KeyPadUIIcon> CreateKeyPadUIIcon(Ref<Object> parent);

  Ref<EventCamera> uiCamera;
  Ref<Object> hintTemplate, hintParent;
  LayerMask touchFixLayer;
  Ref<Object> mainBorder, gameBorder, tapArea;
  std::vector<KeyIconData> keyIconDatas;
  Ref<Object> keyPadUIIconTemplate;

 protected:
  void OnCreate() override { instance() = this; }
  void OnActivateHandle() override;
  void OnDeactivateHandle() override;
  void OnButtonHandle(ButtonType type) override;
  void OnMoveHandle(float h, float v) override;

 private:
  void OnSceneChangeHandle(ScreenName from, ScreenName to) { UpdateSceneItems(); }
  void OnWindowChangeHandle();
  void OnUnlockCatHandle(const std::string& level);
  void OnDiaryPageHandle();
  Ref<HintAnimation> CachedHint(const Ref<Object>& by) const;

  std::vector<std::pair<Ref<Object>, Ref<HintAnimation>>> hintCacheList;
};

}  // namespace game
