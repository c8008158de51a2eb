// Where a frame's picture differs from the last one's, found by comparing their draw lists. A
// picture kept from the last frame and painted again only there is the same as a whole painting.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/draw_list.h"

namespace engine {

class Damage {
 public:
  // At most this many areas; more are merged.
  static constexpr size_t kMostAreas = 16;

  // Compares the list with the one given last time. The list's textures are not touched again.
  void Track(const DrawList& list);
  // The next frame counts as changed all over, as when the kept picture is lost.
  void Forget() { known_ = false; }

  bool None() const { return areas_.empty(); }
  bool Whole() const { return whole_; }
  // Whole pixels of the screen, y up as in the list; the whole screen when `Whole`.
  const std::vector<Rect>& Areas() const { return areas_; }

 private:
  void Compare(const std::vector<DrawList::Quad>& now);
  void Add(const DrawList::Quad& quad, const std::vector<Rect>* ink);
  void Add(Rect area);
  void MergeClosest();

  std::vector<DrawList::Quad> last_;
  // Where each quad's picture has ink, of this list and the last, taken while they are alive.
  std::vector<std::shared_ptr<const std::vector<Rect>>> inkNow_, lastInk_;
  Vec2 screen_;
  Color background_;
  bool overlay_ = false;
  bool known_ = false;
  bool whole_ = false;
  std::vector<Rect> areas_;

  // Scratch, kept so that frames do not allocate.
  std::vector<std::pair<uint64_t, int>> before_, after_;
  std::vector<int> matchOf_, tails_, previous_;
  std::vector<bool> keptOld_, keptNew_;
};

}  // namespace engine
