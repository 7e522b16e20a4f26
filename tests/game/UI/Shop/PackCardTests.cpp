// The pack card's background and part tiles: what they load from the sprite cache, when, and
// that they give it back.
#include <memory>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "framework/Architecture/AppServiceLocator.h"
#include "framework/Core/SpriteAssetCache.h"
#include "game/Cars/CarEntity.h"
#include "game/UI/CarTierPresenter.h"
#include "game/UI/Shop/CarPackPresenter.h"
#include "game/UI/Shop/CarPackView.h"
#include "game/UI/Shop/CarPartPresenter.h"
#include "game/UI/Shop/CarPartView.h"
#include "tests/support/EngineFixture.h"

using namespace DragRacing;
using namespace DragRacing::UI::Shop;

namespace {

class PackCard : public Testing::EngineFixture {
protected:
    // The image sits on a child object of its own, so a presenter can switch the picture without
    // touching the object that carries the presenter.
    static Engine::Image* ImageOn(Engine::GameObject* parent, const char* name)
    {
        return Engine::GameObject::Create(name, parent)->AddComponent<Engine::Image>();
    }
    // This sums the references over the whole table, not just those of one presenter. Tests
    // therefore read it right before a release and compare the difference instead of expecting a
    // fixed number.
    int Refs() const { return AssetUtils::SpriteAssetCache::Table().TotalRefCount(); }
};

} // namespace

TEST_F(PackCard, ACardBoundWhileInactiveLoadsItsBackgroundWhenShownAndGivesItBackWhenHidden)
{
    auto* card = Engine::GameObject::Create("Card");
    auto* view = card->AddComponent<CarPackView>();
    view->_background = ImageOn(card, "Background");
    auto* presenter = card->AddComponent<CarPackPresenter>();
    presenter->InvokeInitialization(Korrin::Architecture::AppServiceLocator::Instance());
    // The card is hidden before SetData, so the pack arrives while nothing can be seen. The steps
    // that follow give a load time to happen, which makes the zero count below mean that loading
    // waits for the card to be shown.
    card->SetActive(false);
    auto pack = std::make_shared<Cars::CarPackData>();
    pack->BackgroundSprite = "art/Packs/Pico/Background";
    presenter->SetData(pack);
    Step(3);
    EXPECT_EQ(presenter->AcquiredCount(), 0u);
    EXPECT_EQ(view->_background->Sprite, nullptr);

    card->SetActive(true);
    Step(3);
    EXPECT_EQ(presenter->AcquiredCount(), 1u);
    ASSERT_NE(view->_background->Sprite, nullptr);
    EXPECT_TRUE(view->_background->Enabled());
    // Taken while the background is held. A drop of exactly one shows that the reference went back
    // to the cache, which the presenter's own count alone can't prove. No Step lies between hiding
    // and checking, so the release has to happen within SetActive(false).
    const int held = Refs();
    card->SetActive(false);
    EXPECT_EQ(presenter->AcquiredCount(), 0u);
    EXPECT_EQ(Refs(), held - 1);

    // No background art: none is shown rather than a blank image.
    card->SetActive(true);
    presenter->SetData(std::make_shared<Cars::CarPackData>());
    Step(2);
    EXPECT_FALSE(view->_background->Enabled());
}

