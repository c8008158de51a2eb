/*
 * Draws a DrawList on an SDL window through SDL's renderer. Paint walks the quads and then the
 * overlay meshes, turning each into triangles in output pixels, and gathers neighbours that share
 * a texture, clip and blending into one call. Textures are uploaded when first drawn and kept in a
 * map until their source dies or changes, or until a large one goes unused while room is needed.
 * Nothing reaches the screen before Show, which must follow Paint.
 */
#include <SDL.h>
#include <malloc.h>

#include <map>
#include <tuple>

#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/platform/painter.h"
#include "engine/platform/window.h"
#include "engine/render/draw_list.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

constexpr int kLargePixels = 640 * 640;
constexpr int kStaleFrames = 30;

// Clamps before scaling, so 0.2 becomes 51 and 1.7 becomes 255 instead of wrapping round.
SDL_Color ToSdl(Color color) {
  const auto byte = [](float value) {
    return static_cast<Uint8>(RoundToInt(Clamp01(value) * 255));
  };
  return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

class SdlPainter final : public WindowPainter {
 public:
  explicit SdlPainter(SDL_Window& window) {
    // Left to itself the allocator keeps the memory of freed pictures.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    // Keeps all threads on one heap, so that freed memory is not spread over several. Like the
    // threshold, this holds for the whole process.
    mallopt(M_ARENA_MAX, 1);
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    // Nothing here needs SDL's shaders, which serve video formats, or a depth buffer.
    SDL_SetHint(SDL_HINT_RENDER_OPENGL_SHADERS, "0");
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    // The hints and the GL attribute above are read while the renderer is made, so they must be
    // set before this.
    renderer_.reset(SDL_CreateRenderer(&window, -1, 0));
    if (!renderer_) throw Error(std::string("cannot draw on the window: ") + SDL_GetError());
    // Applies to triangles without a texture; textured ones take the mode that Flush sets on the
    // texture.
    SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_BLEND);
  }

  void Paint(const DrawList& list) override {
    // The map is keyed by address, so a dead texture's copy must go before a new texture at the
    // same address could match it. A changed revision is uploaded afresh when next drawn.
    std::erase_if(copies_, [](const auto& entry) {
      const auto source = entry.second.source.lock();
      return !source || source->Revision() != entry.second.revision;
    });
    ++frame_;
    BeginFrame(list);
    for (const DrawList::Quad& quad : list.Quads()) PaintQuad(quad);
    for (const DrawList::Mesh& mesh : list.overlay) {
      Use({CopyOf(*mesh.texture, 0, false).handle.get(), mesh.clip, true});
      for (const DrawList::Vertex& vertex : mesh.triangles) {
        AddVertex(vertex.position, vertex.part, ToSdl(vertex.color));
      }
    }
    // Use flushes a batch only when a different one follows, so the last must be pushed out here.
    Flush();
  }

  void Show() override { SDL_RenderPresent(renderer_.get()); }

 private:
  // A texture on the graphics card.
  struct Copy {
    std::weak_ptr<Texture> source;
    uint32_t revision = 0;
    int64_t lastDrawn = 0;
    bool large = false;
    bool opaque = false;
    std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)> handle{nullptr, SDL_DestroyTexture};
  };
  // What the triangles of one call share.
  struct Batch {
    SDL_Texture* texture = nullptr;
    Rect clip;
    bool blended = true;
    bool operator==(const Batch&) const = default;
  };

  void BeginFrame(const DrawList& list) {
    PixelSize output;
    SDL_GetRendererOutputSize(renderer_.get(), &output.width, &output.height);
    const Vec2 screen = list.ScreenSize();
    const PixelRect box = Letterbox({RoundToInt(screen.x), RoundToInt(screen.y)}, output);
    const Vec2 scale{static_cast<float>(box.width) / screen.x,
                     static_cast<float>(box.height) / screen.y};
    // Turns y over: with a 1280 x 720 screen in a box at (0, 50) of 1600 x 900, the point (100,
    // 100) becomes (125, 825).
    toWindow_ = Affine::From({static_cast<float>(box.x), static_cast<float>(box.y + box.height)}, 0,
                             {scale.x, -scale.y});

    const bool barred = box.width != output.width || box.height != output.height;
    // The clear covers the bars as well, so with bars it is black and the background is painted as
    // a quad over the screen's area alone.
    const SDL_Color clear = ToSdl(barred ? Color::Black() : list.background);
    SDL_SetRenderDrawColor(renderer_.get(), clear.r, clear.g, clear.b, 255);
    SDL_RenderClear(renderer_.get());
    if (barred && list.background != Color::Black()) {
      PaintQuad({nullptr, Affine::From({}, 0, screen), {}, {{}, screen}, list.background});
    }
  }

  void PaintQuad(const DrawList::Quad& quad) {
    if (quad.texture) {
      // The level is chosen from the quad's final size in pixels, so toWindow_ must already be set
      // for this frame.
      const int level = quad.texture->LevelFor(toWindow_ * quad.shape, quad.part);
      const Copy& copy = CopyOf(*quad.texture, level, quad.paint.silhouette);
      if (!copy.handle) return;
      // Not blending a backdrop matters where there is no graphics card.
      Use({copy.handle.get(), quad.clip, !copy.opaque || quad.paint.color.a < 1});
    } else {
      Use({nullptr, quad.clip, true});
    }
    const SDL_Color color = ToSdl(quad.paint.color);
    // Two triangles that share the diagonal from (0, 0) to (1, 1), written out in full because no
    // index list is used.
    for (const Vec2 corner : {Vec2{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}}) {
      AddVertex(quad.shape.Point(corner), quad.part.min + quad.part.Size() * corner, color);
    }
  }

  void AddVertex(Vec2 screen, Vec2 part, SDL_Color color) {
    const Vec2 at = toWindow_.Point(screen);
    // Picture parts are measured from the bottom but texture rows from the top, so a part y of
    // 0.25 reads at 0.75.
    vertices_.push_back({{at.x, at.y}, color, {Clamp01(part.x), Clamp01(1 - part.y)}});
  }

  void Use(const Batch& batch) {
    // Flush draws with the old batch_, so it must run before the assignment. Only neighbours are
    // merged, which keeps the painting order.
    if (batch != batch_) Flush();
    batch_ = batch;
  }

  void Flush() {
    if (vertices_.empty()) return;
    const Rect box = toWindow_.Bounds(batch_.clip);
    const int left = RoundToInt(box.min.x), top = RoundToInt(box.min.y);
    // The edges are rounded, not the width: 10.4 to 20.6 gives 10 to 21, so clips that touch leave
    // no gap.
    const SDL_Rect clip{left, top, RoundToInt(box.max.x) - left, RoundToInt(box.max.y) - top};
    SDL_RenderSetClipRect(renderer_.get(), &clip);
    if (batch_.texture) {
      SDL_SetTextureBlendMode(batch_.texture,
                              batch_.blended ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    }
    SDL_RenderGeometry(renderer_.get(), batch_.texture, vertices_.data(),
                       static_cast<int>(vertices_.size()), nullptr, 0);
    vertices_.clear();
  }

  // The reference stays good while other copies come and go, as a map does not move its entries. A
  // failed upload stays as an entry without a handle, so it is not tried again every frame.
  const Copy& CopyOf(Texture& texture, int level, bool silhouette) {
    const auto [entry, added] = copies_.try_emplace({&texture, level, silhouette});
    Copy& copy = entry->second;
    copy.lastDrawn = frame_;
    if (!added) return copy;
    copy.large = texture.Header().columns * texture.Header().rows > kLargePixels;
    // Copies used in this frame have age 0, so neither the new entry nor the texture of a waiting
    // batch can be dropped.
    if (copy.large) DropStaleCopies();
    if (silhouette) {
      Image white = texture.Pixels(level);
      // White takes on the quad's colour when drawn, leaving the picture's shape filled with that
      // colour.
      for (Pixel& pixel : white.pixels) pixel = {255, 255, 255, pixel.a};
      Upload(white, copy);
    } else {
      Upload(texture.Pixels(level), copy);
    }
    copy.source = texture.weak_from_this();
    copy.revision = texture.Revision();
    texture.PixelsUploaded();
    return copy;
  }

  // Makes room: the large pictures of a closed window are decoded again if it reopens.
  void DropStaleCopies() {
    std::erase_if(copies_, [this](const auto& entry) {
      // A large copy last drawn in frame 100 can go from frame 131 on; small ones are left alone.
      return entry.second.large && frame_ - entry.second.lastDrawn > kStaleFrames;
    });
  }

  void Upload(const Image& image, Copy& copy) {
    copy.opaque = image.IsOpaque();
    copy.handle.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA32,
                                        SDL_TEXTUREACCESS_STATIC, image.width, image.height));
    if (!copy.handle) return Log::Error("无法创建纹理：{}", SDL_GetError());
    SDL_SetTextureScaleMode(copy.handle.get(), SDL_ScaleModeLinear);
    SDL_UpdateTexture(copy.handle.get(), nullptr, image.pixels.data(), image.width * 4);
  }

  // Declared before copies_, so the textures are destroyed while their renderer still exists.
  std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> renderer_{nullptr, SDL_DestroyRenderer};
  std::map<std::tuple<const Texture*, int, bool>, Copy> copies_;
  std::vector<SDL_Vertex> vertices_;
  int64_t frame_ = 0;
  Batch batch_;
  Affine toWindow_;
};

}  // namespace

std::unique_ptr<WindowPainter> MakeWindowPainter(SDL_Window& window) {
  return std::make_unique<SdlPainter>(window);
}

}  // namespace engine
