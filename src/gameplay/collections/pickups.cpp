/*
 * Hides pickups that the player already has and announces those picked up now. Each item checks
 * the saved data on creation; a pick posts an event with the id and the anchor's position, then
 * hides the item. The saved data is not written here, so an item stays away on the next visit only
 * if a listener has recorded it.
 */
#include "gameplay/collections/pickups.h"

#include "data/player/game_sub_data.h"
#include "engine/render/sprite.h"
#include "shell/event_center.h"
#include "shell/zub.h"
#include "sound/scene_sounds.h"

namespace game {

void PillItem::Describe(Type<PillItem>& type) {
  type.Extends<BaseObject>()
      .Field("pickAnchor", &PillItem::pickAnchor)
      .Field("pillId", &PillItem::pillId)
      .Method("PickPill", &PillItem::PickPill);
}

void PillItem::OnCreate() {
  BaseObject::OnCreate();
  if (GameSubData::Instance().gameData.IsPillGot(pillId)) Owner().SetActive(false);
}

void PillItem::PickPill() {
  // The position is read at the moment of the pick and sent by value, so the flight can start
  // there after the item is hidden.
  ZubEventCenter::PostEvent(EventName::GetPill,
                            PillGetEventData{pillId, pickAnchor->Position().xy()});
  Owner().SetActive(false);
}

void PhotoPieceItem::Describe(Type<PhotoPieceItem>& type) {
  type.Extends<BaseObject>()
      .Field("pickAnchor", &PhotoPieceItem::pickAnchor)
      .Field("propSound", &PhotoPieceItem::propSound)
      .Field("iconRender", &PhotoPieceItem::iconRender)
      .Field("pieceSprites", &PhotoPieceItem::pieceSprites)
      .Field("iconIndex", &PhotoPieceItem::iconIndex)
      .Field("iconScale", &PhotoPieceItem::iconScale)
      .Field("pieceId", &PhotoPieceItem::pieceId)
      .Method("Pick", &PhotoPieceItem::Pick)
      .Method("UpdatePicture", &PhotoPieceItem::UpdatePicture);
}

void PhotoPieceItem::OnCreate() {
  BaseObject::OnCreate();
  // Before the unlock the piece is removed without looking at its own state. UpdatePhotoState can
  // hide a piece but does not bring one back.
  Zub::IsCanShowPhotoPiece() ? UpdatePhotoState() : RemoveSelf();
}

void PhotoPieceItem::RemoveSelf() { Owner().SetActive(false); }

void PhotoPieceItem::UpdatePhotoState() {
  if (GameSubData::Instance().gameData.IsPhotoPieceGot(pieceId)) RemoveSelf();
}

Picture PhotoPieceItem::Icon() const {
  // The cast lets one comparison cover both ends: an index of -1 becomes a huge number and fails
  // like one past the end. An empty list fails for every index.
  if (static_cast<size_t>(iconIndex) < pieceSprites.size()) return pieceSprites[iconIndex];
  Log::Error("照片碎片 {} 缺少图片 {}", pieceId, iconIndex);
  return nullptr;
}

void PhotoPieceItem::Pick() {
  // A missing picture does not block the pick; the event then carries an empty one and the id
  // still goes out.
  ZubEventCenter::PostEvent(EventName::GetPhotoPiece,
                            PhotoPieceGetEventData{pieceId, Icon(), pickAnchor->Position().xy()});
  if (propSound) propSound->PlayUseSound();
  RemoveSelf();
}

void PhotoPieceItem::UpdatePicture() {
  iconRender->picture = Icon();
  // One factor for all three axes replaces the scale set before, so repeated calls do not add up.
  iconRender->Owner().SetLocalScale({iconScale, iconScale, iconScale});
}

}  // namespace game
