/*
 * Remembers the open popup and tells whether an object lies in it by climbing through the object's
 * parents.
 */
#include "shell/screens/covering_popup.h"

namespace game {

void CoveringPopUp::Closed(Ref<Object> body) {
  // A late close of an older popup leaves a newer one in place.
  if (current() == body) current() = nullptr;
}

bool CoveringPopUp::Reaches(const Object& object) {
  const Ref<Object> popup = current();
  if (!popup) return true;
  for (const Object* above = &object; above; above = above->Parent().get()) {
    if (above == popup.get()) return true;
  }
  return false;
}

}  // namespace game
