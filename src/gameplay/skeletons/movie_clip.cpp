/*
 * Loads the pictures of one folder and shows them in turn on a sprite. A repeating timer calls
 * `NextFrame`, which goes through `GotoFrame`, where the range is kept, to `UpdateFrame`, which
 * changes the picture. That timer is also the only record of whether the clip is playing.
 */
#include "gameplay/skeletons/movie_clip.h"

#include <algorithm>

#include "engine/io/content.h"
#include "engine/render/picture_file.h"

namespace game {
namespace {

std::vector<Picture> LoadFrames(const std::string& folder) {
  std::vector<std::string> paths = Content::List(PictureHeader::kExtension);
  std::erase_if(paths, [&](const std::string& path) {
    // The last slash must directly follow the folder, which leaves out subfolders: for "a/b",
    // "a/b/f1" stays and "a/b/c/f1" goes.
    return !path.starts_with(folder + "/") || path.rfind('/') != folder.size();
  });
  // "f2" comes before "f10".
  std::stable_sort(paths.begin(), paths.end(),
                   [](const std::string& a, const std::string& b) { return a.size() < b.size(); });
  std::vector<Picture> frames;
  for (const std::string& path : paths) {
    frames.push_back(Picture::Load(path.substr(0, path.size() - PictureHeader::kExtension.size())));
  }
  return frames;
}

}  // namespace

void MovieClip::Describe(Type<MovieClip>& type) {
  type.Extends<BaseObject>()
      .Field("folderName", &MovieClip::folderName)
      .Field("isLoop", &MovieClip::isLoop)
      .Field("runAtStart", &MovieClip::runAtStart)
      .Field("delay", &MovieClip::delay)
      .Field("startIndex", &MovieClip::startIndex)
      .Field("endIndex", &MovieClip::endIndex)
      .Field("isReverse", &MovieClip::isReverse)
      .Method("Play", &MovieClip::Play)
      .Method("Pause", &MovieClip::Pause)
      .Method("NextFrame", &MovieClip::NextFrame)
      .Method("PreFrame", &MovieClip::PreFrame)
      .Method("GotoFrame", &MovieClip::GotoFrame);
}

void MovieClip::OnCreate() {
  // Each activation calls this again; a sprite already found means that the frames are loaded.
  if (sprite) return;
  sprite = Get<Sprite>();
  sprites = LoadFrames(folderName);
  if (sprites.empty()) return Log::Error("{}：“{}”中没有图片", Owner().Path(), folderName);
  startFrame = Clamp(startIndex, 0, TotalFrame());
  // With 10 frames, an end of 20 becomes 9. A start of 4 with an end of 2 gives 4 to 4, a single
  // frame.
  endFrame = endIndex == -1 ? TotalFrame() : Clamp(endIndex, startFrame, TotalFrame());
  index = startFrame;
}

void MovieClip::OnActivateHandle() {
  OnCreate();
  CheckPlay();
}

void MovieClip::CheckPlay() {
  if (runAtStart) Play();
}

void MovieClip::Play() {
  if (IsPlaying() || sprites.empty()) return;
  RepeatTimer("NextFrame", delay, delay);
  UpdateFrame();
}

void MovieClip::Pause(int frame) {
  CancelTimer("NextFrame");
  if (frame != -1) GotoFrame(frame);
}

void MovieClip::GotoFrame(int frame) {
  index = Clamp(frame, startFrame, endFrame);
  // In a looping range of 2 to 5, frame 6 gives 2 and frame 1 gives 5.
  if (index != frame && isLoop) index = frame < startFrame ? endFrame : startFrame;
  // Passing -1 only cancels the timer; a frame number would call back into this method.
  if (index != frame && !isLoop) Pause(-1);
  UpdateFrame();
}

void MovieClip::UpdateFrame() {
  if (!sprites.empty()) sprite->picture = sprites[index];
}

}  // namespace game
