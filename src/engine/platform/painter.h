// Paints draw lists on the window, scaled to fit and letterboxed.
#pragma once

namespace engine {

class Damage;
class DrawList;

class WindowPainter {
 public:
  virtual ~WindowPainter() = default;

  // Paints the list where `damage` says that it differs from the last one, over the picture kept
  // from then; all of it when that picture is lost.
  virtual void Paint(const DrawList& list, const Damage& damage) = 0;
  // Lets go of the large pictures that were not on the screen when it was last painted, such as
  // those of a scene under a dark fade while the next one loads. They are made again if needed.
  virtual void LetGoOfHidden() = 0;
  // Puts the picture on the screen when it is new, or when the window system lost it.
  virtual void Show() = 0;
};

}  // namespace engine
