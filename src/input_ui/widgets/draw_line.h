// Draws straight coloured segments with lines that it reuses.
#pragma once

#include <vector>

#include "shell/base/base_object.h"

namespace engine {
class Line;
}

namespace game {

struct DrawLineVO {
  Vec3 from, to;
  Color color;
};

class DrawLine : public BaseObject {
 public:
  static void Describe(Type<DrawLine>& type);

  void DrawLineBy(const DrawLineVO& vo);
  void DrawByPoints(const std::vector<DrawLineVO>& points);
  // Hides every line.
  void Clean();
  // The first hidden line; none when all are in use.
  Ref<Line> GetCacheRender() const;

  Ref<Object> lineInstance;
  Ref<Object> parent;
  bool useWorldSpace = false;
  float thick = 0.1f;
  SortingLayer sortLayerName;
  int sortOrder = 0;

 protected:
  void OnCreate() override;

 private:
  std::vector<Ref<Line>> cacheLines;
};

}  // namespace game
