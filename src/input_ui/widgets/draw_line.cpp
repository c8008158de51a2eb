/*
 * Draws each segment with a `Line` object taken from a pool. An inactive owner marks a line as
 * free, so `Clean` returns lines to the pool just by hiding them. When none is free, a copy of
 * `lineInstance` is made and kept for later.
 */
#include "input_ui/widgets/draw_line.h"

#include "engine/render/sprite.h"

namespace game {

void DrawLine::Describe(Type<DrawLine>& type) {
  type.Extends<BaseObject>()
      .Field("lineInstance", &DrawLine::lineInstance)
      .Field("parent", &DrawLine::parent)
      .Field("useWorldSpace", &DrawLine::useWorldSpace)
      .Field("thick", &DrawLine::thick)
      .Field("sortLayerName", &DrawLine::sortLayerName)
      .Field("sortOrder", &DrawLine::sortOrder)
      .Method("Clean", &DrawLine::Clean);
}

void DrawLine::OnCreate() {
  BaseObject::OnCreate();
  // Lines already placed under the parent join the pool; those that are active become free at the
  // next `Clean`.
  for (const Ref<Object>& child : parent->Children()) {
    if (const auto line = child->Get<Line>()) cacheLines.push_back(line);
  }
}

Ref<Line> DrawLine::GetCacheRender() const {
  for (const Ref<Line>& line : cacheLines) {
    if (line && !line->Owner().ActiveSelf()) return line;
  }
  return nullptr;
}

void DrawLine::DrawLineBy(const DrawLineVO& vo) {
  Ref<Line> line = GetCacheRender();
  if (!line) {
    // Tested before copying, so a template without a `Line` leaves no stray object behind.
    if (!lineInstance->Get<Line>()) return;
    line = cacheLines.emplace_back(Instantiate(lineInstance, parent)->Get<Line>());
  }
  line->Owner().SetActive(true);
  // Everything is set anew, because a reused line still carries its last segment's look.
  line->worldSpace = useWorldSpace;
  line->sortingLayer = sortLayerName;
  line->order = sortOrder;
  line->width = thick;
  line->color = vo.color;
  line->points = {vo.from.xy(), vo.to.xy()};
}

void DrawLine::DrawByPoints(const std::vector<DrawLineVO>& points) {
  for (const DrawLineVO& vo : points) DrawLineBy(vo);
}

void DrawLine::Clean() {
  for (const Ref<Line>& line : cacheLines) {
    if (line) line->Owner().SetActive(false);
  }
}

}  // namespace game
