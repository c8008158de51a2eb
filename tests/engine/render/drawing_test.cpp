/*
 * Loads small scenes written as text, captures the screen and compares single pixels; further
 * cases cover visibility reports, background loading, errors for bad pictures and image coding.
 * The fixture registers the component types before a scene can name them, then mounts the content
 * and starts Drawing. Show adds the main camera, loads the scene and stores the capture in shot,
 * which Seen reads by world position. The capture does not follow the scene, so a test that
 * changes something after Show has to capture again before looking.
 */
#include "engine/render/drawing.h"

#include "engine/animation/types.h"
#include "engine/io/files.h"
#include "engine/io/temp_folder.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/render/types.h"
#include "support/built_content.h"
#include "support/scene_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr Pixel kBlack{0, 0, 0, 255}, kWhite{255, 255, 255, 255}, kRed{255, 0, 0, 255},
    kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255};

struct Watcher : Component, VisibilityHandler {
  // The marks are appended in order, so one string shows both how many reports came and their
  // sequence.
  void OnBecameVisible() override { heard += "+"; }
  void OnBecameInvisible() override { heard += "-"; }
  std::string heard;
};

// Hides its object as it starts, when its field says so, as a flag in the save might.
struct Hider : Component {
  static void Describe(Type<Hider>& type) {
    type.Extends<Component>().Field("hides", &Hider::hides);
  }
  // Tells beforehand what WhenCreated will do, so the two must follow the same field.
  bool HidesOwnerAtFirst() const override { return hides; }
  void WhenCreated() override { Owner().SetActive(!hides); }
  bool hides = false;
};

class DrawingTest : public SceneTest {
 protected:
  DrawingTest() {
    RegisterRender(types);
    RegisterAnimation(types);
    types.Add<Watcher>();
    types.Add<Hider>();
    MountBuiltContent();
    Drawing::Start();
  }
  void Show(const std::string& objects) {
    // The camera goes after the objects, so the line numbers in error messages stay those of the
    // objects' own text. Its mask leaves out other layers, which need a camera of their own.
    Load(objects + "\n- { name: Eye, Camera: { main: true, mask: Default } }");
    shot = Drawing::Capture();
  }
  // At a world point, for a camera at the origin.
  Pixel Seen(float x, float y) {
    // A world unit is 100 pixels, the origin is the middle of 1920 x 1080, and rows count
    // downwards: (1.25, -0.5) reads pixel (1085, 590).
    return shot.At(RoundToInt(960 + x * 100), RoundToInt(540 - y * 100));
  }

  Image shot;
};

TEST_F(DrawingTest, PicturesAppearWhereTheyWereDrawnOnTheSheet) {
  Show(R"(
- { name: Red, Sprite: { place: Test/Swatches/red } }
- name: Shelf
  at: [5, 3]
  children: [{ name: Flag, Sprite: { place: Test/Swatches/flag } }]
- { name: Mirrored, at: [0, 3], scale: [-1, 1], Sprite: { picture: Test/Swatches/flag } })");
  EXPECT_EQ(Seen(-1.97f, 0.97f), kRed);
  EXPECT_EQ(Seen(-0.97f, 0.5f), kBlack);
  // The shelf stands at (5, 3), yet the flag keeps its place from the sheet: "place" sets the
  // world position whatever the parent's is.
  EXPECT_EQ(At("Shelf/Flag")->Position(), Vec3(1, -1, 0));
  EXPECT_EQ(Seen(1.25f, -0.5f), kGreen);
  EXPECT_EQ(Seen(1.75f, -0.5f), kBlack) << "a picture inside another is cut out of it";
  // The flag is green at 0.25 right of its centre, so under a scale of -1 the green is found at
  // 0.25 left.
  EXPECT_EQ(Seen(-0.25f, 3.5f), kGreen);
}

