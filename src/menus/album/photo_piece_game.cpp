/*
 * Builds the jigsaw of one photo, or shows the photo if saved progress has it unlocked. Show
 * clears the board and rebuilds it, filling pieces and drop areas side by side so that one index
 * serves both. When the pieces lie right, CheckUnlock sends a message up; the album window answers
 * by calling Unlock, and the end of the photo's tween clears the board and reports back. The pad
 * methods work on the piece under the navigation cursor.
 */
#include "menus/album/photo_piece_game.h"

#include <algorithm>

#include "data/player/game_data.h"
#include "data/tables/config_manager.h"
#include "engine/animation/tweens.h"
#include "engine/core/random.h"
#include "engine/ui/widget.h"
#include "input_ui/navigation.h"
#include "menus/album/piece_game_item.h"
#include "menus/journal/journal_window.h"
#include "shell/util/zub_tool.h"
#include "sound/audio_ctrl.h"

namespace game {

void PieceDropArea::Describe(Type<PieceDropArea>& type) {
  type.Extends<BaseObject>().Field("tolerance", &PieceDropArea::tolerance);
}

bool PieceDropArea::IsRight(const PieceGameItem& item) const {
  // Both positions are local and can be compared because the two parents lie in the same place.
  // Depth is ignored, and the limit itself counts: with a tolerance of 1, a piece off by (0.6,
  // 0.8) is right.
  return item.pieceId == pieceId &&
         Distance(item.Owner().LocalPosition().xy(), Owner().LocalPosition().xy()) <= tolerance;
}

void PhotoPieceGame::Describe(Type<PhotoPieceGame>& type) {
  type.Extends<BaseObject>()
      .Field("leftTop", &PhotoPieceGame::leftTop)
      .Field("rightBottom", &PhotoPieceGame::rightBottom)
      .Field("pieceParent", &PhotoPieceGame::pieceParent)
      .Field("photoImg", &PhotoPieceGame::photoImg)
      .Field("dropTemplate", &PhotoPieceGame::dropTemplate)
      .Field("dropParent", &PhotoPieceGame::dropParent)
      .Field("randomRadius", &PhotoPieceGame::randomRadius)
      .Field("photoTween", &PhotoPieceGame::photoTween)
      .Field("plasterItem", &PhotoPieceGame::plasterItem)
      .Field("logoImg", &PhotoPieceGame::logoImg)
      .Method("CheckUnlock", &PhotoPieceGame::CheckUnlock)
      .Method("TestUnlock", &PhotoPieceGame::TestUnlock);
}

void PhotoPieceGame::OnCreate() {
  BaseObject::OnCreate();
  photoTween->onFinished.Add({this, &PhotoPieceGame::TweenFinish});
}

void PhotoPieceGame::Show(const std::string& id, int index) {
  photoId = id;
  ShowAtPixelSize(*logoImg, ConfigManager::GetPhotoLogoIcon(photoId));
  ShowPlaster(index);
  UpdateState();
  Progress().SetPhotoPageAsReaded(photoId);
}

void PhotoPieceGame::ShowPlaster(int index) {
  const int count = plasterItem->ChildCount();
  // Pages outnumbering the decorations wrap round: with three children, index 4 shows child 1.
  // With no children the loop never runs, so there is no division by zero.
  for (int i = 0; i < count; ++i) plasterItem->Child(i)->SetActive(i == index % count);
}

bool PhotoPieceGame::IsUnlock() const { return Progress().IsPhotoUnlock(photoId); }

void PhotoPieceGame::UpdateState() {
  Clean();
  IsUnlock() ? ShowPhoto() : CreatePiece();
}

void PhotoPieceGame::Clean() {
  // This hides the parent of the decorations, whatever child ShowPlaster chose; ShowPhoto brings
  // it back for a whole photo.
  plasterItem->SetActive(false);
  photoImg->SetPicture(nullptr);
  CleanPiece();
}

void PhotoPieceGame::CleanPiece() {
  ZubTool::CleanChildren(pieceParent);
  ZubTool::CleanChildren(dropParent);
  _pieceGameItems.clear();
  _dropAreaItems.clear();
}

void PhotoPieceGame::ShowPhoto() {
  plasterItem->SetActive(true);
  // Stops the tween and sets it to its end, so an already unlocked photo appears at once. Unlock
  // replays the tween after this.
  photoTween->SetEnabled(false);
  photoTween->Sample(1);
  ShowAtPixelSize(*photoImg, ConfigManager::GetPhotoIcon(photoId));
}

void PhotoPieceGame::CreatePiece() {
  const std::string path = fmt::format("Template/Photo/{0}", photoId);
  const Ref<Object> stored = Scenes::Template(path);
  // Both lists stay empty here, which CheckUnlock takes as nothing to judge.
  if (!stored) return Log::Error("预制未找到：{}", path);
  const Ref<Object> pieces = ZubTool::Instance(stored, pieceParent);
  if (const Ref<Object> background = pieces->Find("PieceBackGround")) background->SetActive(false);

  const int count = ConfigManager::photoCfg().GetData(photoId).pieceCount;
  for (int i = 0; i < count; ++i) {
    const Ref<Object> piece = pieces->Find(std::to_string(i));
    // A missing number is skipped in both lists, so they stay in step. With pieces 0, 1 and 3,
    // entry 2 is piece 3, and its id still ends in 3.
    if (!piece) continue;
    PieceGameItem& item = *_pieceGameItems.emplace_back(piece->Get<PieceGameItem>());
    item.pieceId = fmt::format("{}_{}", photoId, i);
    item.game = this;
    item.pieceIndex = i;
    // The template has each piece at its home, so the area must copy that position before
    // PlacePiece moves the piece away.
    CreateDropArea(item);
    // A piece not yet found stays in the list but hidden, and CheckUnlock fails on it.
    piece->SetActive(Progress().IsPhotoPieceGot(item.pieceId));
    if (piece->ActiveSelf()) PlacePiece(item);
  }
}

void PhotoPieceGame::PlacePiece(PieceGameItem& item) {
  GameData::PieceData& record = Progress().GetPhotoPieceData(item.pieceId);
  // The first time a found piece is shown it gets a random spot, which is saved. Later visits read
  // the same record and put it where it was left.
  if (!std::exchange(record.hasPosSet, true)) {
    record.pos.SetToVector3(RandomPos());
    Progress().UpdatePhotoPieceData(item.pieceId);
  }
  item.Owner().SetLocalPosition(record.pos.ToVector3());
  item.UpdateSorting();
  if (!Progress().IsPhotoPieceReaded(item.pieceId)) item.PlayNewPieceEffect();
}

void PhotoPieceGame::CreateDropArea(const PieceGameItem& item) {
  const Ref<Object> area = ZubTool::Instance(dropTemplate, dropParent);
  area->SetName(item.pieceId);
  area->SetLocalPosition(item.Owner().LocalPosition());
  _dropAreaItems.emplace_back(area->Get<PieceDropArea>())->Init(item.pieceId);
}

Vec2 PhotoPieceGame::RandomPos() const {
  // Each axis is drawn by itself, so the spots fill a square on one side of the parent's origin:
  // with 50, from (0, 0) to (50, 50).
  return {Random::Shared().Range(0.f, randomRadius), Random::Shared().Range(0.f, randomRadius)};
}

void PhotoPieceGame::CheckUnlock() {
  // An empty list would pass the loop below without a single check, so it is refused here.
  if (isPlayingEffect || _pieceGameItems.empty()) return;
  for (size_t i = 0; i < _pieceGameItems.size(); ++i) {
    const PieceGameItem& item = *_pieceGameItems[i];
    if (!Progress().IsPhotoPieceGot(item.pieceId) || !_dropAreaItems[i]->IsRight(item)) return;
  }
  AudioCtrl::PlaySound("UI_Complete_Slice");
  Owner().SendUp("PieceGameUnlock");
  // IsUnlock() is read after the message up, because the window may have unlocked the photo in
  // answer to it, or refused in the middle of a page turn. The pieces are told which it was.
  Owner().SendDown("ItemCheckUnlock", {IsUnlock()});
}

void PhotoPieceGame::Unlock() {
  // Set before anything moves, so that CheckUnlock stays quiet and the window refuses page changes
  // until TweenFinish.
  isPlayingEffect = true;
  ShowPhoto();
  for (const Ref<PieceGameItem>& item : _pieceGameItems) item->Hide(true);
  ZubTool::ReplayUITween(photoTween, true);
  Progress().UnlockPhoto(photoId);
}

void PhotoPieceGame::TweenFinish() {
  CleanPiece();
  // Must be cleared before the message goes up: the window then checks for the ending, and gives
  // up while the jigsaw is busy.
  isPlayingEffect = false;
  Owner().SendUp("PhotoUnlockEffectFinish");
}

void PhotoPieceGame::TestUnlock() {
  for (size_t i = 0; i < _pieceGameItems.size(); ++i) {
    // Moving the pieces doesn't make them found, so CheckUnlock still refuses if one is missing.
    _pieceGameItems[i]->Owner().SetLocalPosition(_dropAreaItems[i]->Owner().LocalPosition());
  }
  CheckUnlock();
}

bool PhotoPieceGame::IsHoldingPiece() const {
  return std::any_of(_pieceGameItems.begin(), _pieceGameItems.end(),
                     [](const Ref<PieceGameItem>& item) { return item->IsHeld(); });
}

Ref<PieceGameItem> PhotoPieceGame::currentFocusItem() const {
  for (const Ref<PieceGameItem>& item : _pieceGameItems) {
    if (item->navItem->IsHover()) return item;
  }
  return nullptr;
}

// The first that is there: one not yet found is hidden, and the cursor could never leave it.
void PhotoPieceGame::HoverFirstItem() {
  for (const Ref<PieceGameItem>& item : _pieceGameItems) {
    if (item->Owner().ActiveSelf()) return ZubNavigationControl::SetHover(item->navItem);
  }
}

void PhotoPieceGame::AxisPress(bool left, bool right, bool up, bool down) {
  if (IsUnlock()) return;
  const Ref<PieceGameItem> item = currentFocusItem();
  if (!item) return HoverFirstItem();
  // A held piece keeps the cursor; the cursor moving on would leave currentFocusItem() pointing at
  // another piece. Move does the reverse and acts just on a held one.
  if (!item->IsHeld()) ZubNavigationControl::Move(left, right, up, down);
}

void PhotoPieceGame::Move(float hAxis, float vAxis) {
  if (IsUnlock()) return;
  const Ref<PieceGameItem> item = currentFocusItem();
  if (!item) return HoverFirstItem();
  if (item->IsHeld()) item->DragMove(hAxis, vAxis);
}

void PhotoPieceGame::ButtonDown(ButtonType type) {
  const Ref<PieceGameItem> item = currentFocusItem();
  if (type != ButtonType::confirm || IsUnlock() || !item) return;
  item->IsHeld() ? item->DragEnd() : item->StartDrag();
}

bool PhotoPieceGame::Back() {
  const Ref<PieceGameItem> item = currentFocusItem();
  // True lets the caller go on and close the window; a held piece uses up the key press instead.
  if (!item || !item->IsHeld()) return true;
  item->DragEnd();
  return false;
}

}  // namespace game
