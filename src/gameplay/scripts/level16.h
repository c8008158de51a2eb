// Papa's study before and after the ending, and the album that he hands over there.
#pragma once

#include "shell/base/base_object.h"

namespace game {

class PlayActionsTrigger;

class Level16 : public BaseObject {
 public:
  static void Describe(Type<Level16>& type);

  // Starts the hand-over, unless the album has been got.
  void CheckPlayGetBook();
  void UnlockBook();
  void GetBookByEvent();
  void UnlockGoodEnding();

  Ref<Object> beforeItem, afterItem;
  Ref<Object> bookAnchor;
  Ref<PlayActionsTrigger> getBookTrigger;

 protected:
  void OnStart() override;
};

}  // namespace game