TEST_F(DrawingTest, LayerThenOrderThenNearnessThenWrittenOrderDecideWhatIsOnTop) {
  // A is red and has to end on top of the white B in each scene, even where a weaker rule favours
  // B, such as its order of 9 against A's layer.
  for (const char* scene : {
           "- { name: A, Sprite: { size: 1, color: [1, 0, 0], sortingLayer: Foreground } }\n"
           "- { name: B, Sprite: { size: 1, order: 9 } }",
           "- name: Scope\n  SortingScope: { sortingLayer: Foreground }\n"
           "  children: [{ name: A, Sprite: { size: 1, color: [1, 0, 0] } }]\n"
           "- { name: B, Sprite: { size: 1 } }",
           "- { name: A, Sprite: { size: 1, color: [1, 0, 0], order: 1 } }\n"
           "- { name: B, at: [0, 0, -1], Sprite: { size: 1 } }",
           "- { name: A, at: [0, 0, -1], Sprite: { size: 1, color: [1, 0, 0] } }\n"
           "- { name: B, Sprite: { size: 1 } }",
           "- { name: A, layer: UIWidgets, Sprite: { size: 1, color: [1, 0, 0], order: -9 } }\n"
           "- { name: Over, Camera: { depth: 1, mask: UIWidgets } }\n- { name: B, Sprite: { size: "
           "1 } }",
           "- { name: B, Sprite: { size: 1 } }\n"
           "- { name: A, Sprite: { size: 1, color: [1, 0, 0] } }",
       }) {
    // A new runtime clears out the scene before, and the content is then mounted again for it.
    runtime.emplace(types);
    MountBuiltContent();
    Show(scene);
    // Switching B off and on must not make it count as written later; in the last scene that would
    // put it over A.
    At("B")->SetActive(false);
    At("B")->SetActive(true);
    shot = Drawing::Capture();
    EXPECT_EQ(Seen(0, 0), kRed) << scene;
  }
}

TEST_F(DrawingTest, SlicesClipsSilhouettesAndLines) {
  Show(R"(
- { name: Frame, Sprite: { picture: Test/Swatches/frame, size: [4, 2] } }
- name: Slot
  at: [5, 0]
  ClipScope: { size: [1, 1] }
  children: [{ name: Wheel, Sprite: { size: 3 } }]
- { name: Ghost, at: [-5, 0], Sprite: { picture: Test/Swatches/flag, silhouette: true, color: [0, 0, 1] } }
- { name: Wire, at: [0, 3], Line: { points: [[-1, -1], [1, 1]], width: 0.2 } })");
  // The frame spans x from -2 to 2. Stretched to this size its white border stays thin: 0.07 from
  // the edge is border, 0.25 is already the blue inside.
  EXPECT_EQ(Seen(1.93f, 0), kWhite);
  EXPECT_EQ(Seen(1.75f, 0), kBlue);
  // The clip, 1 unit wide around x 5, ends at 5.5 and cuts the 3 unit wide wheel there.
  EXPECT_EQ(Seen(5.45f, 0.45f), kWhite);
  EXPECT_EQ(Seen(5.55f, 0), kBlack);
  // A silhouette takes the sprite's colour wherever the picture has ink, and the flag's cut-out
  // part stays clear.
  EXPECT_EQ(Seen(-4.75f, 0.5f), kBlue);
  EXPECT_EQ(Seen(-4.25f, 0.5f), kBlack);
  // The line runs from (-1, 2) to (1, 4) and passes through this point. The next point is 0.2
  // below, about 0.14 from the line and so beyond its half width of 0.1.
  EXPECT_EQ(Seen(0.5f, 3.5f), kWhite);
  EXPECT_EQ(Seen(0.5f, 3.3f), kBlack);
}

