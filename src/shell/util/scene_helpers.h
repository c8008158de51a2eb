// Tiny components that scene data uses as glue.
#pragma once

#include <vector>

#include "shell/base/base_object.h"

namespace engine {
class Camera;
}

namespace game {

// Shows the listed objects while it is enabled; with `reverse`, while it is not.
class BindActiveObjects : public BaseObject {
 public:
  static void Describe(Type<BindActiveObjects>& type);

  void SetBindActive(bool value);

  std::vector<Ref<Object>> bindList;
  bool reverse = false;
  bool isValid = true;

 protected:
  void OnActivateHandle() override;
  void OnDeactivateHandle() override;
};

// Instances a template below itself.
class TemplateObject : public BaseObject {
 public:
  static void Describe(Type<TemplateObject>& type);

  Ref<Object> template_;  // "template" in scene data.

 protected:
  void OnCreate() override;
};

// Switches off a camera that is only there for previewing a scene alone.
class FakieScript : public BaseObject {
 public:
  static void Describe(Type<FakieScript>& type);

  Ref<Camera> fakieCamera;

 protected:
  void OnCreate() override;
};

class Example1 : public BaseObject {};

}  // namespace game
