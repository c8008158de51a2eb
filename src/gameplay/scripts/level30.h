// The belfry's three ringers, who take turns for ever.
#pragma once

#include <string>
#include <vector>

#include "shell/base/base_object.h"

namespace engine {
class Skeleton;
}

namespace game {

class SKAnimTrigger;

// Each play passes the next method as its completion callback, so 1 leads to 2, 2 to 3 and 3 back
// to 1, whichever is called first.
class PlayAnim_Level30 : public BaseObject {
 public:
  static void Describe(Type<PlayAnim_Level30>& type);

  void PlayAnim1() { Play(0, normal1, {this, &PlayAnim_Level30::PlayAnim2}); }
  void PlayAnim2() { Play(1, normal1, {this, &PlayAnim_Level30::PlayAnim3}); }
  void PlayAnim3() { Play(2, normal2, {this, &PlayAnim_Level30::PlayAnim1}); }

  // Needs at least three entries, since `at` throws on a missing index.
  std::vector<Ref<SKAnimTrigger>> skAnimTriggrs;
  Ref<Skeleton> skAnim;
  std::string normal1, normal2;

 private:
  void Play(size_t trigger, const std::string& animation, Callback<> next);
};

}  // namespace game
