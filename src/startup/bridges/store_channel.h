// Where a store channel's game SDK attaches. The SDK itself lies outside this program.
#pragma once

#include <memory>
#include <string>

#include "game.h"

namespace game {

// Receives the SDK's callbacks.
class QYCallbackListerner : public Component {};

// The SDK's entry.
class QYGameSdk : public Component {};

// The SDK's settings. The ids come with a channel account; these are blanks of the right form.
class QYGameScripts : public Component {
 public:
  // The stored setting that holds the key which the channel issues. Never log its value.
  static constexpr const char* kAppKeySetting = "Quillby_AppKey";

  QYGameScripts();

  bool IsLogIn() const { return isLogIn; }
  void SetIsLogIn(bool value) { isLogIn = value; }

  std::string merchant_id = "000";
  std::string appid = "0000";
  std::string serverid = "0000";
  std::string appkey;
  std::string server_name = "quillby区";

 private:
  bool isLogIn = false;
};

namespace WENLO {

class AndroidPlatformBase {
 public:
  virtual ~AndroidPlatformBase() = default;
  virtual void Init(Ref<Object> obj) {}
  virtual void Run() {}

  // The first `T` on or below `parent`, or else one on a new child of that name.
  template <class T>
  static Ref<T> AddObjectAndComponent(Ref<Object> parent, const std::string& objName) {
    const Ref<T> found = parent->GetInChildren<T>();
    return found ? found : Object::Create(objName, parent)->Add<T>();
  }
};

class AndroidAddPlatformScript : public Component {
 public:
  std::unique_ptr<AndroidPlatformBase> platformBase;
};

class QuillbyPlatform {
 public:
  static QuillbyPlatform& Instance();

  // Every call adds another SDK entry and its settings beside the one listener.
  void Init(Ref<Object> obj);

  template <class T>
  static Ref<T> AddObjectAndComponent(Ref<Object> parent, const std::string& objName) {
    return AndroidPlatformBase::AddObjectAndComponent<T>(parent, objName);
  }
};

}  // namespace WENLO
}  // namespace game
