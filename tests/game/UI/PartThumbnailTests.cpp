/*
 * Checks the tile that pictures a car part or a paint: which sprites and colours land on its
 * images, how sprite references are taken and given back, how both images are cut to the drawn
 * area, and when the lock goes away. PartThumbnailPresenter receives a part through SetData, loads
 * its sprites over several frames and writes the result to PartThumbnailView. Loads outlive the
 * call, so the tests step frames before looking and compare the shared cache's reference count
 * before and after. The lock test builds its own tiles and a shop instead of using the fixture's
 * tile.
 */
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "framework/Architecture/AppServiceLocator.h"
#include "framework/Core/SpriteAssetCache.h"
#include "framework/RPG/AccountActor.h"
#include "framework/RPG/RPGGameDatabase.h"
#include "framework/RPG/RPGTagsComponent.h"
#include "game/Cars/CarsShopService.h"
#include "game/UI/PartThumbnailPresenter.h"
#include "game/UI/PartThumbnailView.h"
#include "tests/support/EngineFixture.h"

using namespace DragRacing;
using namespace DragRacing::UI;

namespace {

class PartThumbnail : public Testing::EngineFixture {
protected:
    // The view's images and the palette are filled in before InvokeInitialization, so the
    // presenter starts with a complete view.
    PartThumbnail()
    {
        tile = Engine::GameObject::Create("Tile");
        view = tile->AddComponent<PartThumbnailView>();
        auto image = [&](const char* name) {
            return Engine::Ref<Engine::Image>(Engine::GameObject::Create(name, tile)->AddComponent<Engine::Image>());
        };
        view->_graphicsColor = image("Color");
        view->_graphicsOutline = image("Outline");
        view->_selectedImage = image("Selected");
        view->_lock = Engine::Ref<Engine::GameObject>(Engine::GameObject::Create("Lock", tile));
        presenter = tile->AddComponent<PartThumbnailPresenter>();
        presenter->_colorPalette = std::make_shared<Cars::CarColorPalette>();
        // Palette entry 0 is opaque red; entry 1 is blue with alpha 0, the case of a paint that
        // must show nothing.
        presenter->_colorPalette->Colors = {{1, 0, 0, 1}, {0, 0, 1, 0}};
        presenter->InvokeInitialization(Korrin::Architecture::AppServiceLocator::Instance());
    }
    // Builds a new part on each call, with the colour sprite first and the outline second; that
    // order decides which image gets which sprite.
    static std::shared_ptr<Cars::CarDesignPartData> Part()
    {
        auto part = std::make_shared<Cars::CarDesignPartData>();
        part->Sprites = {"art/cars/pico/front_bumper1_c", "art/cars/pico/front_bumper1_o"};
        return part;
    }
    // The total covers the whole shared cache table and not just this tile, so tests compare it
    // with an earlier reading instead of with a fixed number.
    int Refs() const { return AssetUtils::SpriteAssetCache::Table().TotalRefCount(); }

    Engine::GameObject* tile = nullptr;
    PartThumbnailView* view = nullptr;
    PartThumbnailPresenter* presenter = nullptr;
};

} // namespace

TEST_F(PartThumbnail, APartShowsItsFirstSpriteOnTheColourImageAndTheSecondOnTheOutline)
{
    presenter->SetData(Part());
    Step(3);
    ASSERT_NE(view->_graphicsColor->Sprite, nullptr);
    EXPECT_EQ(view->_graphicsColor->Sprite->Name, "art/cars/pico/front_bumper1_c");
    EXPECT_EQ(view->_graphicsOutline->Sprite->Name, "art/cars/pico/front_bumper1_o");
    EXPECT_EQ(presenter->AcquiredCount(), 2u);
}

