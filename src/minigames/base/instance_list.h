// A grid of copies of one template. Columns run right and rows run down from the grid's object;
// its rotation and scale play no part in the conversions.
#pragma once

#include <vector>

#include "shell/base/base_object.h"
#include "shell/util/zub_point2.h"

namespace game {

enum class ZubDirection;

class InstanceList : public BaseObject {
 public:
  static void Describe(Type<InstanceList>& type);

  // Destroys every child of the grid's object, then fills the cells row by row.
  void ReCreat();

  // `fixOutSide` and `fixIndex` clamp the cell into the grid.
  Vec3 GetLocalPosition(int x, int y, bool fixOutSide = true) const;
  Vec3 GetPosition(int x, int y, bool fixOutSide = true) const;
  void SetLocalPosition(int x, int y, Ref<Object> transform) const;
  // A cell covers one step to the right of and below its position.
  ZubPoint2 GetIndexByPosition(Vec3 worldPoint, bool fixIndex = true) const;
  bool CheckOutSide(int x, int y) const { return x < 0 || x >= hCount || y < 0 || y >= vCount; }
  // None outside the grid and before it is built.
  Ref<Object> GetInstance(int x, int y) const;
  virtual void SetInstance(Ref<Object> instance, int x, int y);

  // Neighbours are not clamped. No direction gives (0, 0), not the cell itself.
  static ZubPoint2 GetPointByDirection(ZubPoint2 current, ZubDirection dir);
  static ZubPoint2 GetLeft(int x, int y) { return Cell(x - 1, y); }
  static ZubPoint2 GetRight(int x, int y) { return Cell(x + 1, y); }
  static ZubPoint2 GetUp(int x, int y) { return Cell(x, y - 1); }
  static ZubPoint2 GetDown(int x, int y) { return Cell(x, y + 1); }
  ZubPoint2 GetLeftMost(int y) const { return Cell(0, y); }
  ZubPoint2 GetRightMost(int y) const { return Cell(hCount - 1, y); }
  ZubPoint2 GetUpMost(int x) const { return Cell(x, 0); }
  ZubPoint2 GetDownMost(int x) const { return Cell(x, vCount - 1); }

  // The same for a cell given as a point.
  Vec3 GetLocalPosition(ZubPoint2 at, bool fixOutSide = true) const {
    return GetLocalPosition(at.IntX(), at.IntY(), fixOutSide);
  }
  Vec3 GetPosition(ZubPoint2 at, bool fixOutSide = true) const {
    return GetPosition(at.IntX(), at.IntY(), fixOutSide);
  }
  void SetLocalPosition(ZubPoint2 at, Ref<Object> transform) const {
    SetLocalPosition(at.IntX(), at.IntY(), transform);
  }
  bool CheckOutSide(ZubPoint2 at) const { return CheckOutSide(at.IntX(), at.IntY()); }
  Ref<Object> GetInstance(ZubPoint2 at) const { return GetInstance(at.IntX(), at.IntY()); }
  void SetInstance(Ref<Object> instance, ZubPoint2 at) {
    SetInstance(instance, at.IntX(), at.IntY());
  }
  static ZubPoint2 GetLeft(ZubPoint2 at) { return GetLeft(at.IntX(), at.IntY()); }
  static ZubPoint2 GetRight(ZubPoint2 at) { return GetRight(at.IntX(), at.IntY()); }
  static ZubPoint2 GetUp(ZubPoint2 at) { return GetUp(at.IntX(), at.IntY()); }
  static ZubPoint2 GetDown(ZubPoint2 at) { return GetDown(at.IntX(), at.IntY()); }
  ZubPoint2 GetLeftMost(ZubPoint2 at) const { return GetLeftMost(at.IntY()); }
  ZubPoint2 GetRightMost(ZubPoint2 at) const { return GetRightMost(at.IntY()); }
  ZubPoint2 GetUpMost(ZubPoint2 at) const { return GetUpMost(at.IntX()); }
  ZubPoint2 GetDownMost(ZubPoint2 at) const { return GetDownMost(at.IntX()); }

  CallbackList<> On_CreateCompleteHandle;
  int hCount = 1;
  int vCount = 1;
  Vec2 size{1, 1};
  Vec2 space{0.1f, 0.1f};
  Ref<Object> cellTemplate;
  bool autoCreate = true;
  bool UpdateNow = false;  // Asks for a rebuild in the next frame.

 protected:
  // Copies the template onto the cell, names it "x_y", stores it and calls `IsCreated`.
  virtual void OnCreat(int x, int y);
  virtual void ReadyCreat() {}
  virtual void CreatComplete() {}
  virtual void IsCreated(Ref<Object> instance, int x, int y) {}

  void OnStart() override;
  void Update() override;

  // For subclasses that keep something for each cell, row by row.
  size_t CellCount() const { return Slot(Cell(0, vCount)); }
  size_t Slot(ZubPoint2 at) const { return static_cast<size_t>(at.IntY()) * hCount + at.IntX(); }
  static ZubPoint2 Cell(int x, int y) { return {static_cast<float>(x), static_cast<float>(y)}; }

 private:
  bool IsBuilt(int x, int y) const;

  std::vector<std::vector<Ref<Object>>> instances;  // By column, then row.
};

}  // namespace game
