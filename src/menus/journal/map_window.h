// The map of the house: a star for each room, lit where the hero is, and portraits that unlock as
// their rooms are entered.
#pragma once

#include <string>
#include <vector>

#include "menus/journal/journal_window.h"

namespace engine {
class Tween;
}

namespace game {

class MapPointItem : public BaseObject {
 public:
  static void Describe(Type<MapPointItem>& type);

  void Show(bool show);

  Ref<Graphic> mapStar;
  std::string redName, blackName;  // The lit and the unlit star, on the star's sheet.
  Ref<Tween> mapTween;
};

// Its object is named after the level that unlocks it.
class MapNPCItem : public BaseObject {
 public:
  static void Describe(Type<MapNPCItem>& type);

  void ChangeLockState(bool isLock);

  Ref<Object> npcIcon, lockIcon;

 protected:
  void OnCreate() override;
};

class MapWindow : public JournalWindow {
 public:
  static void Describe(Type<MapWindow>& type);

  // For laying the map out.
  void TestCreateMap1Points();
  void TestCleanMapPoints();
  void TestShowAllMap();

  Ref<Object> map1PointTemplate;
  Ref<Object> point1Parent;  // Child i marks level i + 1.
  Ref<Object> npc1Parent, previewPointParent;

 protected:
  void OnCreate() override;
  void OnActivateHandle() override;

 private:
  Ref<MapPointItem> MakePoint(const Object& place, Ref<Object> parent) const;

  std::vector<Ref<MapPointItem>> mapPointItems;
  std::vector<Ref<MapNPCItem>> mapNPCItems;
  Ref<MapPointItem> oldPointItem;
};

}  // namespace game
