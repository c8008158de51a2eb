// The object and application operations of ZubTool.
#include "shell/util/zub_tool.h"

#include "engine/animation/tween.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/platform/application.h"
#include "engine/platform/process.h"

namespace game {

void ZubTool::CleanChildren(Ref<Object> transform) {
  while (transform && transform->ChildCount() > 0) {
    const Ref<Object> child = transform->Child(0);
    // Or leaving an inactive parent would wake it for the rest of the frame.
    if (!child->ActiveInHierarchy()) child->SetActive(false);
    child->SetParent(nullptr);
    Destroy(child);
  }
}

void ZubTool::DestroyArray(const Objects& objects) {
  for (const Ref<Object>& object : objects) Destroy(object);
}

void ZubTool::SetColliderTrigger(Ref<Object> object, bool trigger, bool includeChildren) {
  if (const Ref<Collider> own = object->Get<Collider>()) own->isTrigger = trigger;
  if (!includeChildren) return;
  for (const Ref<Collider>& below : object->GetAllInChildren<Collider>())
    below->isTrigger = trigger;
}

void ZubTool::SendMessageToObject(std::string_view objectName, std::string_view methodName,
                                  const Value& argument) {
  if (const Ref<Object> object = Scenes::FindObject(objectName))
    object->Send(methodName, {argument});
}

void ZubTool::ReplayUITween(Ref<Tween> tween, bool forward, bool reset) {
  reset ? tween->Replay(forward) : tween->Play(forward);
}

void ZubTool::Quit() { Application::Quit(); }

void ZubTool::OpenURL(const std::string& url) { Application::OpenUrl(url); }

void ZubTool::CopyToClipboard(const std::string& text) { Application::SetClipboard(text); }

std::string ZubTool::GetCurrentStack() { return Process::CallStack(); }

void ZubTool::ProcessCommand(const std::string& command, const std::string& argument,
                             const std::string& workingDirectory) {
  if (!Process::RunInShell(command + " " + argument, workingDirectory)) {
    Log::Error("命令执行失败：{}", command);
  }
}

bool ZubTool::GetKeyDown(Key key1, std::optional<Key> key2) {
  return Input::KeyDown(key1) || Input::KeyDown(key2.value_or(key1));
}

bool ZubTool::GetKeyUp(Key key1, std::optional<Key> key2) {
  return Input::KeyUp(key1) || Input::KeyUp(key2.value_or(key1));
}

bool ZubTool::GetKeyPress(Key key1, std::optional<Key> key2) {
  return Input::KeyHeld(key1) || Input::KeyHeld(key2.value_or(key1));
}

}  // namespace game
