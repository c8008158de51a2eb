// The attic's darkness, which drops behind the furniture when the lamp is lit.
#pragma once

#include "engine/render/renderer.h"
#include "shell/base/base_object.h"

namespace game {

class LightLayerControl_Level28 : public BaseObject {
 public:
  static void Describe(Type<LightLayerControl_Level28>& type) {
    type.Extends<BaseObject>()
        .Field("meshRender", &LightLayerControl_Level28::meshRender)
        .Field("sortingLayer", &LightLayerControl_Level28::sortingLayer)
        .Method("ChangeLightLayer", &LightLayerControl_Level28::ChangeLightLayer);
  }

  void ChangeLightLayer() { meshRender->sortingLayer = SortingLayer::Named(sortingLayer); }

  Ref<Renderer> meshRender;
  std::string sortingLayer = "FloorLayer";
};

}  // namespace game