TEST_F(PartThumbnail, APaintWithoutAlphaShowsNoSwatchAndNoFrame)
{
    auto paint = std::make_shared<Cars::CarDesignPartData>();
    paint->IsColor = true;
    paint->ColorPaletteID = 1;
    presenter->SetData(paint);
    EXPECT_FALSE(view->_graphicsColor->Enabled());
    EXPECT_FALSE(view->_selectedImage->Enabled());
    // The same paint object is changed and handed over again, so SetData has to apply it anew even
    // though the pointer is the same. The swatch that the transparent paint hid must come back.
    paint->ColorPaletteID = 0;
    presenter->SetData(paint);
    EXPECT_TRUE(view->_graphicsColor->Enabled());
    EXPECT_EQ(view->_graphicsColor->Color, Engine::Color(1, 0, 0, 1));
}

TEST_F(PartThumbnail, DisablingDuringLoadsGivesBackEveryReferenceAndAHiddenTileLoadsWhenShown)
{
    const int before = Refs();
    // With a delay of 3 frames, the single Step below leaves the loads unfinished when the tile is
    // hidden. The 10 frames after that give late results time to arrive, and they must neither
    // show nor keep a reference.
    Engine::Assets::Current().FakeDelayFrames = 3;
    presenter->SetData(Part());
    Step(1);
    tile->SetActive(false);
    Step(10);
    EXPECT_EQ(Refs(), before);
    EXPECT_EQ(view->_graphicsColor->Sprite, nullptr);

    presenter->SetData(Part());  // while hidden
    Step(10);
    // Data given to a hidden tile takes no references yet; the sprites are loaded once the tile is
    // active again.
    EXPECT_EQ(Refs(), before);
    tile->SetActive(true);
    Step(10);
    EXPECT_NE(view->_graphicsColor->Sprite, nullptr);
    // A new part while the old one loads: the old sprites never show and go back.
    auto other = std::make_shared<Cars::CarDesignPartData>();
    // One sprite instead of two, so an acquired count of 1 at the end shows that neither of the
    // replaced part's references is still held.
    other->Sprites = {"art/cars/vento/rear_wing2"};
    presenter->SetData(Part());
    Step(1);
    presenter->SetData(other);
    Step(10);
    EXPECT_EQ(view->_graphicsColor->Sprite->Name, "art/cars/vento/rear_wing2");
    EXPECT_EQ(presenter->AcquiredCount(), 1u);
    Engine::GameObject::Destroy(tile);
    // Destroy gets two frames to take effect before the references are counted.
    Step(2);
    EXPECT_EQ(Refs(), before);
}

TEST_F(PartThumbnail, BothImagesAreFramedAlikeToWhatThePartDraws)
{
    // A 10 x 10 canvas with a part drawn at x 2..5, y 6..7 (colour) and x 1..5 (outline).
    auto canvas = [](int from) {
        auto texture = std::make_shared<Engine::Texture>(10, 10);
        for (int x = from; x < 6; ++x)
            for (int y = 6; y < 8; ++y) texture->SetPixel(x, y, Engine::Color::White());
        return Engine::Sprite::FromTexture(texture, "part");
    };
    // Bounds are fractions of the canvas with the far edge after the last drawn pixel: pixels 2 to
    // 5 of 10 give 0.2 to 0.6, and rows 6 to 7 give 0.6 to 0.8.
    const Engine::Rect colour = PartThumbnailPresenter::DrawnBounds(*canvas(2));
    EXPECT_FLOAT_EQ(colour.xMin(), 0.2f);
    EXPECT_FLOAT_EQ(colour.xMax(), 0.6f);
    EXPECT_FLOAT_EQ(colour.yMin(), 0.6f);
    EXPECT_FLOAT_EQ(colour.yMax(), 0.8f);
    EXPECT_EQ(PartThumbnailPresenter::DrawnBounds(*Engine::Sprite::FromTexture(std::make_shared<Engine::Texture>(4, 4))).width, 0)
        << "nothing drawn: no frame";
    // The frame is the union of both drawings, x 0.1 to 0.6 and y 0.6 to 0.8. On a 10 pixel canvas
    // that is a region starting at (1, 6), 5 wide and 2 high.
    const auto framed = PartThumbnailPresenter::Framed(canvas(1), Engine::Rect::MinMax(0.1f, 0.6f, 0.6f, 0.8f));
    EXPECT_FLOAT_EQ(framed->Region.x, 1);
    EXPECT_FLOAT_EQ(framed->Region.y, 6);
    EXPECT_FLOAT_EQ(framed->Region.width, 5);
    EXPECT_FLOAT_EQ(framed->Region.height, 2);

    // The shipped part: both images cut to the same fraction of their canvas.
    presenter->SetData(Part());
    Step(3);
    const auto* c = view->_graphicsColor->Sprite.get();
    const auto* o = view->_graphicsOutline->Sprite.get();
    ASSERT_TRUE(c && o);
    // Less than half the canvas width shows that the sprite was cut at all; two uncut sprites
    // would pass the comparisons below as well.
    EXPECT_LT(c->Region.width, c->Source->Width() * 0.5f);
    EXPECT_FLOAT_EQ(c->Region.x / c->Source->Width(), o->Region.x / o->Source->Width());
    EXPECT_FLOAT_EQ(c->Region.width / c->Source->Width(), o->Region.width / o->Source->Width());
}

