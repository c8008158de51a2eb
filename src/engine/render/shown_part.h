// What of a large picture a window shows, so that only that part need go to the graphics card.
// Parts are of the picture, from 0 to 1 and y up, as a quad's are.
#pragma once

#include "engine/core/math.h"
#include "engine/render/draw_list.h"

namespace engine {

// What of the quad's picture lies in `window` once `toWindow` has placed the screen there, within
// the quad's clip. Empty when none of it does; all that the quad draws when it is turned.
Rect PartInWindow(const DrawList::Quad& quad, const Affine& toWindow, const Rect& window);

// The pixels of a picture of `columns` x `rows` that hold `part`, counted from the top left, and
// one more round them for filtering where the picture goes on.
struct PixelBox {
  int left = 0, top = 0, right = 0, bottom = 0;

  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
};
PixelBox PixelsHolding(const Rect& part, int columns, int rows);
// Those pixels as a part; `inner` leaves out the pixel for filtering, so that it is what can be
// drawn from them.
Rect PartOf(const PixelBox& box, int columns, int rows, bool inner);

// The share of the quad's unit square whose picture lies within `part`. Empty when none does.
Rect ShareWithin(const DrawList::Quad& quad, const Rect& part);

}  // namespace engine
