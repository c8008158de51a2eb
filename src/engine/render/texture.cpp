/*
 * Opens pictures by name, decodes them on demand or on background threads, and makes halved copies
 * for drawing them small. A texture from a file starts with just its header. `Request` and
 * `Prefetch` may queue a job; `Pixels` takes that job over, or makes one, and moves the image into
 * level 0. After an upload the levels of a file's texture are dropped, and the next `Pixels`
 * decodes again. An empty `file_` marks pixels that exist only in memory, which neither an upload
 * nor `ReleaseIdle` drops.
 */
#include "engine/render/texture.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <fstream>
#include <map>
#include <mutex>
#include <set>
#include <thread>
#include <utility>

#include "engine/core/error.h"
#include "engine/core/per_run.h"
#include "engine/io/content.h"
#include "engine/render/ink.h"

namespace engine {
namespace {

constexpr int kDeepestLevel = 3;
constexpr float kMostTexelsPerPixel = 1.8f;

PerRun<Texture::Decoding> decoding{Texture::Decoding::WhenUsed};
// Weak, so a texture lives only as long as its users hold it. An expired entry stays until
// `ReleaseIdle` sweeps it or `Open` replaces it.
PerRun<std::map<std::string, std::weak_ptr<Texture>, std::less<>>> opened;
PerRun<std::set<std::string>> checked;
PerRun<uint64_t> revisions;

// Opening at the end makes `tellg` give the file's size. A file that cannot be opened gives -1,
// which is raised to 0 and yields an empty string.
std::string ReadBytes(const std::string& file, size_t most) {
  std::ifstream in(file, std::ios::binary | std::ios::ate);
  std::string bytes(std::min<size_t>(most, std::max<std::streamoff>(in.tellg(), 0)), '\0');
  in.seekg(0).read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return bytes;
}

// Odd sides round up and the last column or row is used twice: 5 by 3 becomes 3 by 2.
Image Halved(const Image& image) {
  Image half((image.width + 1) / 2, (image.height + 1) / 2);
  for (int y = 0; y < half.height; ++y) {
    for (int x = 0; x < half.width; ++x) {
      int red = 0, green = 0, blue = 0, weights = 0;
      for (int i = 0; i < 4; ++i) {
        const Pixel pixel = image.At(std::min(2 * x + i % 2, image.width - 1),
                                     std::min(2 * y + i / 2, image.height - 1));
        const int weight = pixel.a + 1;  // Clear pixels keep a colour, for filtering.
        red += pixel.r * weight;
        green += pixel.g * weight;
        blue += pixel.b * weight;
        weights += weight;
      }
      // The weights sum to the four alphas plus 4, so this gives back their mean: alphas 255, 255,
      // 0, 0 weigh 514, and 514 / 4 - 1 = 127.
      half.At(x, y) = {static_cast<uint8_t>(red / weights), static_cast<uint8_t>(green / weights),
                       static_cast<uint8_t>(blue / weights), static_cast<uint8_t>(weights / 4 - 1)};
    }
  }
  return half;
}

}  // namespace

// Decoded by whichever thread comes first; the other then waits for it.
struct Texture::Job {
  explicit Job(std::string path) : file(std::move(path)) {}

  void Run() {
    std::call_once(once, [this] {
      const std::string bytes = ReadBytes(file, SIZE_MAX);
      // The image data starts after the first newline. With no newline, `npos + 1` wraps to 0 and
      // all the bytes are passed on.
      image = DecodeImage(std::string_view(bytes).substr(bytes.find('\n') + 1));
      if (image) ink = std::make_shared<const std::vector<Rect>>(FindInk(*image));
      // Set last, so that a thread that sees it set also sees the finished `image` and `ink`.
      done = true;
    });
  }

  const std::string file;
  std::once_flag once;
  std::optional<Image> image;
  std::shared_ptr<const std::vector<Rect>> ink;
  std::atomic<bool> done = false;
};

class Texture::Worker {
 public:
  Worker() {
    for (std::jthread& thread : threads_) {
      thread = std::jthread([this](const std::stop_token& stop) { Work(stop); });
    }
  }

  void Add(const std::shared_ptr<Job>& job) {
    const std::lock_guard lock(mutex_);
    queue_.push_back(job);
    wake_.notify_one();
  }

 private:
  void Work(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    // The second test ends the thread even while jobs are queued, so shutting down does not wait
    // for the whole queue.
    while (wake_.wait(lock, stop, [this] { return !queue_.empty(); }) && !stop.stop_requested()) {
      // Held weakly in the queue: a job that its texture has dropped is skipped, and a live one is
      // kept until `Run` returns.
      const std::shared_ptr<Job> job = queue_.front().lock();
      queue_.pop_front();
      // Decoding runs unlocked, so that `Add` and the other threads need not wait for it.
      lock.unlock();
      if (job) job->Run();
      lock.lock();
    }
  }

