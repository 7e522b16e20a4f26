/*
 * Drives the frame renderer through real scene objects and checks both the draw list it builds and
 * the pixels it rasterises. Each test sets up objects, calls Step to have a frame built, then
 * reads LastFrame or Rasterize; a change to a component shows only after another Step. Commands
 * are looked up by the component that produced them, and their position in the list is the drawing
 * order. The screen is 1280 by 720 unless a test resizes it, with pixel (0, 0) at the bottom left.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/ImageFile.h"
#include "engine/render/Screen.h"
#include "engine/render/ScreenDrawLayer.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/support/EngineFixture.h"

using namespace Engine;

namespace {
// A screen layer drawing one solid rectangle, for order tests.
class Panel final : public ScreenDrawLayer {
public:
    int Order = 0;
    Rect Area{0, 0, 100, 100};
    Engine::Color Fill = Color::White();
    int SortOrder() const override { return Order; }
    void AddToDrawList(DrawList& list) override
    {
        // Passing this as the source is what lets a test find the command again by its component.
        // Begin opens the command and AddRect then fills it, so the order matters.
        auto& c = list.Begin(DrawKind::Solid, this);
        c.Bounds = Area;
        list.AddRect(Area, {}, Fill);
    }
};

std::shared_ptr<Sprite> Square(Color color, int pixels = 100)
{
    // At the default scale 100 pixels make one world unit, so the default square is 1 x 1 units
    // and a 20 pixel one is 0.2 x 0.2.
    auto texture = std::make_shared<Texture>(pixels, pixels);
    texture->Fill(color);
    return Sprite::FromTexture(texture, "square");
}
} // namespace

class Rendering : public Testing::EngineFixture {
protected:
    Rendering()
    {
        // Member initialisers run before this body, so the frame renderer already exists when the
        // camera object is created.
        camera = GameObject::Create("Camera")->AddComponent<Camera>();
        camera->IsMain = true;
    }
    SpriteRenderer* AddSprite(const char* name, Vector3 at, int layer = 0, int order = 0, GameObject* parent = nullptr)
    {
        auto* object = GameObject::Create(name, parent);
        object->Transform().SetPosition(at);
        auto* renderer = object->AddComponent<SpriteRenderer>();
        renderer->Sprite = Square(Color::White());
        renderer->SortingLayer = layer;
        renderer->SortingOrder = order;
        return renderer;
    }
    // Gives the drawing position of the command made by this source, or -1 when the source drew
    // nothing. Less-than checks on it need both sources to be present, since -1 would pass as the
    // earliest.
    int IndexOf(const Object* source) const { return frames.LastFrame().IndexOf(frames.LastFrame().FindBySource(source)); }

    Camera* camera;
    FrameRenderer frames{Runtime()};
};

TEST_F(Rendering, SpritesSortByLayerThenOrderAndGroupsSortAsOne)
{
    auto* back = AddSprite("Back", {0, 0, 0}, 0, 5);
    // The higher layer has to win although its order, -5, is the lowest of all.
    auto* front = AddSprite("Front", {0, 0, 0}, 1, -5);
    auto* middle = AddSprite("Middle", {0, 0, 0}, 0, 7);
    auto* carObject = GameObject::Create("Car");
    carObject->AddComponent<SortingGroup>()->SortingOrder = 6;  // between Back and Middle
    auto* wheel = AddSprite("Wheel", {0, 0, 0}, 2, 100, carObject);  // its own layer counts only inside the car
    // With the group at layer 0, order 6, the expected sequence is Back (5), the whole car (6),
    // Middle (7), then Front on layer 1. Inside the car, Body on layer 0 comes before Wheel on
    // layer 2.
    auto* body = AddSprite("Body", {0, 0, 0}, 0, 0, carObject);
    Step();
    EXPECT_EQ(IndexOf(camera), 0);  // the background first
    EXPECT_LT(IndexOf(back), IndexOf(body));
    EXPECT_LT(IndexOf(body), IndexOf(wheel));
    EXPECT_LT(IndexOf(wheel), IndexOf(middle));
    EXPECT_LT(IndexOf(middle), IndexOf(front));
}

TEST_F(Rendering, CameraMapsWorldToScreenAndBack)
{
    camera->Transform().SetPosition({10, 0, -10});
    // The size is half the visible height: 720 / (2 * 3.6) gives 100 pixels per unit.
    camera->OrthographicSize = 3.6f;  // 720 px tall: 100 px per unit
    const Vector3 screen = camera->WorldToScreenPoint({11, 1, 0});
    // The point lies one unit right of and above the camera, which sits at the screen centre (640,
    // 360), so it lands on (740, 460).
    EXPECT_NEAR(screen.x, 640 + 100, 0.01);
    EXPECT_NEAR(screen.y, 360 + 100, 0.01);
    const Vector3 world = camera->ScreenToWorldPoint(screen);
    EXPECT_NEAR(world.x, 11, 1e-4);
    EXPECT_NEAR(world.y, 1, 1e-4);
    EXPECT_EQ(Camera::Main(), camera);

    auto* car = AddSprite("Car", {11, 1, 0});
    car->FlipX = true;
    Step();
    const DrawCommand* drawn = frames.LastFrame().FindBySource(car);
    ASSERT_NE(drawn, nullptr);
    EXPECT_NEAR(drawn->Bounds.Center().x, 740, 0.01);
    EXPECT_NEAR(drawn->Bounds.width, 100, 0.01);  // 100 px at 100 px per unit
    // Goes through the index buffer to the first corner of the quad. Flipping swaps the texture
    // coordinates, so u is 1 there while the bounds checked above stay where they were.
    EXPECT_EQ(frames.LastFrame().Vertices()[frames.LastFrame().Indices()[drawn->FirstIndex]].Uv.x, 1);  // mirrored

    Screen::SetSize(0, 0);  // minimised: the camera keeps its last size
    EXPECT_NEAR(camera->WorldToScreenPoint({11, 1, 0}).x, 740, 0.01);
    Step();
    EXPECT_NE(frames.LastFrame().FindBySource(car), nullptr);  // the last frame stays
}

TEST_F(Rendering, ScreenLayersDrawOverTheWorldBySortOrder)
{
    auto* world = AddSprite("World", {0, 0, 0});
    auto* top = GameObject::Create("Top")->AddComponent<Panel>();
    top->Order = 10;
    // Keeps the default order 0, the same number as the world sprite's, and still has to be drawn
    // after it.
    auto* bottom = GameObject::Create("Bottom")->AddComponent<Panel>();
    auto* hidden = GameObject::Create("Hidden")->AddComponent<Panel>();
    hidden->GetGameObject()->SetActive(false);
    Step();
    EXPECT_LT(IndexOf(world), IndexOf(bottom));
    EXPECT_LT(IndexOf(bottom), IndexOf(top));
    EXPECT_EQ(IndexOf(hidden), -1);
}

TEST_F(Rendering, RasterizedFrameShowsTheSpritesColoursAndClips)
{
    camera->BackgroundColor = Color(0, 0, 1);
    auto* red = AddSprite("Red", {0, 0, 0});
    red->Color = Color(1, 0, 0);
    auto* panel = GameObject::Create("Panel")->AddComponent<Panel>();
    panel->Area = Rect(0, 0, 200, 100);
    panel->Fill = Color(0, 1, 0, 1);
    Step();
    auto pixels = frames.Rasterize();
    ASSERT_NE(pixels, nullptr);
    EXPECT_EQ(pixels->GetPixel(640, 360), Color(1, 0, 0));  // sprite in the middle
    EXPECT_EQ(pixels->GetPixel(50, 50), Color(0, 1, 0));    // panel at the bottom-left
    EXPECT_EQ(pixels->GetPixel(1200, 700), Color(0, 0, 1)); // background

    const auto path = DataDir() / "shot.png";
    ASSERT_TRUE(frames.SaveScreenshot(path.string()));
    // PNG stores its rows from the top while pixels here count from the bottom, so finding the
    // panel at (50, 50) again also shows that saving and loading agree on the row order.
    auto loaded = ImageFile::Load(path.string());
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->Width(), 1280);
    EXPECT_EQ(loaded->GetPixel(50, 50), Color(0, 1, 0));
}

TEST_F(Rendering, AFramesPicturesStayAsTheyWereWhileHeld)
{
    auto* panel = GameObject::Create("Panel")->AddComponent<Panel>();
    panel->Fill = Color(0, 1, 0, 1);
    Step();
    // Holding this pointer across the next Rasterize is the point of the test: the renderer may
    // reuse a picture's memory only once nobody else holds it.
    auto green = frames.Rasterize();
    panel->Fill = Color(1, 0, 0, 1);
    Step();
    auto red = frames.Rasterize();
    EXPECT_EQ(green->GetPixel(50, 50), Color(0, 1, 0)) << "held: not drawn over";
    EXPECT_EQ(red->GetPixel(50, 50), Color(1, 0, 0));
    // Let go of, a picture is drawn over by the next one.
    green.reset();
    // Both pictures have to be released before the next frame for either one to be available for
    // reuse.
    red.reset();
    panel->Fill = Color(0, 0, 1, 1);
    Step();
    EXPECT_EQ(frames.Rasterize()->GetPixel(50, 50), Color(0, 0, 1));
    // A new screen size takes a picture of its own size.
    for (const auto& [width, height] : {std::pair{640, 720}, std::pair{640, 360}}) {
        // The first size changes only the width, from 1280 to 640, and the second only the height,
        // from 720 to 360. A reused picture therefore has to match in both dimensions.
        Screen::SetSize(width, height);
        Step();
        auto resized = frames.Rasterize();
        EXPECT_EQ(resized->Width(), width);
        EXPECT_EQ(resized->Height(), height);
        EXPECT_EQ(resized->GetPixel(50, 50), Color(0, 0, 1));
    }
}

TEST_F(Rendering, CameraDrawsIntoItsRenderTarget)
{
    auto* capture = GameObject::Create("Capture")->AddComponent<Camera>();
    capture->TargetTexture = std::make_shared<RenderTarget>(64, 32);
    // The target is 32 pixels high, so half a height of 1 unit gives 16 pixels per unit. The
    // sprite of one unit covers x 24 to 40 and y 8 to 24, which holds (32, 16) and leaves (2, 2)
    // to the clear background.
    capture->OrthographicSize = 1;
    capture->BackgroundColor = Color(0, 0, 0, 0);
    AddSprite("Car", {0, 0, 0})->Color = Color(1, 1, 0);
    Step();
    const auto& pixels = *capture->TargetTexture->Pixels();
    EXPECT_EQ(pixels.GetPixel(32, 16), Color(1, 1, 0));
    EXPECT_EQ(pixels.GetPixel(2, 2).a, 0);
    EXPECT_EQ(frames.LastFrame().FindBySource(capture), nullptr);  // not on screen
}

TEST_F(Rendering, ABlurStrengthAddsTwoFaintTurnedCopiesOfThePicture)
{
    auto* wheel = AddSprite("Wheel", {0, 0, 0});
    wheel->Color = Color(1, 1, 1, 1);
    Step();
    ASSERT_NE(frames.LastFrame().FindBySource(wheel), nullptr);
    EXPECT_EQ(frames.LastFrame().FindBySource(wheel)->IndexCount, 6u) << "sharp: one quad";
    auto material = std::make_shared<Material>(Material{"Blur"});
    // The material is shared with the renderer by pointer, so changing the value later on the same
    // object is enough for the next frame to pick it up.
    material->SetFloat("_BlurStrength", 3.14159265f);
    wheel->SharedMaterial = material;
    Step();
    const DrawCommand* drawn = frames.LastFrame().FindBySource(wheel);
    // Three quads of six indices each: the sharp picture first, then the two turned copies.
    ASSERT_EQ(drawn->IndexCount, 18u);
    const auto& vertices = frames.LastFrame().Vertices();
    const auto& indices = frames.LastFrame().Indices();
    const DrawVertex& sharp = vertices[indices[drawn->FirstIndex]];
    // Six indices further on is the same corner in the second quad, which makes the two vertices
    // comparable.
    const DrawVertex& turned = vertices[indices[drawn->FirstIndex + 6]];
    EXPECT_NEAR(turned.Tint.a, sharp.Tint.a * 0.4f, 1e-5f);
    // Turned by 18 degrees about the pivot: the corner moved, its distance to the centre kept.
    const Vector2 centre = drawn->Bounds.Center();
    auto distance = [&](Vector2 p) { return std::hypot(p.x - centre.x, p.y - centre.y); };
    // A turn by 18 degrees moves a corner at distance r by 2 * r * sin(9 degrees), about 0.31 * r.
    // A copy that was only faded and not turned would fail here.
    EXPECT_GT(std::hypot(turned.Position.x - sharp.Position.x, turned.Position.y - sharp.Position.y), 1);
    EXPECT_NEAR(distance(turned.Position), distance(sharp.Position), 0.01f);
    material->SetFloat("_BlurStrength", 0);
    Step();
    EXPECT_EQ(frames.LastFrame().FindBySource(wheel)->IndexCount, 6u);
}

TEST_F(Rendering, AMaskedCopyIsKeptWhileItsGroupTiltsAndMadeAgainWhenItMovesOnTheMask)
{
    auto* panel = GameObject::Create("Panel");
    // The group sits on the parent, so the mask and the decal below it belong to the same group
    // and the mask can act on the decal.
    panel->AddComponent<SortingGroup>();
    auto* maskObject = GameObject::Create("Mask", panel);
    auto* mask = maskObject->AddComponent<SpriteMask>();
    mask->Sprite = Square(Color::White(), 20);
    auto* decal = AddSprite("Decal", {0, 0, 0}, 0, 1, panel);
    decal->Sprite = Square(Color(1, 0, 0, 1), 20);
    decal->MaskInteraction = SpriteMaskInteraction::VisibleInsideMask;
    Step();
    // Copies the shared pointer, which keeps the first texture alive. Without that, a new texture
    // could be allocated at the same address and the last comparison would mistake it for the old
    // one.
    const auto first = frames.LastFrame().FindBySource(decal)->Texture;
    ASSERT_NE(first, nullptr);
    // The whole panel tilts a little every frame (a body on its suspension): the copy stays.
    for (int i = 1; i <= 10; ++i) {
        // Only the parent moves, up to 3.7 degrees and 0.13 units sideways, so the placement of
        // the decal relative to the mask stays equal apart from rounding. The copy must not be
        // rebuilt because of that rounding.
        panel->Transform().SetRotation(Quaternion::Euler(0, 0, 0.37f * static_cast<float>(i)));
        panel->Transform().SetPosition({0.013f * static_cast<float>(i), 0.2f, 0});
        Step();
        EXPECT_EQ(frames.LastFrame().FindBySource(decal)->Texture, first) << "frame " << i;
    }
    // Moves the decal by 5 of its 20 pixels relative to the mask, so a different part of it is
    // visible and the old copy no longer fits.
    decal->Transform().SetLocalPosition({0.05f, 0, 0});
    Step();
    EXPECT_NE(frames.LastFrame().FindBySource(decal)->Texture, first) << "the decal moved on its panel";
}