TEST_F(PackCard, APartTileTintsColoursFromItsPaletteAndShowsAPartsFirstPicture)
{
    auto* tile = Engine::GameObject::Create("Tile");
    auto* view = tile->AddComponent<CarPartView>();
    view->_image = ImageOn(tile, "Image");
    auto* presenter = tile->AddComponent<CarPartPresenter>();
    presenter->_colorPalette = std::make_shared<Cars::CarColorPalette>();
    presenter->_colorPalette->Colors = {{1, 0, 0, 1}};
    presenter->_neonColorPalette = std::make_shared<Cars::CarColorPalette>();
    presenter->_neonColorPalette->Colors = {{0, 1, 0, 1}, {0, 0, 1, 1}};
    presenter->InvokeInitialization(Korrin::Architecture::AppServiceLocator::Instance());

    // Each flag picks its own palette: index 0 of the ordinary one is red, index 1 of the neon one
    // is blue. Index 5 lies past the single ordinary colour and falls back to white.
    struct Case {
        bool colour, neon;
        int index;
        Engine::Color tint;
    } cases[] = {{true, false, 0, {1, 0, 0, 1}}, {false, true, 1, {0, 0, 1, 1}}, {true, false, 5, {1, 1, 1, 1}}};
    // One presenter takes all the cases in turn, so a tint left over from the previous part would
    // show. The third case follows blue and still has to end up white.
    for (const auto& c : cases) {
        auto part = std::make_shared<Cars::CarDesignPartData>();
        part->IsColor = c.colour;
        part->IsNeonColor = c.neon;
        part->ColorPaletteID = c.index;
        presenter->SetData(part);
        Step(2);
        EXPECT_EQ(view->_image->Color, c.tint) << c.index;
        // A colour part is drawn by tint alone and must not take a sprite from the cache.
        EXPECT_EQ(presenter->AcquiredCount(), 0u);
    }

    auto rim = std::make_shared<Cars::CarDesignPartData>();
    // Two pictures are listed, but only the first is shown, and the count of one below shows that
    // the second isn't held.
    rim->Sprites = {"art/cars/shared/rim1", "art/cars/shared/rim2"};
    presenter->SetData(rim);
    Step(3);
    ASSERT_NE(view->_image->Sprite, nullptr);
    EXPECT_EQ(view->_image->Sprite->Name, "art/cars/shared/rim1");
    EXPECT_EQ(view->_image->Color, Engine::Color(1, 1, 1, 1));
    EXPECT_EQ(presenter->AcquiredCount(), 1u);
    // Another part gives the picture back first.
    const int held = Refs();
    // Binding null empties the tile. Both checks follow without a Step, so the sprite has to be
    // released and cleared inside SetData.
    presenter->SetData(nullptr);
    EXPECT_EQ(Refs(), held - 1);
    EXPECT_EQ(view->_image->Sprite, nullptr);
}

// The tier is the car's: a card of a pack with a car shows its tier, a card of a pack of parts
// shows none (its default tier D would read as a class it doesn't have).
TEST_F(PackCard, OnlyACarPacksCardShowsATier)
{
    auto* card = Engine::GameObject::Create("Card");
    auto* view = card->AddComponent<CarPackView>();
    view->_tierPresenter = Engine::GameObject::Create("Tier", card)->AddComponent<UI::CarTierPresenter>();
    view->_tierLetter = Engine::GameObject::Create("TierLetter", card)->AddComponent<Engine::TextLabel>();
    auto* presenter = card->AddComponent<CarPackPresenter>();
    presenter->InvokeInitialization(Korrin::Architecture::AppServiceLocator::Instance());
    // Reads the badge's own active flag and checks on the way that the letter has the same one, so
    // each call below covers both objects.
    auto shown = [&] {
        const bool badge = view->_tierPresenter->GetGameObject()->ActiveSelf();
        EXPECT_EQ(view->_tierLetter->GetGameObject()->ActiveSelf(), badge);
        return badge;
    };

    auto car = std::make_shared<CarEntity>();
    auto carPack = std::make_shared<Cars::CarPackData>();
    carPack->CarEntity = car;
    // C differs from the default D, so the letter checked below can only come from this pack.
    carPack->CarTier = Cars::CarTier::C;
    auto parts = std::make_shared<Cars::CarPackData>();
    // The order matters: parts first covers a fresh card, and parts again after the car pack
    // covers a reused card that has to hide the tier it just showed.
    presenter->SetData(parts);
    EXPECT_FALSE(shown());
    presenter->SetData(carPack);
    EXPECT_TRUE(shown());
    EXPECT_EQ(view->_tierLetter->Text, "C");
    presenter->SetData(parts);
    EXPECT_FALSE(shown());
}
