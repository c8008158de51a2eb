// Two views of the held props that any interface can host: a list and a grid. They follow the
// player's prop counts while they are active.
#pragma once

#include <vector>

#include "gameplay/prop_views/prop_cells.h"

namespace game {

class PropView : public BaseObject {
 public:
  static void Describe(Type<PropView>& type);

  void UpdatePropList();

  Ref<Object> itemTemplate;
  Ref<Grid> table;
  Ref<Object> parent;  // By default its own object.

 protected:
  void OnActivateHandle() override;

  // Links cell `index` of those now shown and makes it show its prop.
  virtual void FillCell(int index) = 0;
  int CellCount() const { return static_cast<int>(propList.size()); }
  // The index wraps round at both ends.
  Ref<Object> CellObject(int index) const;

  std::vector<Ref<PropCell>> instanceList;  // The pool; spare cells are hidden.

 private:
  std::vector<PropId> propList;
  bool inited = false;
};

class PropUI : public PropView {
 public:
  static void Describe(Type<PropUI>& type);

  Ref<ScrollView> centerOnChild;

 private:
  void FillCell(int index) override;
};

// Five cells to a row.
class PropUINew : public PropView {
  void FillCell(int index) override;
};

}  // namespace game
