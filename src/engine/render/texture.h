// The pixels behind a picture. Those of a baked file are decoded only when wanted, and can be let
// go of and fetched again.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/io/data.h"
#include "engine/render/image.h"
#include "engine/render/picture_file.h"

namespace engine {

class Texture : public std::enable_shared_from_this<Texture> {
 public:
  // When a picture that scene data names is decoded: on first use (headless runs), at once on
  // another thread (in a window), or at once to see that it can be (the content check).
  enum class Decoding { WhenUsed, InBackground, ToCheck };
  static void SetDecoding(Decoding decoding);

  // One texture serves all users of a name. Throws `Error` when the file is damaged, and gives
  // null when there is none.
  static std::shared_ptr<Texture> Open(std::string_view name);
  // For when a scene has loaded: lets go of the pixels that nothing has asked for since the last
  // call, even though a stored template still holds their picture. Small ones stay if drawn.
  static void ReleaseIdle();
  // For when a scene begins to load: lets go of what was decoded ahead and never used, such as the
  // old scene's closed popups.
  static void ReleaseUnused();

  explicit Texture(Image image);
  Texture(std::string name, std::string file, PictureHeader header);

  const std::string& Name() const { return name_; }
  const PictureHeader& Header() const { return header_; }

  // Scene data at `where` needs it. A failure to decode is reported there. A large picture of
  // something that starts hidden is decoded only when it is about to be drawn, so that a story's
  // later shots or a room's closed windows do not hold their pixels all along.
  void Request(const Location& where, bool hidden = false);
  // It is in the frame: decoding starts on another thread, if it has not yet.
  void Prefetch();
  bool IsDecoding() const;
  bool IsDecoded() const;

  // Each level is half as large as the one before.
  const Image& Pixels(int level = 0);
  // Where the pixels of this revision are not clear (see `FindInk`), once they have been decoded;
  // else null, and all of the picture counts.
  const std::shared_ptr<const std::vector<Rect>>& Ink() const { return ink_; }
  // The level to use when `part` of it covers `shape`, so that a shrunk picture stays smooth.
  int LevelFor(const Affine& shape, const Rect& part) const;
  // The graphics card has its copy. Another level or a silhouette decodes the file again, which for
  // a small picture is quick.
  void PixelsUploaded();

  Image& Edit();
  // Changes whenever copies of the pixels must be thrown away. No two textures of a run share one,
  // so it also tells a texture from one made later at the same address.
  uint64_t Revision() const { return revision_; }
  void MarkDrawn() { idle_ = !IsSmall(); }
  // Small enough to be worth holding twice, and to be sent to the card whole.
  bool IsSmall() const { return header_.columns * header_.rows <= kSmallPixels; }

 private:
  static constexpr int kSmallPixels = 640 * 640;

  struct Job;
  class Worker;
  static uint64_t NextRevision();

  std::string name_;
  std::string file_;  // Empty once the pixels exist only in memory.
  PictureHeader header_;
  Location where_;
  std::shared_ptr<Job> job_;
  std::vector<Image> levels_;
  std::shared_ptr<const std::vector<Rect>> ink_;  // Outlives the pixels, as the file does.
  uint64_t revision_ = NextRevision();
  bool idle_ = false;
  bool uploaded_ = false;
};

}  // namespace engine
