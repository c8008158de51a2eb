#include "engine/platform/sdl/painter.h"

#include <SDL.h>

#include <atomic>
#include <climits>
#include <cmath>
#include <map>
#include <optional>
#include <tuple>

#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/platform/sdl/part_copy.h"
#include "engine/platform/window.h"
#include "engine/render/damage.h"
#include "engine/render/draw_list.h"
#include "engine/render/shown_part.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

constexpr Rect kWhole{{0, 0}, {1, 1}};

// With a little give for rounding.
bool Holds(const Rect& outer, const Rect& inner) {
  constexpr float kGive = 1e-4f;
  return inner.min.x >= outer.min.x - kGive && inner.min.y >= outer.min.y - kGive &&
         inner.max.x <= outer.max.x + kGive && inner.max.y <= outer.max.y + kGive;
}

SDL_Color ToSdl(Color color) {
  const auto byte = [](float value) {
    return static_cast<Uint8>(RoundToInt(Clamp01(value) * 255));
  };
  return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

// Paints only where the frame changed, over the last picture: the window's own back buffer where
// parts of it can be shown without a swap, else a picture of the window's size that is copied to
// the window whole. Without a graphics card, pixels are what the frames cost, and that copy most.
SDL_Rect ToSdlRect(const Rect& box) {
  const int left = RoundToInt(box.min.x), top = RoundToInt(box.min.y);
  return {left, top, RoundToInt(box.max.x) - left, RoundToInt(box.max.y) - top};
}

class SdlPainter final : public WindowPainter {
 public:
  explicit SdlPainter(SDL_Window& window) {
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    // SDL's shaders stay on: without them, SDL 2.26 turns GL's texturing off behind its own back
    // when it makes a texture, so what is drawn next in that frame comes out white. They cost no
    // more. Nothing here needs a depth buffer.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    renderer_.reset(SDL_CreateRenderer(&window, -1, 0));
    if (!renderer_) throw Error(std::string("无法在窗口上绘制：") + SDL_GetError());
    SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_BLEND);
    partCopy_ = FindPartCopy(window, *renderer_);
    canKeep_ = !partCopy_ && SDL_RenderTargetSupported(renderer_.get());
    SDL_AddEventWatch(&Watch, this);
  }

  ~SdlPainter() override { SDL_DelEventWatch(&Watch, this); }

  void Paint(const DrawList& list, const Damage& damage) override {
    PixelSize output;
    SDL_GetRendererOutputSize(renderer_.get(), &output.width, &output.height);
    const bool redo = lost_.exchange(false) || output != keptSize_ || (!Keeps() && exposed_);
    if (damage.None() && !redo) return;
    std::erase_if(copies_, [](const auto& entry) {
      const auto source = entry.second.source.lock();
      return !source || source->Revision() != entry.second.revision;
    });
    if (output != keptSize_ || (redo && kept_)) Keep(output);
    ++frame_;
    Place(list, output);
    FindShownParts(list, output);
    // What came into the frame hidden, such as a story's next shot under its curtain, starts
    // decoding. What is in the frame, though perhaps covered, keeps its copies. A large picture
    // that arrives makes room at once, before its pixels are decoded, rather than as it goes to
    // the card. Of those, one at a time is decoded ahead: a shot that brings several would
    // otherwise hold all their pixels at once. The others are decoded as they are painted, each
    // once the one before is on the card and its pixels are let go.
    bool arriving = false;
    Texture* next = nullptr;
    bool decodingAhead = false;
    for (const DrawList::Quad& quad : list.Quads()) {
      if (!quad.texture) continue;
      bool copied = false;
      ForCopiesOf(*quad.texture, [&](Copy& copy) {
        copy.lastDrawn = frame_;
        copied = true;
      });
      if (quad.texture->IsSmall()) {
        quad.texture->Prefetch();
      } else if (!copied) {
        arriving = true;
        const bool started = quad.texture->IsDecoding() || quad.texture->IsDecoded();
        decodingAhead = decodingAhead || started;
        if (!started && !next) next = quad.texture;
      }
    }
    if (next && !decodingAhead) next->Prefetch();
    if (arriving) DropStaleCopies();
    SDL_SetRenderTarget(renderer_.get(), kept_.get());
    if (redo || !Keeps() || damage.Whole()) {
      PaintWhole(list, output);
      shownWhole_ = true;
    } else {
      for (const Rect& area : damage.Areas()) {
        PaintArea(list, toWindow_.Bounds(area));
        shown_.push_back(ToSdlRect(area_));
      }
    }
    KeepShown(list, CoveringQuad(list, toWindow_.Bounds({{}, list.ScreenSize()})).value_or(0));
    painted_ = true;
  }

  void LetGoOfHidden() override {
    std::erase_if(copies_, [this](const auto& entry) {
      return entry.second.large && entry.second.lastShown < frame_;
    });
  }

  void Show() override {
    if (!painted_ && !exposed_) return;
    painted_ = false;
    if (partCopy_) {
      SDL_RenderFlush(renderer_.get());
      if (exposed_.exchange(false) || shownWhole_) {
        partCopy_->Show({0, 0, keptSize_.width, keptSize_.height}, keptSize_.height);
      } else {
        for (const SDL_Rect& box : shown_) partCopy_->Show(box, keptSize_.height);
      }
      shown_.clear();
      shownWhole_ = false;
      return;
    }
    exposed_ = false;
    if (kept_) {
      SDL_SetRenderTarget(renderer_.get(), nullptr);
      SDL_RenderSetClipRect(renderer_.get(), nullptr);
      SDL_RenderCopy(renderer_.get(), kept_.get(), nullptr, nullptr);
    }
    SDL_RenderPresent(renderer_.get());
  }

 private:
  // A texture on the graphics card.
  struct Copy {
    std::weak_ptr<Texture> source;
    uint64_t revision = 0;
    int64_t lastDrawn = 0;  // In the list, though perhaps covered.
    int64_t lastShown = 0;  // Not under an opaque picture of the whole screen.
    bool large = false;
    bool opaque = false;
    // Of the picture, 0 to 1 and y up: what is on the card, and what of that can be drawn (the
    // rest is there for filtering at the edge).
    Rect uploaded = kWhole, held = kWhole;
    bool whole[2] = {false, false};  // Across and up: it once showed more than was on the card.
    std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)> handle{nullptr, SDL_DestroyTexture};
  };
  // What of a large picture lies in the window this frame, of its 0 to 1 square and y up.
  struct Shown {
    Rect part;
    Affine shape;
    uint64_t revision = 0;  // Of the texture, which tells it from a later one at its address.
    // Across and up: drawn once, and where it was in the frame before; or, when new, reaching
    // out of the window on both sides.
    bool still[2] = {false, false};
  };

  // What the triangles of one call share.
  struct Batch {
    SDL_Texture* texture = nullptr;
    Rect clip;
    bool blended = true;
    bool operator==(const Batch&) const = default;
  };

  // The window system may throw away what it shows, and a graphics card its textures.
  static int Watch(void* self, SDL_Event* event) {
    auto& painter = *static_cast<SdlPainter*>(self);
    if (event->type == SDL_RENDER_TARGETS_RESET || event->type == SDL_RENDER_DEVICE_RESET) {
      painter.lost_ = true;
    }
    if (event->type == SDL_WINDOWEVENT && (event->window.event == SDL_WINDOWEVENT_EXPOSED ||
                                           event->window.event == SDL_WINDOWEVENT_SHOWN ||
                                           event->window.event == SDL_WINDOWEVENT_RESTORED)) {
      painter.exposed_ = true;
    }
    return 0;
  }

  bool Keeps() const { return partCopy_ || kept_; }

  void Keep(PixelSize output) {
    keptSize_ = output;
    kept_.reset();
    if (!canKeep_) return;
    kept_.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888,
                                  SDL_TEXTUREACCESS_TARGET, output.width, output.height));
    if (!kept_) return Log::Warning("每帧整幅重绘：{}", SDL_GetError());
    SDL_SetTextureScaleMode(kept_.get(), SDL_ScaleModeNearest);
    SDL_SetTextureBlendMode(kept_.get(), SDL_BLENDMODE_NONE);
  }

  void Place(const DrawList& list, PixelSize output) {
    const Vec2 screen = list.ScreenSize();
    const PixelRect box = Letterbox({RoundToInt(screen.x), RoundToInt(screen.y)}, output);
    const Vec2 scale{static_cast<float>(box.width) / screen.x,
                     static_cast<float>(box.height) / screen.y};
    toWindow_ = Affine::From({static_cast<float>(box.x), static_cast<float>(box.y + box.height)}, 0,
                             {scale.x, -scale.y});
    barred_ = box.width != output.width || box.height != output.height;
  }

  // Of a large picture only what the window shows goes to the card, along an axis that the picture
  // stands still along: a room's backdrop holds margins for windows of other shapes. One that pans
  // or zooms goes whole along the axes it moves along, so that it need not go again. A new one
  // counts as still where it reaches out of the window on both sides, as a backdrop does. A story's
  // shot that pans or zooms has moved under its curtain before it shows.
  void FindShownParts(const DrawList& list, PixelSize output) {
    const Rect window{{}, {static_cast<float>(output.width), static_cast<float>(output.height)}};
    std::swap(partsShown_, partsBefore_);
    partsShown_.clear();
    for (const DrawList::Quad& quad : list.Quads()) {
      if (!quad.texture || quad.texture->IsSmall()) continue;
      const Rect part = PartInWindow(quad, toWindow_, window);
      if (Shown* shown = ShownPartOf(partsShown_, *quad.texture)) {
        shown->part = shown->part.Empty() ? part : shown->part.Union(part);
        shown->still[0] = shown->still[1] = false;
        continue;
      }
      Shown& shown =
          partsShown_.emplace_back(quad.texture, Shown{part, quad.shape, quad.revision}).second;
      const Shown* before = ShownPartOf(partsBefore_, *quad.texture);
      if (before && before->revision == quad.revision) {
        const Affine& was = before->shape;
        const Affine& is = quad.shape;
        shown.still[0] = was.xAxis == is.xAxis && was.origin.x == is.origin.x;
        shown.still[1] = was.yAxis == is.yAxis && was.origin.y == is.origin.y;
      } else {
        const Rect bounds = toWindow_.Bounds(quad.shape.Bounds(kWhole));
        shown.still[0] = bounds.min.x < window.min.x && bounds.max.x > window.max.x;
        shown.still[1] = bounds.min.y < window.min.y && bounds.max.y > window.max.y;
      }
    }
  }

  static Shown* ShownPartOf(std::vector<std::pair<const Texture*, Shown>>& parts,
                            const Texture& texture) {
    for (auto& [key, shown] : parts) {
      if (key == &texture) return &shown;
    }
    return nullptr;
  }

  void PaintWhole(const DrawList& list, PixelSize output) {
    const Vec2 screen = list.ScreenSize();
    area_ = {{}, {static_cast<float>(output.width), static_cast<float>(output.height)}};
    const std::optional<size_t> cover = CoveringQuad(list, toWindow_.Bounds({{}, screen}));
    if (!cover || barred_) {
      const SDL_Color clear = ToSdl(barred_ ? Color::Black() : list.background);
      SDL_RenderSetClipRect(renderer_.get(), nullptr);
      SDL_SetRenderDrawColor(renderer_.get(), clear.r, clear.g, clear.b, 255);
      SDL_RenderClear(renderer_.get());
    }
    if (!cover && barred_ && list.background != Color::Black()) {
      PaintQuad({nullptr, 0, Affine::From({}, 0, screen), {}, {{}, screen}, list.background});
    }
    PaintQuads(list, cover.value_or(0));
    for (const DrawList::Mesh& mesh : list.overlay) {
      Use({CopyOf(*mesh.texture, 0, false).handle.get(), mesh.clip, true});
      for (const DrawList::Vertex& vertex : mesh.triangles) {
        AddVertex(vertex.position, vertex.part, ToSdl(vertex.color));
      }
    }
    Flush();
  }

  // `area` is in window pixels, within the screen's box.
  void PaintArea(const DrawList& list, const Rect& area) {
    area_ = {{std::floor(area.min.x), std::floor(area.min.y)},
             {std::ceil(area.max.x), std::ceil(area.max.y)}};
    const std::optional<size_t> cover = CoveringQuad(list, area_);
    if (!cover) {
      const SDL_Color color = ToSdl(list.background);
      const SDL_Rect rect = ToSdlRect(area_);
      SDL_RenderSetClipRect(renderer_.get(), &rect);
      SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_NONE);
      SDL_SetRenderDrawColor(renderer_.get(), color.r, color.g, color.b, 255);
      SDL_RenderFillRect(renderer_.get(), &rect);
      SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_BLEND);
    }
    PaintQuads(list, cover.value_or(0));
    Flush();
  }

  // What lies under an opaque quad that covers the whole area would not show.
  std::optional<size_t> CoveringQuad(const DrawList& list, const Rect& area) {
    const std::vector<DrawList::Quad>& quads = list.Quads();
    for (size_t i = quads.size(); i-- > 0;) {
      const DrawList::Quad& quad = quads[i];
      if (quad.paint.color.a < 1 || quad.paint.silhouette || quad.shape.xAxis.y != 0 ||
          quad.shape.yAxis.x != 0) {
        continue;
      }
      const Rect covered =
          toWindow_.Bounds(quad.shape.Bounds({{0, 0}, {1, 1}}).Intersection(quad.clip));
      if (covered.min.x > area.min.x || covered.min.y > area.min.y || covered.max.x < area.max.x ||
          covered.max.y < area.max.y) {
        continue;
      }
      if (!quad.texture) return i;
      const Copy& copy = CopyOf(*quad.texture, LevelOf(quad), false);
      if (copy.handle && copy.opaque) return i;
    }
    return std::nullopt;
  }

  void PaintQuads(const DrawList& list, size_t first) {
    const std::vector<DrawList::Quad>& quads = list.Quads();
    for (size_t i = first; i < quads.size(); ++i) {
      // One that only touches the area paints nothing there.
      if (!toWindow_.Bounds(quads[i].shape.Bounds(kWhole)).Intersection(area_).Empty()) {
        PaintQuad(quads[i]);
      }
    }
  }

  int LevelOf(const DrawList::Quad& quad) const {
    return quad.texture->LevelFor(toWindow_ * quad.shape, quad.part);
  }

  void PaintQuad(const DrawList::Quad& quad) {
    if (quad.texture) {
      const Copy& copy = CopyOf(*quad.texture, LevelOf(quad), quad.paint.silhouette);
      if (!copy.handle) return;
      // Not blending a backdrop matters where there is no graphics card.
      Use({copy.handle.get(), quad.clip, !copy.opaque || quad.paint.color.a < 1});
      if (copy.uploaded != kWhole) return PaintPartOf(quad, copy.uploaded, ToSdl(quad.paint.color));
    } else {
      Use({nullptr, quad.clip, true});
    }
    const SDL_Color color = ToSdl(quad.paint.color);
    for (const Vec2 corner : {Vec2{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}}) {
      AddVertex(quad.shape.Point(corner), quad.part.min + quad.part.Size() * corner, color);
    }
  }

  // Only the share of the quad whose picture is on the card, which holds all that the window shows.
  void PaintPartOf(const DrawList::Quad& quad, const Rect& uploaded, SDL_Color color) {
    const Rect share = ShareWithin(quad, uploaded);
    if (share.Empty()) return;
    const Vec2 size = uploaded.Size();
    for (const Vec2 corner : {Vec2{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}}) {
      const Vec2 at = share.min + share.Size() * corner;
      const Vec2 part = quad.part.min + quad.part.Size() * at;
      AddVertex(quad.shape.Point(at),
                {(part.x - uploaded.min.x) / size.x, (part.y - uploaded.min.y) / size.y}, color);
    }
  }

  void AddVertex(Vec2 screen, Vec2 part, SDL_Color color) {
    const Vec2 at = toWindow_.Point(screen);
    vertices_.push_back({{at.x, at.y}, color, {Clamp01(part.x), Clamp01(1 - part.y)}});
  }

  void Use(const Batch& batch) {
    if (batch != batch_) Flush();
    batch_ = batch;
  }

  void Flush() {
    if (vertices_.empty()) return;
    const SDL_Rect clip = ToSdlRect(toWindow_.Bounds(batch_.clip));
    const SDL_Rect area = ToSdlRect(area_);
    SDL_Rect inside;
    if (SDL_IntersectRect(&clip, &area, &inside)) {
      SDL_RenderSetClipRect(renderer_.get(), &inside);
      if (batch_.texture) {
        SDL_SetTextureBlendMode(batch_.texture,
                                batch_.blended ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
      }
      SDL_RenderGeometry(renderer_.get(), batch_.texture, vertices_.data(),
                         static_cast<int>(vertices_.size()), nullptr, 0);
    }
    vertices_.clear();
  }

  const Copy& CopyOf(Texture& texture, int level, bool silhouette) {
    const auto [entry, added] = copies_.try_emplace({&texture, level, silhouette});
    Copy& copy = entry->second;
    copy.lastDrawn = frame_;
    copy.large = !texture.IsSmall();
    const Shown* shown =
        copy.large && level == 0 && !silhouette ? ShownPartOf(partsShown_, texture) : nullptr;
    if (shown && shown->part.Empty()) shown = nullptr;
    if (!added && (!shown || Holds(copy.held, shown->part))) return copy;
    Rect part = kWhole;
    if (shown) {
      // Along an axis where it came to show more than is on the card, it goes whole from now on.
      const Rect& want = shown->part;
      copy.whole[0] = copy.whole[0] || want.min.x < copy.held.min.x || want.max.x > copy.held.max.x;
      copy.whole[1] = copy.whole[1] || want.min.y < copy.held.min.y || want.max.y > copy.held.max.y;
      const bool across = shown->still[0] && !copy.whole[0], up = shown->still[1] && !copy.whole[1];
      part = {{across ? want.min.x : 0, up ? want.min.y : 0},
              {across ? want.max.x : 1, up ? want.max.y : 1}};
    }
    if (copy.large) DropStaleCopies();
    if (silhouette) {
      Image white = texture.Pixels(level);
      for (Pixel& pixel : white.pixels) pixel = {255, 255, 255, pixel.a};
      Upload(white, copy, kWhole);
    } else {
      Upload(texture.Pixels(level), copy, part);
    }
    copy.source = texture.weak_from_this();
    copy.revision = texture.Revision();
    texture.PixelsUploaded();
    return copy;
  }

  template <class Use>
  void ForCopiesOf(const Texture& texture, Use use) {
    for (auto at = copies_.lower_bound({&texture, INT_MIN, false});
         at != copies_.end() && std::get<0>(at->first) == &texture; ++at) {
      use(at->second);
    }
  }

  // What is still on the screen counts as shown, though only a part of the screen was painted.
  // What lies under `shown` is covered.
  void KeepShown(const DrawList& list, size_t shown) {
    const std::vector<DrawList::Quad>& quads = list.Quads();
    for (size_t i = shown; i < quads.size(); ++i) {
      if (quads[i].texture)
        ForCopiesOf(*quads[i].texture, [this](Copy& copy) { copy.lastShown = frame_; });
    }
  }

  // Makes room: a large picture out of the frame, such as a closed window's or a story's passed
  // shot's, gives way to a new one. It is decoded again if it comes back.
  void DropStaleCopies() {
    std::erase_if(copies_, [this](const auto& entry) {
      return entry.second.large && entry.second.lastDrawn < frame_;
    });
  }

  // `part` of the image, and a pixel round it for filtering.
  void Upload(const Image& image, Copy& copy, const Rect& part) {
    const PixelBox box = part == kWhole ? PixelBox{0, 0, image.width, image.height}
                                        : PixelsHolding(part, image.width, image.height);
    copy.uploaded = part == kWhole ? kWhole : PartOf(box, image.width, image.height, false);
    copy.held = part == kWhole ? kWhole : PartOf(box, image.width, image.height, true);
    copy.opaque = image.IsOpaque();
    copy.handle.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA32,
                                        SDL_TEXTUREACCESS_STATIC, box.Width(), box.Height()));
    if (!copy.handle) return Log::Error("无法创建纹理：{}", SDL_GetError());
    SDL_SetTextureScaleMode(copy.handle.get(), SDL_ScaleModeLinear);
    SDL_UpdateTexture(copy.handle.get(), nullptr,
                      &image.pixels[static_cast<size_t>(box.top) * image.width + box.left],
                      image.width * 4);
  }

  std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> renderer_{nullptr, SDL_DestroyRenderer};
  std::map<std::tuple<const Texture*, int, bool>, Copy> copies_;
  // This frame's and the last's.
  std::vector<std::pair<const Texture*, Shown>> partsShown_, partsBefore_;
  std::vector<SDL_Vertex> vertices_;
  int64_t frame_ = 0;
  Batch batch_;
  Affine toWindow_;
  bool barred_ = false;
  Rect area_;  // Of the window, where painting goes now.

  // The back buffer keeps the picture, or else `kept_` does, when the card can paint into it.
  std::unique_ptr<PartCopy> partCopy_;
  std::vector<SDL_Rect> shown_;  // What to show of the back buffer, unless all of it.
  bool shownWhole_ = false;
  std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)> kept_{nullptr, SDL_DestroyTexture};
  PixelSize keptSize_;
  bool canKeep_ = false;
  bool painted_ = false;
  std::atomic<bool> exposed_ = false;
  std::atomic<bool> lost_ = false;
};

}  // namespace

std::unique_ptr<WindowPainter> MakeSdlPainter(SDL_Window& window) {
  return std::make_unique<SdlPainter>(window);
}

}  // namespace engine
