// A flip-book: the pictures of one folder or sheet, shown one after another on the object's sprite.
#pragma once

#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "shell/base/base_object.h"

namespace game {

class MovieClip : public BaseObject {
 public:
  static void Describe(Type<MovieClip>& type);

  void CheckPlay();
  void Play();
  // Stays on the current frame for -1.
  void Pause(int frame);
  void NextFrame() { GotoFrame(isReverse ? index - 1 : index + 1); }
  void PreFrame() { GotoFrame(isReverse ? index + 1 : index - 1); }
  // Outside the range a loop wraps, and any other clip stops on the nearest end.
  void GotoFrame(int frame);
  void UpdateFrame();

  Color SpriteColor() const { return sprite->color; }
  void SetSpriteColor(Color color) { sprite->color = color; }
  int CurrentFrame() const { return index; }
  // The index of the last frame.
  int TotalFrame() const { return static_cast<int>(sprites.size()) - 1; }
  bool IsPlaying() const { return HasTimer("NextFrame"); }

  std::string folderName;  // Frames go in the order of their names, shorter ones first.
  bool isLoop = true;
  bool runAtStart = true;
  float delay = 0.024f;
  int startIndex = -1, endIndex = -1;  // -1 is the first, or the last.
  bool isReverse = false;

 protected:
  void OnCreate() override;
  void OnActivateHandle() override;
  void OnDeactivateHandle() override { Pause(-1); }

 private:
  std::vector<Picture> sprites;
  int index = 0;
  Ref<Sprite> sprite;
  int startFrame = 0, endFrame = 0;
};

}  // namespace game
