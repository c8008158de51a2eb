// The bag bar: a strip of the props held, which takes the focus while it is open.
#pragma once

#include <vector>

#include "shell/base/base_scene_object.h"
#include "shell/zub.h"

namespace engine {
class Graphic;
class Grid;
class Tween;
class TweenPlayer;
class TweenPosition;
}  // namespace engine

namespace game {

class BagPropItem;
class CollectPropEffect;
class SceneLabel;
class ZubNavigationItem;

class BagControl : public BaseSceneObject {
 public:
  static void Describe(Type<BagControl>& type);
  static Ref<BagControl> Instance() { return instance(); }

  bool IsBagShow() const { return isBagShow; }
  void OnClickBagBtn();
  // Closes the bar unless a prop is being dragged out of it.
  void CheckClose();
  void SetBagClose() { Zub::ShowBag(false); }
  // The bar's tween must call this when it ends.
  void BagTweenComplete();
  void ClosePropName();

  Ref<Object> propTemplate, propContainer;
  Ref<Grid> propGrid;
  Ref<TweenPosition> bagTwenPos;
  Ref<TweenPlayer> bagTween;
  Ref<Object> dragParent;
  Ref<Graphic> bgText, bagBtn;
  Ref<Object> darkObj;  // Kept inactive.
  float widthExtra = 40;
  float maxWidth = 1700;             // A fuller bar shrinks to this.
  float moveSpeed = 4;               // Of a prop steered by the stick, in pixels an update.
  Ref<Object> leftTop, rightBottom;  // How far it can be steered.
  Ref<Object> propEffectTemplate, propEffectParent, effectFlyToAnchor;
  Ref<Tween> shakeTween;
  Ref<SceneLabel> propNameLabel;
  Ref<TweenPlayer> propNameTween;

 protected:
  void OnCreate() override;
  void OnActivateHandle() override;
  void OnDeactivateHandle() override;
  void OnButtonHandle(ButtonType type) override;
  void OnMoveHandle(float h, float v) override;
  void OnAxisPressHandle(bool left, bool right, bool up, bool down) override;

 private:
  void OnBagShowHandle(bool show);
  void OnUnlockGameHandle(GameId) { SetBagClose(); }
  void OnPropChanged(PropId propId, int oldCount, int newCount);
  void OnCollectPropHandle(PropId propId, Vec3 fromPos, PropType propType);

  void ShowBag(bool show);
  void Showing();
  void Closing();
  void UpdateProps();
  void RefreshIfOpen();
  Ref<BagPropItem> GetOrCreatePropItem(size_t index);
  Ref<CollectPropEffect> GetPropEffect();
  void CollectEffectFinish();

  void HoverOldItem();
  void HoverItem(Ref<BagPropItem> item);
  void ShowPropName(Ref<BagPropItem> item);
  void SelectedPropHandle(Ref<BagPropItem> item);
  void ClickPropHandle(Ref<BagPropItem> item) { ShowPropName(item); }
  void PropDragStartHandle(Ref<BagPropItem> item);
  void PropDragEndHandle(Ref<BagPropItem> item);
  void StartDrag(Ref<BagPropItem> item);
  void StopDrag();

  static inline PerRun<Ref<BagControl>> instance;

  std::vector<Ref<BagPropItem>> cacheItems;    // Every cell ever made.
  std::vector<Ref<BagPropItem>> currentItems;  // Those that show a prop.
  std::vector<Ref<CollectPropEffect>> cacheEffects;
  Ref<BagPropItem> oldSelectItem;
  Ref<BagPropItem> dragBagItem;         // Only of a drag by pad or keys.
  Ref<ZubNavigationItem> m_curNavItem;  // What was hovered before the bar opened.
  bool isBagShow = false;
  bool isPropNameShow = false;
  bool isBagTweenPlaying = false;
};

}  // namespace game