TEST_F(DrawingTest, AMovedCameraMapsBothWaysAndCanBeCapturedAlone) {
  Show("- { name: Dot, at: [10, 1], Sprite: { size: 1 } }");
  const Ref<Camera> camera = Camera::Main();
  camera->Owner().SetPosition({10, 0, 0});
  camera->size = 2.7f;
  // Size is half the view's height, so 5.4 units fill 1080 pixels, 200 to a unit. Screen y counts
  // upwards: 540 + 200 = 740. The lower left corner is 4.8 units left of the camera's x of 10.
  EXPECT_LT(Distance(camera->WorldToScreen({10, 1}), Vec2(960, 740)), 0.01f);
  EXPECT_LT(Distance(camera->ScreenToWorld({0, 0}), Vec2(5.2f, -2.7f)), 0.01f);
  const Image alone = Drawing::Capture(*camera);
  // Image rows count from the top, so screen height 740 is row 1080 - 740 = 340.
  EXPECT_EQ(alone.At(960, 340), kWhite);
  EXPECT_EQ(alone.At(0, 0).a, 0);
}

TEST_F(DrawingTest, ReportsComingIntoViewAndLeavingIt) {
  Show("- { name: Dot, at: [11, 0], Sprite: { size: 1 }, Watcher: {} }");
  // The view ends at x 9.6 and the dot is 0.5 to each side. It enters at 9, stays at 8, leaves at
  // 11 and enters at 0; switching it off afterwards adds the last mark.
  for (const float x : {9.f, 8.f, 11.f, 0.f}) {
    At("Dot")->SetPosition({x, 0, 0});
    Step();
  }
  At("Dot")->SetActive(false);
  EXPECT_EQ(At("Dot")->Get<Watcher>()->heard, "+-+-");
}

TEST_F(DrawingTest, EditedPixelsShow) {
  Show("- { name: Page, scale: 100, Sprite: {} }");
  // A reference to the sprite's own picture, so the edit reaches what is drawn. At scale 100 its 2
  // x 2 pixels span -1 to 1, and pixel (0, 0) is the upper left quarter.
  Picture& page = At("Page")->Get<Sprite>()->picture = Picture::FromImage(Image(2, 2, kWhite));
  page.EditPixels().At(0, 0) = kRed;
  shot = Drawing::Capture();
  EXPECT_EQ(Seen(-0.9f, 0.9f), kRed);
  EXPECT_EQ(Seen(-0.9f, -0.9f), kWhite);
}

TEST_F(DrawingTest, ABackgroundLoadWaitsForItsPicturesAndTheyGoWithTheScene) {
  Texture::SetDecoding(Texture::Decoding::InBackground);
  Content::MountText("Stages/Next.scene.yaml", "- { name: Back, Sprite: { picture: Rooms/1 } }");
  const auto load = Scenes::LoadInBackground("Next");
  while (!load->IsDone()) Step();
  // Held weakly, or the test itself would keep the texture alive after its scene has gone.
  const std::weak_ptr<Texture> texture = Texture::Open("Rooms/1");
  EXPECT_FALSE(texture.lock()->IsDecoding());
  Load("- { name: Empty }");
  EXPECT_TRUE(texture.expired());
}

