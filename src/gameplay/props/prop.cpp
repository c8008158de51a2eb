/*
 * Hides props and other room objects at creation according to the player's state, and carries out
 * the picking of a prop. Picking records the prop in UserData, hides the object, reports the
 * collection to Zub and finally runs collectHandles. Showing and hiding through HideableObject end
 * in Show, which informs the listeners.
 */
#include "gameplay/props/prop.h"

#include "data/player/user_data.h"
#include "engine/render/sprite.h"

namespace game {

void HideableObject::Describe(Type<HideableObject>& type) {
  type.Extends<BaseObject>()
      .Method("HideSelf", &HideableObject::HideSelf)
      .Method("ShowSelf", &HideableObject::ShowSelf);
}

void HideableObject::Show(bool show) {
  Owner().SetActive(show);
  // Raised after the change, so a listener that calls IsShow sees the new state. It is raised even
  // when the state was already the same.
  OnActiveChangeHandle();
}

void Prop::Describe(Type<Prop>& type) {
  type.Extends<HideableObject>()
      .Field("prop", &Prop::prop)
      .Field("spRender", &Prop::spRender)
      .Field("topLayer", &Prop::topLayer)
      .Field("clickArea", &Prop::clickArea)
      .Field("propAnchor", &Prop::propAnchor)
      .Field("propType", &Prop::propType)
      .Field("propId", &Prop::propId)
      .Field("gameId", &Prop::gameId)
      .Field("pickEnable", &Prop::pickEnable)
      .Field("collectHandles", &Prop::collectHandles)
      .Method("PickProp", &Prop::PickProp)
      .Method("AddProp", &Prop::AddProp)
      .Method("EnablePick", &Prop::EnablePick)
      .Method("DisablePick", &Prop::DisablePick);
}

void Prop::OnCreate() {
  if (UserData::HasProp(propId) || UserData::GameIsUnLock(gameId)) HideSelf();
  // Applied here because SetPickEnable touches the area only when the value changes.
  if (clickArea) clickArea->SetActive(pickEnable);
}

void Prop::PickProp() {
  if (UserData::HasProp(propId)) return;
  // Recorded first, so a repeated pick stops at the check above and the handlers run with the prop
  // already added.
  UserData::AddProp(propId);
  HideSelf();
  Zub::JustCollectProp(propId, propAnchor ? propAnchor->Position() : Owner().Position(), propType);
  collectHandles.Execute();
}

void Prop::SetPickEnable(bool enable) {
  // The exchange returns the old value: enabling twice activates the area once. The new value is
  // kept even without an area.
  if (std::exchange(pickEnable, enable) != enable && clickArea) clickArea->SetActive(enable);
}

void PropHideControl::Describe(Type<PropHideControl>& type) {
  type.Extends<HideableObject>()
      .Field("propIds", &PropHideControl::propIds)
      .Field("gameIds", &PropHideControl::gameIds);
}

void PropHideControl::OnCreate() {
  for (const PropId id : propIds) {
    if (UserData::HasProp(id)) HideSelf();
  }
  for (const GameId id : gameIds) {
    if (UserData::GameIsUnLock(id)) HideSelf();
  }
}

}  // namespace game
