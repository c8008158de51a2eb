/*
 * Reads the channel key from the stored settings and attaches the three SDK components to one
 * object.
 */
#include "startup/bridges/store_channel.h"

#include "engine/io/stored_settings.h"

namespace game {

QYGameScripts::QYGameScripts() : appkey(StoredSettings::GetString(kAppKeySetting)) {}

namespace WENLO {

QuillbyPlatform& QuillbyPlatform::Instance() {
  static PerRun<QuillbyPlatform> instance;
  return instance();
}

void QuillbyPlatform::Init(Ref<Object> obj) {
  // The other two components join the listener's object, whether it was found or newly made.
  Object& holder = AddObjectAndComponent<QYCallbackListerner>(obj, "Quillby")->Owner();
  holder.Add<QYGameSdk>();
  holder.Add<QYGameScripts>();
}

}  // namespace WENLO
}  // namespace game
