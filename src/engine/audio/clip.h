// Ogg Vorbis clips. They stay compressed in memory and are decoded as they play.
#pragma once

#include <array>
#include <atomic>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

struct StereoFrame {
  float left = 0, right = 0;
};

struct Clip {
  // The clip `name` is the content file "Sounds/<name>.ogg".
  static std::string PathOf(std::string_view name);

  std::string bytes;
  // Set by a stream, on any thread, that met data it could not decode.
  std::atomic<bool> damaged = false;
};

class ClipStream {
 public:
  // Null, with the clip marked as damaged, unless it is mono or stereo Ogg Vorbis.
  static std::unique_ptr<ClipStream> Open(std::shared_ptr<Clip> clip, bool loop);
  ~ClipStream();

  int Rate() const { return rate_; }
  // False at the end of the clip, which a loop reaches only when it is damaged.
  bool Next(StereoFrame& frame) {
    if (next_ == filled_ && !Decode()) return false;
    frame = frames_[next_++];
    return true;
  }

 private:
  struct Decoder;
  ClipStream(std::shared_ptr<Clip> clip, bool loop);
  bool Decode();

  std::unique_ptr<Decoder> decoder_;
  bool loop_;
  int rate_ = 0;
  std::array<StereoFrame, 512> frames_;
  size_t filled_ = 0, next_ = 0;
};

}  // namespace engine
