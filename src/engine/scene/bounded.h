// A component that takes up room, such as a picture or a widget. A box collider with no size of
// its own fits itself to the first one on its object that is not empty.
#pragma once

#include "engine/core/math.h"

namespace engine {

class Bounded {
 public:
  virtual ~Bounded() = default;

  // In the object's own space.
  virtual Rect LocalBounds() const = 0;
};

}  // namespace engine
