// The cats' tab: a photo for each hiding place, found ones first, in pages of columns of three.
#pragma once

#include <string>
#include <vector>

#include "shell/screens/zub_window.h"

namespace engine {
class Button;
class Graphic;
class Grid;
class TweenPosition;
}  // namespace engine

namespace game {

class ZubUINavigationItemExt;

class CatPhotoWindow : public ZubWindow {
 public:
  static void Describe(Type<CatPhotoWindow>& type);
  static void Show(const std::string& level);

  Ref<Graphic> photoText;

 protected:
  void OnShowIng(const Values& args) override;
};

class CatPhotoItem : public BaseObject {
 public:
  static void Describe(Type<CatPhotoItem>& type);

  void UpdateProperty(const std::string& catLevel, bool found);
  void ClickPhoto();
  void Hover();
  bool IsHover() const;
  void SetStartSelected(bool active);

  const std::string& CurrentLevel() const { return level; }
  bool IsUnlock() const { return isUnlock; }
  int GridColunm() const { return m_GridColunm; }
  void SetGridColunm(int column) { m_GridColunm = column; }

  Ref<Graphic> photoText;
  Ref<Object> bg;  // Stands in while the cat is not found.
  Ref<ZubUINavigationItemExt> m_ZubNavItem;

 private:
  bool isUnlock = false;
  std::string level;
  int m_GridColunm = 0;
};

// The columns at which a press to the left or the right leaves a page.
struct CatPhotoListHelper {
  int LeftIndex() const { return m_leftIndex; }
  int RightIndex() const { return m_rightIndex; }

  int m_leftIndex = 0, m_rightIndex = 0;
};

class CatTab : public BaseObject {
 public:
  static void Describe(Type<CatTab>& type);

  void Show();
  void Close() { Owner().SetActive(false); }
  void UpdateCatData();

  void PrePage() { Move(-1); }
  void NextPage() { Move(1); }
  void Move(int delta) { MoveTo(curPage + delta); }
  void MoveTo(int page);
  // Before the hover moves: turns the page when the hover is at its edge.
  void CheckChangePage(bool left);
  void HandledConfirm();

  bool IsFirtsPage() const { return curPage == 0; }
  bool IsLastPage() const { return curPage + 1 == totalPage; }
  bool IsLeftColunmIndex(int column) const { return column == PageEdges().LeftIndex(); }
  bool IsRightColunmIndex(int column) const { return column == PageEdges().RightIndex(); }

  Ref<Grid> photoGrid;  // Sorts by name.
  Ref<Object> photoItemTemplate, photoParent;
  int sizeCount = 6;  // Cells to a page.
  Ref<TweenPosition> tweenPos;
  Ref<Button> leftBtn, rightBtn;

 protected:
  void OnCreate() override;
  void OnActivateHandle() override;

 private:
  void Build();
  CatPhotoListHelper PageEdges() const { return {curPage, curPage + 2}; }
  Ref<CatPhotoItem> HoveredItem() const;

  bool isInit = false;
  int totalPage = 5;
  float pageWidth = 0, maxWidth = 0;
  int curPage = 0;
  std::vector<Ref<CatPhotoItem>> photoItems;  // In the order of the cat levels.
};

}  // namespace game
