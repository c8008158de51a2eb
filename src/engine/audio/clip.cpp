/*
 * Decodes Ogg Vorbis from a clip's bytes in memory into stereo frames, a buffer at a time. Open
 * refuses what it cannot play; after that Next hands out buffered frames and calls Decode when
 * they run out. Streams share the clip but keep their own offsets, so several can play it at once.
 */
#include "engine/audio/clip.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>

namespace engine {

std::string Clip::PathOf(std::string_view name) { return "Sounds/" + std::string(name) + ".ogg"; }

// Presents the clip's bytes to the decoder as a file.
struct ClipStream::Decoder {
  static size_t Read(void* into, size_t size, size_t count, void* self) {
    auto& decoder = *static_cast<Decoder*>(self);
    const size_t copied =
        decoder.clip->bytes.copy(static_cast<char*>(into), size * count, decoder.offset);
    decoder.offset += copied;
    return copied / size;
  }
  static int Seek(void* self, ogg_int64_t offset, int from) {
    auto& decoder = *static_cast<Decoder*>(self);
    const auto end = static_cast<ogg_int64_t>(decoder.clip->bytes.size());
    if (from == SEEK_CUR) offset += Tell(self);
    if (from == SEEK_END) offset += end;
    // Clamping keeps the offset within the bytes, since string copy in Read throws for a position
    // past the end.
    decoder.offset = static_cast<size_t>(std::clamp<ogg_int64_t>(offset, 0, end));
    return 0;
  }
  static long Tell(void* self) { return static_cast<long>(static_cast<Decoder*>(self)->offset); }

  std::shared_ptr<Clip> clip;
  size_t offset = 0;
  OggVorbis_File file{};
  bool open = false;
};

ClipStream::ClipStream(std::shared_ptr<Clip> clip, bool loop)
    : decoder_(std::make_unique<Decoder>()), loop_(loop) {
  decoder_->clip = std::move(clip);
}

ClipStream::~ClipStream() {
  if (decoder_->open) ov_clear(&decoder_->file);
}

std::unique_ptr<ClipStream> ClipStream::Open(std::shared_ptr<Clip> clip, bool loop) {
  std::unique_ptr<ClipStream> stream(new ClipStream(std::move(clip), loop));
  Decoder& decoder = *stream->decoder_;
  // There is no close callback, because the bytes belong to the clip and not to the decoder.
  const ov_callbacks callbacks{&Decoder::Read, &Decoder::Seek, nullptr, &Decoder::Tell};
  decoder.open = ov_open_callbacks(&decoder, &decoder.file, nullptr, 0, callbacks) == 0;

  const vorbis_info* format = decoder.open ? ov_info(&decoder.file, -1) : nullptr;
  // With a single logical stream, rate and channel count hold for the whole clip, so the rate is
  // read just once.
  if (!format || format->channels > 2 || format->rate > 192000 || ov_streams(&decoder.file) != 1 ||
      ov_pcm_total(&decoder.file, -1) <= 0) {
    decoder.clip->damaged = true;
    return nullptr;
  }
  stream->rate_ = static_cast<int>(format->rate);
  return stream;
}

bool ClipStream::Decode() {
  OggVorbis_File* file = &decoder_->file;
  const int room = static_cast<int>(frames_.size());
  float** channels = nullptr;
  long count = ov_read_float(file, &channels, room, nullptr);
  // A loop goes back to the first sample within the same call, so the caller sees no gap. It tries
  // once, so a clip that then gives nothing ends instead of spinning.
  if (count == 0 && loop_ && ov_pcm_seek(file, 0) == 0) {
    count = ov_read_float(file, &channels, room, nullptr);
  }
  if (count < 0) decoder_->clip->damaged = true;
  if (count <= 0) return false;

  const float* left = channels[0];
  // For mono the index is 0, so both sides read the same channel; for stereo it is 1.
  const float* right = channels[ov_info(file, -1)->channels - 1];
  filled_ = static_cast<size_t>(count);
  next_ = 0;
  for (size_t i = 0; i < filled_; ++i) frames_[i] = {left[i], right[i]};
  return true;
}

}  // namespace engine
