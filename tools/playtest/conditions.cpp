// `until` and `expect`, and the conditions that they test.
#include <algorithm>
#include <map>

#include "data/player/achievement_manager.h"
#include "data/player/game_sub_data.h"
#include "data/player/user_data.h"
#include "engine/animation/skeleton.h"
#include "engine/animation/tweens.h"
#include "engine/audio/audio.h"
#include "engine/core/strings.h"
#include "engine/io/files.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite.h"
#include "engine/scene/scenes.h"
#include "engine/ui/label.h"
#include "gameplay/actors/hero.h"
#include "gameplay/actors/refusal_sign.h"
#include "gameplay/level/level_control.h"
#include "input_ui/navigation.h"
#include "playtest/layout.h"
#include "playtest/targets.h"
#include "shell/app/zub_manager.h"
#include "shell/effects/camera_fade.h"
#include "shell/screens/zub_window.h"
#include "shell/zub.h"
#include "sound/audio_manager.h"

namespace play {
namespace {

using namespace game;

// The answer of a condition. `found` tells what is the case whether or not it holds, worded to
// follow "but" in DoCheck's message.
struct Finding {
  bool holds;
  std::string found;
};

Finding YesOrNo(bool holds) { return {holds, holds ? "it holds" : "it does not"}; }

GameData& Progress() { return GameSubData::Instance().gameData; }

// A scene without a fade counts as lit. With one, the screen must be neither dark nor still on its
// way, so a running fade does not pass.
bool IsLit() {
  const Ref<CameraFade> fade = Scenes::Find<CameraFade>();
  return !fade || (!fade->IsDark() && !fade->tweenAlpha->Enabled());
}

Finding Page(Player&, Words& words) {
  const ScreenName page = GUIControl::currentScene();
  return {page == TakeEnum<ScreenName>(words), "the page is " + EnumName(page)};
}

Finding OpenWindow(Player&, Words& words) {
  return {GUIControl::IsWindowShow(TakeEnum<ScreenName>(words)),
          "the current window is " + EnumName(GUIControl::currentWindow())};
}

Finding Level(Player&, Words& words) {
  const std::string level = ZubManager::Current() ? ZubManager::Current()->CurrentLevel() : "";
  // The name alone is not enough: while the manager is loading, the condition stays false even for
  // the right level. Without a manager the level is an empty name.
  return {level == words.Take() && !ZubManager::IsLoading(), "the level is '" + level + "'"};
}

Finding ShownPicture(Player&, Words& words) {
  std::string name;
  // With several targets the last one that has a picture decides, and on one object a Graphic
  // overrides a Sprite.
  for (const Ref<Object>& object : FindTargets(words.Take())) {
    if (const auto sprite = object->Get<Sprite>()) name = sprite->picture.Name();
    if (const auto graphic = object->Get<Graphic>()) name = graphic->picture.Name();
  }
  return {name == words.Take(), "the picture is '" + name + "'"};
}

Finding Playing(Player&, Words& words) {
  const std::vector<Ref<Object>> targets = FindTargets(words.Take());
  const std::string wanted = words.Take();
  // One target playing the animation is enough; targets without a skeleton are passed over.
  return YesOrNo(std::ranges::any_of(targets, [&](const Ref<Object>& object) {
    const Ref<Skeleton> skeleton = object->Get<Skeleton>();
    return skeleton && skeleton->IsPlaying(wanted);
  }));
}

Finding Text(Player&, Words& words) {
  std::vector<std::string> texts;
  for (const Ref<Object>& object : FindTargets(words.Take())) {
    for (const auto& label : object->GetAllInChildren<Label>()) texts.push_back(label->text);
    for (const auto& text : object->GetAllInChildren<WorldText>()) texts.push_back(text->text);
  }
  const std::string shown = Join(texts, " | ");
  // The wanted text may be any part of the joined one: labels "Play" and "Quit" read "Play |
  // Quit", so "Quit" holds. With no label at all it fails, even when nothing is asked for.
  return {!texts.empty() && shown.find(words.TakeRest()) != shown.npos, "it reads '" + shown + "'"};
}

Finding Sound(Player& player, Words& words) {
  const auto& posted = player.soundsSinceInput;
  return {posted.contains(words.Take()), "posted: " + Join({posted.begin(), posted.end()}, ", ")};
}

// As the sound layer has it, give or take a few frames of the stick.
Finding Volume(Player&, Words& words) {
  using Names = Sonaril::AudioManager::VolumeParam;
  const bool music = words.TakeIf("music");
  if (!music && !words.TakeIf("sound")) throw Failure("expected music or sound");
  // The fallback of -100 is far from any volume of 0 or more, so a parameter without a value does
  // not pass for silence.
  const float volume =
      Audio::Parameter(music ? Names::MusicVolume : Names::SoundVolume).value_or(-100);
  // The difference must stay below 3: for a wanted 50, 47.5 holds and 47 does not.
  return {std::abs(volume - words.TakeNumber()) < 3, fmt::format("it is {:.0f}", volume)};
}

Finding Focused(Player&, Words& words) {
  const Ref<ZubNavigationItem> item = ZubNavigationControl::CurrentHoverItem();
  bool inside = false;
  for (const auto& object : FindTargets(words.Take()))
    inside |= item && item->Owner().IsInside(*object);
  // The cursor may be on a target or on something inside it. With no item under the cursor the
  // answer is false.
  return {inside, "the cursor is on " + (item ? item->Owner().Path() : "nothing")};
}

Finding Tidy(Player&, Words&) {
  const std::vector<std::string> faults = UntidyLayout();
  return {faults.empty(), faults.empty() ? "it is" : Join(faults, "; ")};
}

Finding Stands(Player& player, Words& words) {
  const Ref<Hero> hero =
      LevelControl::instance() ? LevelControl::instance()->CurrentHero() : nullptr;
  // A missing hero is an answer and not a Failure, so `until` can wait for one to appear.
  if (!hero) return {false, "there is no hero"};
  const Vec2 feet = hero->Owner().Position().xy();
  bool inside = false;
  for (const auto& object : FindTargets(words.Take())) {
    // Only the position of the feet is tested, against the colliders on the targets themselves; a
    // target without one cannot hold.
    if (const Ref<Collider> collider = object->Get<Collider>()) inside |= collider->Contains(feet);
  }
  return {inside, fmt::format("Pim stands at {:.2f}, {:.2f}", feet.x, feet.y)};
}

// Pim's crossed bubble, or the one on or below the target, all but fully opaque: what a player sees
// of a refusal.
Finding Crossed(Player&, Words& words) {
  // A first word starting with @ names the target, and the first sign found there is used. If that
  // target has none, the hero's is not tried instead.
  Ref<RefusalSign> sign;
  if (!words.Empty() && words.Peek().starts_with('@')) {
    for (const auto& object : FindTargets(words.Take()))
      if (!sign) sign = object->GetInChildren<RefusalSign>();
  } else if (const Ref<Hero> hero =
                 LevelControl::instance() ? LevelControl::instance()->CurrentHero() : nullptr) {
    sign = hero->Owner().GetInChildren<RefusalSign>();
  }
  if (!sign) return {false, "there is no crossed bubble"};
  const float alpha = sign->skAnim->BoneAlpha("nope");
  return {alpha > 0.9f, fmt::format("its alpha is {:.2f}", alpha)};
}

// Holds when the game page is open, control is enabled and the screen is lit. The focus is named
// in the message but does not decide.
Finding Control(Player&, Words&) {
  const Ref<Component> focus = FocusManager::CurrentFocus().As<Component>();
  return {
      GUIControl::currentScene() == ScreenName::Game && Zub::ControlEnable() && IsLit(),
      fmt::format("the page is {} and the focus is with {}", EnumName(GUIControl::currentScene()),
                  focus ? focus->Owner().Path() : "nobody")};
}

// Maps the first word of a condition to its test, which takes the rest of its words itself.
const std::map<std::string, Finding (*)(Player&, Words&)> kConditions{
    {"page", Page},
    {"window", OpenWindow},
    {"level", Level},
    {"text", Text},
    {"crossed", Crossed},
    {"picture", ShownPicture},
    {"playing", Playing},
    {"sound", Sound},
    {"volume", Volume},
    {"focused", Focused},
    {"control", Control},
    {"tidy", Tidy},
    {"stands", Stands},
    {"lit", [](Player&, Words&) { return YesOrNo(IsLit()); }},
    {"shown", [](Player&, Words& w) { return YesOrNo(!FindTargets(w.Take()).empty()); }},
    {"flag",
     [](Player&, Words& w) { return YesOrNo(UserData::GameIsUnLock(TakeEnum<GameId>(w))); }},
    {"prop", [](Player&, Words& w) { return YesOrNo(UserData::HasProp(TakeEnum<PropId>(w))); }},
    {"cat", [](Player&, Words& w) { return YesOrNo(UserData::IsCatEntered(w.Take())); }},
    {"pill",
     [](Player&, Words& w) { return YesOrNo(Progress().IsPillGot(RoundToInt(w.TakeNumber()))); }},
    {"piece", [](Player&, Words& w) { return YesOrNo(Progress().IsPhotoPieceGot(w.Take())); }},
    {"photo", [](Player&, Words& w) { return YesOrNo(Progress().IsPhotoUnlock(w.Take())); }},
    {"scientist",
     [](Player&, Words& w) {
       return YesOrNo(Progress().IsScientistFounded(TakeEnum<ScientistId>(w)));
     }},
    {"achievement",
     [](Player&, Words& w) {
       return YesOrNo(AchievementManager::GetInstance().IsFinish(TakeEnum<AchievementId>(w)));
     }},
    {"request",
     [](Player& p, Words& w) {
       const bool any = p.service && !p.service->requestLines.empty();
       const std::string last = any ? p.service->requestLines.back() : "none";
       // Without a service or a request the last one reads "none", so `request none` holds until
       // the first is made.
       return Finding{last == w.TakeRest(), "the last request was " + last};
     }},
    {"file", [](Player& p,
                Words& w) { return YesOrNo(Files::Exists(p.options.dataDir + "/" + w.Take())); }},
};

// Takes the words by value, so a caller can test the same condition again and again while each
// test uses up its own copy.
Finding Test(Player& player, Words words) {
  const std::string name = words.Take();
  // Answered before the check below, which refuses the other conditions once the game has quit.
  // Files can still be tested then, as they do not need the running game.
  if (name == "quit") return YesOrNo(player.HasQuit());
  const auto condition = kConditions.find(name);
  if (condition == kConditions.end())
    throw Failure(fmt::format("there is no condition '{}'", name));
  if (player.HasQuit() && name != "file") throw Failure("the game has quit");
  return condition->second(player, words);
}

}  // namespace

// The words up to "then" are the condition and the rest is one step, which runs only if the
// condition holds at this moment; there is no waiting.
void DoIf(Player& player, Words& words) {
  std::string condition;
  while (!words.TakeIf("then")) condition += words.Take() + " ";
  const std::string step = words.TakeRest();
  if (Test(player, Words(condition)).holds) player.Do(step);
}

bool Holds(Player& player, const Words& condition) { return Test(player, condition).holds; }

// Returns false without taking any words when the word is not one of its own, so the caller can
// try something else.
bool DoCheck(Player& player, const std::string& word, Words& words) {
  if (word != "until" && word != "expect") return false;
  // The time and the "not" are taken off first, in this order, so that what is left is the bare
  // condition for the tests and the message. `expect` gets no time to wait.
  const float seconds = word == "until" ? words.TakeWithin(30) : 0;
  const bool wanted = !words.TakeIf("not");
  if (!player.WaitFor([&] { return Test(player, words).holds == wanted; }, seconds)) {
    // Tests once more, so that the message tells the state after the wait: for "not lit" on a lit
    // screen it reads "expected not lit, but it holds".
    throw Failure(fmt::format("expected {}{}, but {}", wanted ? "" : "not ",
                              Words(words).TakeRest(), Test(player, words).found));
  }
  // The tests used copies, so the condition is still in the caller's words and has to be taken out
  // here.
  words.TakeRest();
  return true;
}

}  // namespace play