  std::mutex mutex_;
  std::condition_variable_any wake_;
  std::deque<std::weak_ptr<Job>> queue_;
  // Declared last, so the threads are stopped and joined before the mutex and queue they use are
  // destroyed.
  std::array<std::jthread, 3> threads_;
};

void Texture::SetDecoding(Decoding when) { decoding() = when; }

uint64_t Texture::NextRevision() { return ++revisions(); }

std::shared_ptr<Texture> Texture::Open(std::string_view name) {
  if (const auto found = opened().find(name); found != opened().end()) {
    if (auto texture = found->second.lock()) return texture;
  }
  const auto file = Content::Locate(std::string(name).append(PictureHeader::kExtension));
  if (!file) return nullptr;
  const auto header = PictureHeader::Parse(ReadBytes(*file, PictureHeader::kMaxLength));
  if (!header) throw Error("图片“" + std::string(name) + "”已损坏");
  auto texture = std::make_shared<Texture>(std::string(name), *file, *header);
  opened()[std::string(name)] = texture;
  return texture;
}

void Texture::ReleaseIdle() {
  std::erase_if(opened(), [](const auto& entry) { return entry.second.expired(); });
  for (const auto& entry : opened()) {
    const std::shared_ptr<Texture> texture = entry.second.lock();
    // Marks the texture idle and tells whether it already was, so pixels go only when nothing has
    // cleared the flag since the last call.
    if (!std::exchange(texture->idle_, true) || texture->file_.empty()) continue;
    texture->job_.reset();
    texture->levels_.clear();
    texture->uploaded_ = false;
    texture->revision_ = NextRevision();
  }
}

void Texture::ReleaseUnused() {
  for (const auto& entry : opened()) {
    const std::shared_ptr<Texture> texture = entry.second.lock();
    // `Pixels` moves the job out when it uses it, so a finished job still here was never used.
    if (texture && !texture->IsDecoding()) texture->job_.reset();
  }
}

Texture::Texture(Image image) {
  header_.columns = image.width;
  header_.rows = image.height;
  header_.width = static_cast<float>(image.width);
  header_.height = static_cast<float>(image.height);
  header_.pivotX = header_.width / 2;
  header_.pivotY = header_.height / 2;
  ink_ = std::make_shared<const std::vector<Rect>>(FindInk(image));
  levels_.push_back(std::move(image));
}

Texture::Texture(std::string name, std::string file, PictureHeader header)
    : name_(std::move(name)), file_(std::move(file)), header_(std::move(header)) {}

void Texture::Request(const Location& where, bool hidden) {
  where_ = where;
  idle_ = false;
  if (job_ || uploaded_ || !levels_.empty()) return;
  if (decoding() == Decoding::InBackground) {
    if (!hidden || IsSmall()) Prefetch();
  } else if (decoding() == Decoding::ToCheck && checked().insert(name_).second) {
    // Decoded only so that damage is reported, once for each name, and then dropped.
    Pixels();
    levels_.clear();
  }
}

void Texture::Prefetch() {
  static PerRun<Worker> worker;
  if (decoding() != Decoding::InBackground || job_ || uploaded_ || !levels_.empty() ||
      file_.empty()) {
    return;
  }
  worker().Add(job_ = std::make_shared<Job>(file_));
}

bool Texture::IsDecoding() const { return job_ && !job_->done; }

bool Texture::IsDecoded() const { return !levels_.empty() || (job_ && job_->done); }

const Image& Texture::Pixels(int level) {
  if (levels_.empty()) {
    // Leaves `job_` null. `Run` then decodes here, waits for the worker thread, or returns at once
    // if it has finished.
    const auto job = job_ ? std::move(job_) : std::make_shared<Job>(file_);
    job->Run();
    if (!job->image) {
      const Location itself{std::make_shared<const std::string>(file_), 1};
      ReportContentError(where_.file ? where_ : itself, "图片“" + name_ + "”已损坏");
      job->image.emplace(1, 1);
      file_.clear();  // Said once is enough.
    }
    ink_ = job->ink;
    levels_.push_back(std::move(*job->image));
  }
  while (static_cast<int>(levels_.size()) <= level) levels_.push_back(Halved(levels_.back()));
  return levels_[level];
}

int Texture::LevelFor(const Affine& shape, const Rect& part) const {
  if (file_.empty() || !IsSmall()) return 0;
  const Vec2 share = part.Size();
  // The axis with fewer texels per pixel decides, so a picture squeezed one way is not blurred the
  // other way.
  float texels =
      std::min(std::abs(share.x) * static_cast<float>(header_.columns) / shape.xAxis.Length(),
               std::abs(share.y) * static_cast<float>(header_.rows) / shape.yAxis.Length());
  int level = 0;
  // At 3 texels per pixel one halving gives 1.5 and level 1; at 10 it takes three, to 1.25 and
  // level 3.
  for (; texels > kMostTexelsPerPixel && level < kDeepestLevel; texels /= 2) ++level;
  return level;
}

void Texture::PixelsUploaded() {
  uploaded_ = true;
  if (!file_.empty()) levels_.clear();
}

// `Pixels` must run before `file_` is cleared, since it may have to decode that file. The smaller
// levels go because they would not show the edit.
Image& Texture::Edit() {
  Pixels();
  levels_.resize(1);
  file_.clear();
  ink_.reset();
  revision_ = NextRevision();
  return levels_[0];
}

}  // namespace engine
