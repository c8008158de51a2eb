/*
 * Renderers enlist themselves, and each Draw phase sorts them, lets each camera add them to a draw
 * list, and hands that list to the window's painter and the listeners. The same pass settles
 * visibility: a renderer is seen when its drawing added a quad for some camera. Captures go
 * through the same sorting and drawing with a list of their own, which is rasterized in memory.
 * Sorting has to come before any view is drawn, since it drops the dead renderers that `DrawView`
 * would otherwise dereference.
 */
#include "engine/render/drawing.h"

#include <algorithm>

#include "engine/core/frame.h"
#include "engine/core/per_run.h"
#include "engine/platform/painter.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/damage.h"
#include "engine/render/draw_list.h"
#include "engine/render/font.h"
#include "engine/render/overlay.h"
#include "engine/render/rasterize.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/scenes.h"

namespace engine {
namespace {

struct Entry {
  Ref<Renderer> renderer;
  SortKey key;
  // Cleared by `Sort`, set by `DrawView` for whichever camera gets a quad from it.
  bool seen = false;
};

struct State {
  // Kept in order from frame to frame, since the order seldom changes.
  std::vector<Entry> entries;
  DrawList frame;
  Damage damage;
  std::unique_ptr<WindowPainter> painter;
  CallbackList<const DrawList&, const Damage&> onPainting;
};
PerRun<State> state;

bool IsSeen() { return state().painter && !Window::Current().IsMinimised(); }

}  // namespace

void Drawing::Start() {
  state().painter = Window::Current().MakePainter();
  if (state().painter) Texture::SetDecoding(Texture::Decoding::InBackground);
  Frame::On(Phase::Draw).Add(&BuildFrame);
  Scenes::OnLoading().Add([] {
    Texture::ReleaseUnused();
    if (state().painter) state().painter->LetGoOfHidden();
  });
  Scenes::OnLoaded().Add([](const std::string&) { Texture::ReleaseIdle(); });
}

void Drawing::Enlist(Renderer& renderer) {
  // Testing and setting the flag in one step gives a renderer a single entry however often it
  // enlists.
  if (!std::exchange(renderer.listed_, true)) state().entries.push_back({&renderer});
}

void Drawing::Sort() {
  std::vector<Entry>& entries = state().entries;
  // The test also refreshes each entry's key and flags. A disabled renderer loses both its entry
  // and its `listed_` flag, so it must enlist again to be drawn.
  std::erase_if(entries, [](Entry& entry) {
    Renderer* renderer = entry.renderer.get();
    if (!renderer) return true;
    renderer->listed_ = renderer->ActiveAndEnabled();
    entry.key = renderer->Key();
    entry.seen = false;
    return !renderer->listed_;
  });
  const auto behind = [](const Entry& a, const Entry& b) { return a.key < b.key; };
  if (!std::is_sorted(entries.begin(), entries.end(), behind)) {
    std::sort(entries.begin(), entries.end(), behind);
  }
}

void Drawing::DrawView(const Camera& camera, DrawList& list) {
  // With nothing listed yet, a camera's clear colour can simply be the background. After that it
  // has to cover what is there: if a first camera listed 40 quads, a second one that clears adds a
  // full-screen quad over them.
  if (camera.clear && list.Quads().empty()) {
    list.background = *camera.clear;
  } else if (camera.clear) {
    list.SetView({});
    list.Fill({}, {{}, list.ScreenSize()}, *camera.clear);
  }
  list.SetView(camera.View());
  for (Entry& entry : state().entries) {
    Renderer& renderer = *entry.renderer;
    if (!camera.mask.Has(renderer.Owner().Layer())) continue;
    // `Add` skips what is off screen or fully clear, so an unchanged count means that nothing
    // showed.
    const size_t before = list.Quads().size();
    const ClipScope* clip = renderer.clip_.get();
    if (clip) list.PushClip(clip->WorldBox());
    Guarded([&] { renderer.Draw(list); });
    // Left pushed, this clip would also cut every renderer drawn after it.
    if (clip) list.PopClip();
    entry.seen = entry.seen || list.Quads().size() > before;
  }
}

void Drawing::Build(DrawList& list) {
  Sort();
  list.Begin(Screen::Size());
  for (const Ref<Camera>& camera : Camera::All()) DrawView(*camera, list);
  Overlay::AddTo(list);
}

void Drawing::BuildFrame() {
  Overlay::RunWindows();
  Font::ForgetSurplusBitmaps();
  State& drawing = state();
  Build(drawing.frame);
  // Painted at once: the list does not keep its textures alive.
  if (IsSeen() || !drawing.onPainting.Empty()) drawing.damage.Track(drawing.frame);
  if (IsSeen()) {
    drawing.painter->Paint(drawing.frame, drawing.damage);
  } else if (drawing.painter) {
    drawing.damage.Forget();  // Minimised: the window keeps nothing.
  }
  // Raised without a window or minimised too, so listeners get every frame.
  drawing.onPainting.Raise(drawing.frame, drawing.damage);

  // Gathered first, so that whatever `SetVisible` sets off may change the entries without
  // upsetting the loop over them.
  std::vector<Ref<Renderer>> changed;
  for (const Entry& entry : state().entries) {
    if (entry.renderer->visible_ != entry.seen) changed.push_back(entry.renderer);
  }
  for (const Ref<Renderer>& renderer : changed) {
    renderer->SetVisible(!renderer->visible_ && renderer->ActiveAndEnabled());
  }
}

void Drawing::Present() {
  if (IsSeen()) state().painter->Show();
}

Image Drawing::Capture() {
  DrawList list;
  Build(list);
  // The whole screen gets an opaque background even when a camera's clear colour is see-through.
  list.background.a = 1;
  return Rasterize(list);
}

Image Drawing::Capture(const Camera& camera) {
  Sort();
  DrawList list;
  list.Begin(Screen::Size());
  list.background = Color::Clear();
  // The overlay is not added here, so developer windows stay out of a single camera's picture.
  DrawView(camera, list);
  return Rasterize(list);
}

CallbackList<const DrawList&, const Damage&>& Drawing::OnPainting() { return state().onPainting; }

}  // namespace engine
