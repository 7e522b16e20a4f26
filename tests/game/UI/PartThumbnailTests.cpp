#include <memory>

#include <gtest/gtest.h>

#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "framework/Architecture/AppServiceLocator.h"
#include "framework/Core/SpriteAssetCache.h"
#include "game/UI/PartThumbnailPresenter.h"
#include "game/UI/PartThumbnailView.h"
#include "tests/support/EngineFixture.h"

using namespace DragRacing;
using namespace DragRacing::UI;

namespace {

class PartThumbnail : public Testing::EngineFixture {
protected:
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
        presenter->_colorPalette->Colors = {{1, 0, 0, 1}, {0, 0, 1, 0}};
        presenter->InvokeInitialization(Korrin::Architecture::AppServiceLocator::Instance());
    }
    static std::shared_ptr<Cars::CarDesignPartData> Part()
    {
        auto part = std::make_shared<Cars::CarDesignPartData>();
        part->Sprites = {"art/cars/pico/front_bumper1_c", "art/cars/pico/front_bumper1_o"};
        return part;
    }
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
    paint->ColorPaletteID = 0;
    presenter->SetData(paint);
    EXPECT_TRUE(view->_graphicsColor->Enabled());
    EXPECT_EQ(view->_graphicsColor->Color, Engine::Color(1, 0, 0, 1));
}

TEST_F(PartThumbnail, DisablingDuringLoadsGivesBackEveryReferenceAndAHiddenTileLoadsWhenShown)
{
    const int before = Refs();
    Engine::Assets::Current().FakeDelayFrames = 3;
    presenter->SetData(Part());
    Step(1);
    tile->SetActive(false);
    Step(10);
    EXPECT_EQ(Refs(), before);
    EXPECT_EQ(view->_graphicsColor->Sprite, nullptr);

    presenter->SetData(Part());  // while hidden
    Step(10);
    EXPECT_EQ(Refs(), before);
    tile->SetActive(true);
    Step(10);
    EXPECT_NE(view->_graphicsColor->Sprite, nullptr);
    // A new part while the old one loads: the old sprites never show and go back.
    auto other = std::make_shared<Cars::CarDesignPartData>();
    other->Sprites = {"art/cars/vento/rear_wing2"};
    presenter->SetData(Part());
    Step(1);
    presenter->SetData(other);
    Step(10);
    EXPECT_EQ(view->_graphicsColor->Sprite->Name, "art/cars/vento/rear_wing2");
    EXPECT_EQ(presenter->AcquiredCount(), 1u);
    Engine::GameObject::Destroy(tile);
    Step(2);
    EXPECT_EQ(Refs(), before);
}
