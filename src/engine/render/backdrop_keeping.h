// When a window keeps a picture of its backdrop alone, and how much of the window it holds. Where
// pixels are filled in software, copying a backdrop pixel for pixel costs less than filtering its
// large picture to the window's scale again in every frame that something moves over it.
#pragma once

#include <optional>
#include <vector>

#include "engine/render/draw_list.h"

namespace engine {

class BackdropKeeping {
 public:
  // Beyond what frames have changed, so that something moving about does not make it anew in
  // every frame.
  static constexpr float kSpare = 64;

  // For each frame painted: the opaque picture under all others, if any, and the areas of the
  // window, in whole pixels, that are about to be painted, or the whole window. Gives the area to
  // paint the backdrop into anew; what was kept before is then gone.
  std::optional<Rect> Next(const DrawList::Quad* cover, const std::vector<Rect>& areas,
                           const Rect& window);
  // What was kept cannot be used, as when the picture could not be made.
  void Drop() { kept_.reset(); }

  bool Kept() const { return kept_.has_value(); }
  const Rect& Area() const { return area_; }
  // Whether the kept picture shows `cover` all over `area` of the window.
  bool Shows(const DrawList::Quad& cover, const Rect& area) const;

 private:
  std::optional<DrawList::Quad> kept_, last_;
  Rect area_;
};

}  // namespace engine
