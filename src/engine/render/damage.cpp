#include "engine/render/damage.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <utility>

#include "engine/render/texture.h"

namespace engine {
namespace {

using Quad = DrawList::Quad;

// Above this share of the screen, painting it all costs no more than painting the parts.
constexpr float kWholeShare = 0.6f;
// Areas closer than this are painted as one; a draw call costs about as many pixels.
constexpr float kNearPixels = 64 * 64;
// Round ink, the blur of a picture's halved copy, drawn where it is shrunk.
constexpr float kInkMargin = 3;

bool Same(const Quad& a, const Quad& b) {
  return a.revision == b.revision && a.texture == b.texture && a.shape == b.shape &&
         a.part == b.part && a.clip == b.clip && a.paint.color == b.paint.color &&
         a.paint.silhouette == b.paint.silhouette;
}

uint64_t Hash(const Quad& quad) {
  uint64_t hash = quad.revision ^ (quad.paint.silhouette ? 0x9e3779b97f4a7c15 : 0);
  const auto mix = [&hash](float value) {
    hash = (hash ^ std::bit_cast<uint32_t>(value)) * 0x100000001b3;
    hash ^= hash >> 29;
  };
  for (const Vec2 v : {quad.shape.xAxis, quad.shape.yAxis, quad.shape.origin, quad.part.min,
                       quad.part.max, quad.clip.min, quad.clip.max}) {
    mix(v.x);
    mix(v.y);
  }
  for (const float channel :
       {quad.paint.color.r, quad.paint.color.g, quad.paint.color.b, quad.paint.color.a}) {
    mix(channel);
  }
  return hash;
}

// Known only for the pixels of the revision listed.
std::shared_ptr<const std::vector<Rect>> InkOf(const Quad& quad) {
  if (!quad.texture || quad.texture->Revision() != quad.revision) return nullptr;
  return quad.texture->Ink();
}

float AreaOf(const Rect& rect) { return rect.Size().x * rect.Size().y; }

}  // namespace

void Damage::Track(const DrawList& list) {
  areas_.clear();
  const Vec2 screen = list.ScreenSize();
  // The developer overlay changes with every frame anyway.
  const bool overlay = !list.overlay.empty();
  inkNow_.clear();
  for (const Quad& quad : list.Quads()) inkNow_.push_back(InkOf(quad));
  whole_ = !known_ || screen != screen_ || list.background != background_ || overlay || overlay_;
  screen_ = screen;
  if (!whole_) Compare(list.Quads());
  float painted = 0;
  for (const Rect& area : areas_) painted += AreaOf(area);
  if (whole_ || painted > kWholeShare * AreaOf({{}, screen})) {
    whole_ = true;
    areas_.assign(1, {{}, screen});
  }
  last_ = list.Quads();
  std::swap(lastInk_, inkNow_);
  background_ = list.background;
  overlay_ = overlay;
  known_ = true;
}

// Quads that are in both lists and keep their order among themselves change no pixel. The others
// change those they cover, in the old frame or the new. So the largest set that keeps its order
// is found, and the rest is damage.
void Damage::Compare(const std::vector<Quad>& now) {
  const std::vector<Quad>& was = last_;
  const size_t shorter = std::min(was.size(), now.size());
  size_t first = 0;
  while (first < shorter && Same(was[first], now[first])) ++first;
  size_t tail = 0;
  while (first + tail < shorter && Same(was[was.size() - 1 - tail], now[now.size() - 1 - tail])) {
    ++tail;
  }
  const int oldCount = static_cast<int>(was.size() - first - tail);
  const int newCount = static_cast<int>(now.size() - first - tail);
  if (oldCount == 0 && newCount == 0) return;

  const auto hashes = [first](const std::vector<Quad>& quads, int count, auto& out) {
    out.clear();
    for (int i = 0; i < count; ++i) out.push_back({Hash(quads[first + i]), i});
    std::sort(out.begin(), out.end());
  };
  hashes(was, oldCount, before_);
  hashes(now, newCount, after_);
  matchOf_.assign(newCount, -1);
  for (size_t a = 0, b = 0; a < before_.size() && b < after_.size();) {
    if (before_[a].first < after_[b].first) {
      ++a;
    } else if (after_[b].first < before_[a].first) {
      ++b;
    } else {
      if (Same(was[first + before_[a].second], now[first + after_[b].second])) {
        matchOf_[after_[b].second] = before_[a].second;
      }
      ++a;
      ++b;
    }
  }

  // The longest run of matches whose old places rise, by patience sorting.
  tails_.clear();
  previous_.assign(newCount, -1);
  for (int j = 0; j < newCount; ++j) {
    if (matchOf_[j] < 0) continue;
    const auto at = std::lower_bound(tails_.begin(), tails_.end(), matchOf_[j],
                                     [this](int tail, int old) { return matchOf_[tail] < old; });
    if (at != tails_.begin()) previous_[j] = *(at - 1);
    if (at == tails_.end()) {
      tails_.push_back(j);
    } else {
      *at = j;
    }
  }
  keptNew_.assign(newCount, false);
  keptOld_.assign(oldCount, false);
  for (int j = tails_.empty() ? -1 : tails_.back(); j >= 0; j = previous_[j]) {
    keptNew_[j] = true;
    keptOld_[matchOf_[j]] = true;
  }
  for (int i = 0; i < oldCount; ++i) {
    if (!keptOld_[i]) Add(was[first + i], lastInk_[first + i].get());
  }
  for (int j = 0; j < newCount; ++j) {
    if (!keptNew_[j]) Add(now[first + j], inkNow_[first + j].get());
  }
}

// Where the picture has ink, if that is known, else the whole quad.
void Damage::Add(const Quad& quad, const std::vector<Rect>* ink) {
  const auto addBox = [this, &quad](const Rect& unit, float margin) {
    const Rect box = quad.shape.Bounds(unit).Intersection(quad.clip);
    const Rect area = Rect{{std::floor(box.min.x) - margin, std::floor(box.min.y) - margin},
                           {std::ceil(box.max.x) + margin, std::ceil(box.max.y) + margin}}
                          .Intersection({{}, screen_});
    if (!area.Empty()) Add(area);
  };
  const Vec2 size = quad.part.Size();
  if (!ink || size.x <= 0 || size.y <= 0) {
    // A pixel's worth beyond, for filtering and rounding in a scaled window.
    return addBox({{0, 0}, {1, 1}}, 1);
  }
  for (const Rect& box : *ink) {
    const Rect drawn = box.Intersection(quad.part);
    if (drawn.Empty()) continue;
    const Vec2 from = drawn.min - quad.part.min, to = drawn.max - quad.part.min;
    addBox({{from.x / size.x, from.y / size.y}, {to.x / size.x, to.y / size.y}}, kInkMargin);
  }
}

void Damage::Add(Rect area) {
  for (size_t i = 0; i < areas_.size();) {
    const Rect joined = areas_[i].Union(area);
    if (AreaOf(joined) <= AreaOf(areas_[i]) + AreaOf(area) + kNearPixels) {
      area = joined;
      areas_[i] = areas_.back();
      areas_.pop_back();
      i = 0;
    } else {
      ++i;
    }
  }
  areas_.push_back(area);
  if (areas_.size() > kMostAreas) MergeClosest();
}

void Damage::MergeClosest() {
  size_t best = 0, other = 1;
  float waste = INFINITY;
  for (size_t i = 0; i < areas_.size(); ++i) {
    for (size_t k = i + 1; k < areas_.size(); ++k) {
      const float extra =
          AreaOf(areas_[i].Union(areas_[k])) - AreaOf(areas_[i]) - AreaOf(areas_[k]);
      if (extra < waste) {
        waste = extra;
        best = i;
        other = k;
      }
    }
  }
  const Rect joined = areas_[best].Union(areas_[other]);
  areas_.erase(areas_.begin() + static_cast<std::ptrdiff_t>(other));
  areas_.erase(areas_.begin() + static_cast<std::ptrdiff_t>(best));
  Add(joined);
}

}  // namespace engine
