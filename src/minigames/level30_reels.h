// The belfry's lock: upright reels of five pictures, each rolled to its answer.
#pragma once

#include <vector>

#include "engine/render/picture.h"
#include "input_ui/widgets/hover_item.h"
#include "minigames/base/base_mini_game.h"
#include "sound/audio_references.h"

namespace engine {
class Sprite;
}

namespace game {

class PlayUITweens;

// One reel. Its strip only ever slides by one cell; when it must jump back to do so, the cells
// change pictures to hide the jump. Heights are measured in the reel's own space, since the popup
// may be growing.
class WordItem_Level30 : public HoverItem {
 public:
  static void Describe(Type<WordItem_Level30>& type);
  // Wraps: above `max` is `min`, and below `min` is `max`.
  static int Clamp(int value, int min, int max);

  void OnClick() override { OnClickHandle(); }
  // Each step of a drag rolls it once, up or down; a roll under way ignores the rest.
  void OnDrag(Vec2 delta) override;
  void OnClickHandle() { WordItemMove(-1); }

  // -1 rolls down, to the next position; +1 rolls up. Ignored during a roll.
  void WordItemMove(int dir);
  void ChangePicture(int dir);
  void UpdatePicture();
  void MoveFinished() { hasFinished = true; }
  void Count(int dir);
  void SendEvent() { Owner().SendUp("WordState"); }

  std::vector<Ref<PlayUITweens>> playUITweens;  // The strips, each beside a position tween.
  std::vector<Ref<Sprite>> words;
  std::vector<Picture> pictures;
  Ref<Object> pointUp, pointDown;  // Cells show between these.
  std::vector<Sonaril::AudioEvent> rotateAudioEvents;
  int index = 0;

 protected:
  void OnStart() override;
  void Update() override;

 private:
  float HeightOf(const Object& object) const;

  bool hasClick = false;
  bool hasFinished = true;
};

class WordGame_Level30 : public BaseMiniGame {
 public:
  static void Describe(Type<WordGame_Level30>& type);

  void WordState();

  std::vector<Ref<WordItem_Level30>> wordItems;
  std::vector<int> answer;

 protected:
  void OnConfirmHandle() override;
};

}  // namespace game