// A purchase lifts the lock of the tiles that show its pack's parts, not of another pack's.
TEST_F(PartThumbnail, APurchaseLiftsTheLockOfItsOwnPacksPartsOnly)
{
    using Korrin::Architecture::ServiceLocatorScope;
    auto& locator = Korrin::Architecture::AppServiceLocator::Instance();
    auto rpg = std::make_shared<Korrin::RPG::RPGGameDatabase>();
    const std::shared_ptr<Korrin::RPG::RPGTagEntity> owned[] = {rpg->AddTag(), rpg->AddTag()};
    rpg->InitializeCache();
    locator.Register(rpg, ServiceLocatorScope::Application);
    auto* account = Engine::GameObject::Create("AccountActor");
    auto* actor = account->AddComponent<Korrin::RPG::AccountActor>();
    auto* tags = account->AddComponent<Korrin::RPG::RPGTagsComponent>();
    // The tag component is listed on the actor before Initialize, so the actor knows it when the
    // shop is built on that actor.
    actor->_actorComponents = {Engine::Ref<Korrin::Core::BaseActorComponent>(tags)};
    actor->Initialize();
    auto shop = std::make_shared<Cars::CarsShopService>(nullptr, nullptr, nullptr, nullptr, actor, nullptr);
    locator.Register(shop, ServiceLocatorScope::Application);
    std::vector<std::shared_ptr<Cars::CarPackData>> packs; // the pack owns its parts; a part only points back
    // Builds a tile with nothing but a lock, shows a part of a new pack that carries the given
    // tag, and returns the lock object for the test to watch.
    auto lockedTile = [&](const std::shared_ptr<Korrin::RPG::RPGTagEntity>& tag) {
        auto* object = Engine::GameObject::Create("LockedTile");
        auto* lock = Engine::GameObject::Create("Lock", object);
        object->AddComponent<PartThumbnailView>()->_lock = Engine::Ref<Engine::GameObject>(lock);
        auto* tile = object->AddComponent<PartThumbnailPresenter>();
        tile->InvokeInitialization(locator);
        // The reference is used only within this call, because a later emplace_back may move the
        // vector's elements.
        auto& pack = packs.emplace_back(std::make_shared<Cars::CarPackData>());
        pack->ID = tag;
        pack->Parts.push_back(std::make_shared<Cars::CarDesignPartData>());
        pack->Parts[0]->Pack = pack;
        tile->SetData(pack->Parts[0]);
        return lock;
    };
    auto* bought = lockedTile(owned[0]);
    auto* other = lockedTile(owned[1]);
    ASSERT_TRUE(bought->ActiveSelf() && other->ActiveSelf());
    // The tag is added before the event is raised, so IsLocked already answers false when the
    // listeners of OnPurchased run.
    tags->AddTag(owned[0]);
    ASSERT_FALSE(shop->IsLocked(packs[0].get()));
    shop->OnPurchased.Raise(packs[0]);
    EXPECT_FALSE(bought->ActiveSelf());
    EXPECT_TRUE(other->ActiveSelf());
}
