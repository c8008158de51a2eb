#include "shell/util/scene_helpers.h"

#include "engine/render/camera.h"
#include "shell/util/zub_tool.h"

namespace game {

void BindActiveObjects::Describe(Type<BindActiveObjects>& type) {
  type.Extends<BaseObject>()
      .Field("bindList", &BindActiveObjects::bindList)
      .Field("reverse", &BindActiveObjects::reverse)
      .Field("isValid", &BindActiveObjects::isValid)
      .Method("SetBindActive", &BindActiveObjects::SetBindActive);
}

void BindActiveObjects::SetBindActive(bool value) {
  if (!isValid) return;
  for (const Ref<Object>& object : bindList) {
    if (object) object->SetActive(value != reverse);
  }
}

void BindActiveObjects::OnActivateHandle() {
  BaseObject::OnActivateHandle();
  SetBindActive(true);
}

void BindActiveObjects::OnDeactivateHandle() {
  BaseObject::OnDeactivateHandle();
  SetBindActive(false);
}

void TemplateObject::Describe(Type<TemplateObject>& type) {
  type.Extends<BaseObject>().Field("template", &TemplateObject::template_);
}

void TemplateObject::OnCreate() {
  BaseObject::OnCreate();
  ZubTool::Instance(template_, &Owner());
}

void FakieScript::Describe(Type<FakieScript>& type) {
  type.Extends<BaseObject>().Field("fakieCamera", &FakieScript::fakieCamera);
}

void FakieScript::OnCreate() {
  BaseObject::OnCreate();
  fakieCamera->Owner().SetActive(false);
}

}  // namespace game