// A story's later shots and a room's closed windows would otherwise hold their pixels all along.
// A skeleton's pictures count for each object that plays it, though the skeleton is read once. A
// component read after the picture can still say that it hides its object as the scene starts.
TEST_F(DrawingTest, ALargePictureOfSomethingHiddenIsDecodedOnlyWhenItComesIntoTheFrame) {
  Texture::SetDecoding(Texture::Decoding::InBackground);
  Content::MountText("Test/Backdrop.skeleton.yaml", "bones: [back: { picture: Rooms/3 }]");
  Content::MountText("Stages/Next.scene.yaml", R"(- { name: Shown, Sprite: { picture: Rooms/1 } }
- { name: Shutters, Sprite: { picture: Rooms/4 }, Hider: { hides: true } }
- name: Shot
  active: false
  children:
    - { name: Back, Sprite: { picture: Rooms/2 } }
    - { name: Small, Sprite: { picture: Test/Swatches/red } }
    - { name: Sky, Skeleton: { data: Test/Backdrop } })");
  Content::MountText("Stages/Then.scene.yaml",
                     "- { name: Sky, Skeleton: { data: Test/Backdrop } }");
  const auto load = Scenes::LoadInBackground("Next");
  while (!load->IsDone()) Step();
  const auto shown = Texture::Open("Rooms/1"), hidden = Texture::Open("Rooms/2");
  const auto sky = Texture::Open("Rooms/3");
  EXPECT_TRUE(shown->IsDecoded());
  // This picture is in the hidden shot too, but it is small, so it is decoded with the load.
  EXPECT_TRUE(Texture::Open("Test/Swatches/red")->IsDecoded());
  EXPECT_FALSE(hidden->IsDecoded());
  EXPECT_FALSE(sky->IsDecoded());
  EXPECT_FALSE(Texture::Open("Rooms/4")->IsDecoded());
  EXPECT_FALSE(At("Shutters")->ActiveSelf());
  // Asking for the pixels right after the prefetch must give the full picture, whether or not the
  // decoding has finished by then.
  hidden->Prefetch();
  EXPECT_EQ(hidden->Pixels().width, hidden->Header().columns);

  const auto then = Scenes::LoadInBackground("Then");
  while (!then->IsDone()) Step();
  // The skeleton was already read for the hidden object; now an active one plays it, and that must
  // bring its picture in.
  EXPECT_TRUE(sky->IsDecoded());
}

TEST_F(DrawingTest, MissingAndDamagedPicturesAreErrorsWithFileAndLine) {
  const TempFolder folder;
  const std::string good = *Content::Read("Test/Swatches/red.picture");
  // Only the last 40 bytes are missing, so the start is still that of a good picture, unlike the
  // junk below.
  Files::Replace(folder.Path() + "/Cut.picture", good.substr(0, good.size() - 40));
  Files::Replace(folder.Path() + "/Junk.picture", "junk");
  Content::Mount(folder.Path());
  Show(R"(- { name: A, Sprite: { picture: Nowhere } }
- { name: B, Sprite: { picture: Junk } }
- { name: C, Sprite: { picture: ../content/Rooms/1 } }
- { name: D, Sprite: { picture: Cut } })");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Test.scene.yaml:1: 没有图片"),
                                        HasSubstr("Test.scene.yaml:2: 图片“Junk”已损坏"),
                                        HasSubstr("Test.scene.yaml:3: 没有图片"),
                                        HasSubstr("Test.scene.yaml:4: 图片“Cut”已损坏")));
}

TEST(ImageTest, SurvivesEncodingAndRefusesDamagedBytes) {
  Image image(16, 16, kRed);
  // An almost clear pixel with odd colour values: PNG has to return it exactly, where multiplying
  // by alpha and back would lose it.
  image.At(1, 0) = {1, 2, 3, 4};
  const std::string png = EncodePng(image), jpeg = EncodeJpeg(image, 97);
  EXPECT_EQ(DecodeImage(png)->pixels, image.pixels);
  // JPEG is lossy, so the red may be off by 3, and it is read in the corner far from the odd
  // pixel.
  EXPECT_NEAR(DecodeImage(jpeg)->At(15, 15).r, 255, 3);
  for (const std::string& bytes : {png.substr(0, 50), jpeg.substr(0, jpeg.size() - 20), {}}) {
    EXPECT_FALSE(DecodeImage(bytes));
  }
  const Image doubled = image.Resized(32, 32);
  // Doubling repeats pixels without blending: column 3 comes from 3 / 2 = 1, and column 4 from 2,
  // which is plain red.
  EXPECT_EQ(doubled.At(3, 1), image.At(1, 0));
  EXPECT_EQ(doubled.At(4, 1), kRed);
}

}  // namespace
}  // namespace engine
