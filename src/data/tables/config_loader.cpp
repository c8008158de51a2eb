/*
 * Each fetch runs as a routine that waits at least one frame and then reports through Answer,
 * which turns a failure into the empty text. LoadConfigs chains such fetches: LoadAt starts one,
 * and its callback hands the text to the item and starts the next. The list number ties every
 * callback to the list it was started for.
 */
#include "data/tables/config_loader.h"

#include "engine/io/content.h"
#include "engine/platform/http.h"
#include "shell/app/frame_manager.h"

namespace game {
namespace {

void Answer(const HttpReply& reply, const ConfigLoader::ReadCfgHandle& handler) {
  if (!reply.error.empty()) Log::Info("加载错误:{}", reply.error);
  handler(reply.error.empty() ? reply.text : "");
}

// Both parameters are taken by value, so the coroutine's own frame keeps them alive across the
// waits.
Routine Download(std::string url, ConfigLoader::ReadCfgHandle handler) {
  HttpRequest request(url);
  do {
    co_await NextFrame();
  } while (!request.IsDone());
  Answer(request.Reply(), handler);
}

// Answers in a later frame, as a download does.
Routine ReadPackaged(std::string path, ConfigLoader::ReadCfgHandle handler) {
  co_await NextFrame();
  const std::optional<std::string> text = Content::Read(path);
  Answer(text ? HttpReply{.text = *text} : HttpReply{.error = "没有打包的文件 " + path}, handler);
}

}  // namespace

void ConfigLoader::LoadConfigs(std::vector<ConfigItem> items, Callback<> finish) {
  waitingCfgItems = std::move(items);
  loadCfgsFinish = std::move(finish);
  // Callbacks still under way hold the old number and from here on do nothing.
  ++listNumber_;
  LoadAt(0);
}

void ConfigLoader::LoadAt(size_t index) {
  if (index >= waitingCfgItems.size()) {
    LoadFinish();
    return;
  }
  loadIndex = index;
  const auto loaded = [self = Ref<ConfigLoader>(this),
                       list = listNumber_](const std::string& text) {
    // Asked again after finishHandle, because that handler may itself start another list or end
    // the loader; going on would then skip into the wrong list.
    const auto wanted = [&] { return self && self->listNumber_ == list; };
    if (wanted()) self->waitingCfgItems[self->loadIndex].finishHandle(text);
    if (wanted()) self->LoadAt(self->loadIndex + 1);
  };
  LoadText(waitingCfgItems[index].url, loaded);
}

void ConfigLoader::LoadText(std::string url, ReadCfgHandle handler) {
  if (url.find("://") == std::string::npos) {
    LoadStreamingAssetText(std::move(url), std::move(handler));
  } else {
    ZubFrameManager::StartOneRoutine(Download(std::move(url), std::move(handler)));
  }
}

void ConfigLoader::LoadStreamingAssetText(std::string filePath, ReadCfgHandle handler) {
  ZubFrameManager::StartOneRoutine(ReadPackaged(std::move(filePath), std::move(handler)));
}

}  // namespace game
