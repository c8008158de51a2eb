#include "input_ui/tweens/types.h"

#include "input_ui/tweens/game_tweens.h"
#include "input_ui/tweens/play_ui_tweens.h"
#include "input_ui/tweens/sprite_timers.h"

namespace game {

void RegisterGameTweens(TypeRegistry& types) {
  types.Add<BezierTweenPosition>();
  types.Add<ZubTweenAlpha>();
  types.Add<ZubTweenColor>();
  types.Add<ZubTweenLineColor>();
  types.Add<TweenValue>();

  types.Add<PlayUITweens>();
  types.Add<PlayTweenOnActive>();
  types.Add<PlayTweenTrigger>();
  types.Add<CheckMaskTween>();

  types.Add<SpriteTimer>();
  types.Add<WidgetSpriteTimer>();
}

}  // namespace game
