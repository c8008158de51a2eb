/*
 * Places a star on each spot of the map, lights the one for the current level, and shows or locks
 * the portraits. OnCreate builds the lists once from the children of the parent objects;
 * OnActivateHandle then brings them up to date from UserData. The order and the names of those
 * children are therefore data: order picks the star, name picks the level that unlocks a portrait.
 */
#include "menus/journal/map_window.h"

#include "data/player/user_data.h"
#include "engine/animation/tween.h"
#include "engine/core/strings.h"
#include "engine/ui/widget.h"
#include "shell/util/zub_tool.h"

namespace game {

void MapPointItem::Describe(Type<MapPointItem>& type) {
  type.Extends<BaseObject>()
      .Field("mapStar", &MapPointItem::mapStar)
      .Field("redName", &MapPointItem::redName)
      .Field("blackName", &MapPointItem::blackName)
      .Field("mapTween", &MapPointItem::mapTween);
}

void MapPointItem::Show(bool show) {
  mapStar->SetPictureNamed(show ? redName : blackName);
  mapTween->SetEnabled(show);
  // The tween is switched off first, then colour and alpha are put back, so an unlit star does not
  // keep a half-faded look.
  mapStar->color = Color::White();
  mapStar->alpha = 1;
}

void MapNPCItem::Describe(Type<MapNPCItem>& type) {
  type.Extends<BaseObject>()
      .Field("npcIcon", &MapNPCItem::npcIcon)
      .Field("lockIcon", &MapNPCItem::lockIcon);
}

void MapNPCItem::OnCreate() {
  BaseObject::OnCreate();
  lockIcon->SetLocalScale({0.7f, 0.7f, 0.7f});
}

void MapNPCItem::ChangeLockState(bool isLock) {
  npcIcon->SetActive(!isLock);
  lockIcon->SetActive(isLock);
}

void MapWindow::Describe(Type<MapWindow>& type) {
  type.Extends<JournalWindow>()
      .Field("map1PointTemplate", &MapWindow::map1PointTemplate)
      .Field("point1Parent", &MapWindow::point1Parent)
      .Field("npc1Parent", &MapWindow::npc1Parent)
      .Field("previewPointParent", &MapWindow::previewPointParent)
      .Method("TestCreateMap1Points", &MapWindow::TestCreateMap1Points)
      .Method("TestCleanMapPoints", &MapWindow::TestCleanMapPoints)
      .Method("TestShowAllMap", &MapWindow::TestShowAllMap);
}

void MapWindow::OnCreate() {
  JournalWindow::OnCreate();
  for (const Ref<Object>& place : point1Parent->Children()) {
    // Pushed in child order, so that index level - 1 finds the right star.
    mapPointItems.push_back(MakePoint(*place, place));
  }
  for (const Ref<Object>& portrait : npc1Parent->Children()) {
    mapNPCItems.push_back(portrait->Get<MapNPCItem>());
  }
}

Ref<MapPointItem> MapWindow::MakePoint(const Object& place, Ref<Object> parent) const {
  const Ref<Object> marker = ZubTool::Instance(map1PointTemplate, parent);
  // A marker hung under its own place sits at that place's origin. Under another parent, as in the
  // preview, the place's position has to be converted.
  marker->SetLocalPosition(parent == &place ? Vec3() : parent->ToLocal(place.Position()));
  marker->SetName(place.Name());
  marker->Get<MapPointItem>()->Show(false);
  return marker->Get<MapPointItem>();
}

void MapWindow::OnActivateHandle() {
  JournalWindow::OnActivateHandle();
  if (oldPointItem) oldPointItem->Show(false);
  // The part before the dash counts: "3-2" gives 3 and so index 2. Text that is not a number gives
  // 0, and no star is lit.
  const int level = ParseInt(Split(UserData::CurrentLevel(), '-').front()).value_or(0);
  oldPointItem = level > 0 ? ZubTool::GetValueFromArray(mapPointItems, level - 1) : nullptr;
  if (oldPointItem) oldPointItem->Show(true);
  for (const Ref<MapNPCItem>& portrait : mapNPCItems) {
    portrait->ChangeLockState(!UserData::IsLevelEntered(portrait->Owner().Name()));
  }
}

void MapWindow::TestCreateMap1Points() {
  // Cleared first, so repeated calls do not pile up markers. Preview markers are not added to
  // mapPointItems and never light up.
  TestCleanMapPoints();
  for (const Ref<Object>& place : point1Parent->Children()) MakePoint(*place, previewPointParent);
}

void MapWindow::TestCleanMapPoints() { ZubTool::CleanChildren(previewPointParent); }

void MapWindow::TestShowAllMap() {
  // Changes the display only; the next activation sets the locks from UserData again.
  for (const Ref<MapNPCItem>& portrait : mapNPCItems) portrait->ChangeLockState(false);
}

}  // namespace game
