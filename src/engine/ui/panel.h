// The root that scales an interface to the screen, and the panels that draw its widgets.
#pragma once

#include <optional>
#include <vector>

#include "engine/render/renderer.h"

namespace engine {

class Widget;

// Draws the widgets on and below its object, down to the next panel, as one renderer: its sorting
// layer, order and depth place them all.
class Panel : public Renderer {
 public:
  static void Describe(Type<Panel>& type);

  void Draw(DrawList& list) override;

  float alpha = 1;  // Fades every widget below it, those of other panels too.

 private:
  // What an object hands down to its children.
  struct Inherited {
    float opacity = 1;
    std::optional<Rect> clip;

    void Take(const Object& object);
  };
  struct Item {
    const Widget* widget;
    Inherited look;
  };
  void Gather(const Object& object, Inherited look);

  std::vector<Item> items_;
};

// Keeps its object in the middle of the camera that draws its layer, scaled so that `height` design
// pixels fill the view.
class UiRoot : public Component {
 public:
  static void Describe(Type<UiRoot>& type);

  void SetHeight(int pixels);

  int height = 1080;

 protected:
  virtual float ShownHeight() const { return static_cast<float>(height); }
  void WhenEnabled() override { Fit(); }
  void Update() override { Fit(); }

 private:
  void Fit();
};

// A root that scales by a reference resolution: `match` 0 shows exactly its width, 1 its height.
class CanvasScaler : public UiRoot {
 public:
  static void Describe(Type<CanvasScaler>& type);

  Vec2 referenceResolution{1920, 1080};
  float match = 0;

 protected:
  float ShownHeight() const override;
};

}  // namespace engine
