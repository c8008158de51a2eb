// Reads or replaces one coordinate of an object's transform, leaving the others as they are.
#pragma once

#include "game.h"

namespace game {

class ExtraTransform {
 public:
  static float GetX(const Object& t) { return t.Position().x; }
  static float GetY(const Object& t) { return t.Position().y; }
  static float GetZ(const Object& t) { return t.Position().z; }
  static void SetX(Object& t, float v) { t.SetPosition(With(t.Position(), &Vec3::x, v)); }
  static void SetY(Object& t, float v) { t.SetPosition(With(t.Position(), &Vec3::y, v)); }
  static void SetZ(Object& t, float v) { t.SetPosition(With(t.Position(), &Vec3::z, v)); }

  static float GetLocalX(const Object& t) { return t.LocalPosition().x; }
  static float GetLocalY(const Object& t) { return t.LocalPosition().y; }
  static float GetLocalZ(const Object& t) { return t.LocalPosition().z; }
  static void SetLocalX(Object& t, float v) { SetLocal(t, &Vec3::x, v); }
  static void SetLocalY(Object& t, float v) { SetLocal(t, &Vec3::y, v); }
  static void SetLocalZ(Object& t, float v) { SetLocal(t, &Vec3::z, v); }

  static void SetLocalAngleX(Object& t, float degrees) { SetAngle(t, &Vec3::x, degrees); }
  static void SetLocalAngleY(Object& t, float degrees) { SetAngle(t, &Vec3::y, degrees); }
  static void SetLocalAngleZ(Object& t, float degrees) { SetAngle(t, &Vec3::z, degrees); }

  static void SetLocalScaleX(Object& t, float v) { SetScale(t, &Vec3::x, v); }
  static void SetLocalScaleY(Object& t, float v) { SetScale(t, &Vec3::y, v); }
  static void SetLocalScaleZ(Object& t, float v) { SetScale(t, &Vec3::z, v); }

 private:
  using Axis = float Vec3::*;

  static Vec3 With(Vec3 vector, Axis axis, float v) {
    vector.*axis = v;
    return vector;
  }
  static void SetLocal(Object& t, Axis a, float v) {
    t.SetLocalPosition(With(t.LocalPosition(), a, v));
  }
  static void SetAngle(Object& t, Axis a, float v) {
    t.SetLocalAngles(With(t.LocalAngles(), a, v));
  }
  static void SetScale(Object& t, Axis a, float v) { t.SetLocalScale(With(t.LocalScale(), a, v)); }
};

}  // namespace game
