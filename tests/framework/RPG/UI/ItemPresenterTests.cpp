/*
 * Checks how the item presenters turn an item, its definition and its rarity into texts, a colour,
 * an icon and levels on a widget. The fixture builds one widget and initialises its presenters for
 * each test, which then sets items and reads the widget back. The item presenter follows changes
 * of the item it shows, while the entity presenter fills in title, description, tag marker and
 * icon. Icons load over several frames and are counted in a shared sprite cache, so those tests
 * step the engine and then read the reference count.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/Assets.h"
#include "framework/Core/SpriteAssetCache.h"
#include "framework/RPG/UI/ILevelView.h"
#include "framework/RPG/UI/ItemLevelPresenter.h"
#include "tests/framework/RPG/UI/ItemScreensFixture.h"

using namespace Korrin::RPG::UI;
using Korrin::RPG::Items::Item;
using Korrin::RPG::Items::ItemInfoMetaData;
using Korrin::RPG::Items::ItemRarityEntity;
using AssetUtils::AssetReference;
using AssetUtils::SpriteAssetCache;

namespace {

// Remembers what the level presenter told it.
class RecordingLevelView : public Korrin::Architecture::MVP::View, public ILevelView {
public:
    void SetCurrentLevel(std::int32_t level) override { current = level; }
    void SetMaxLevel(std::int32_t level) override { max = level; }
    // Starts at -1, a level the test never sets, so a call that did not come shows up as a wrong
    // value.
    int current = -1;
    int max = -1;
};

// An item kind with flat icon styles, as the game's is.
class FlatInfo : public ItemInfoMetaData {
public:
    // Hands out the address of a member, so the pointer is good only while this object lives.
    const std::string* ThumbnailFlatKey() const override { return &flat; }
    const std::string* ThumbnailFlatColorKey() const override { return &flatColor; }
    std::string flat = "flat";
    std::string flatColor = "flat_color";
};

const std::string CarSprite = "art/cars/placeholder_car";
const std::string LogoSprite = "art/ui/qr_logo";

class ItemPresenters : public Testing::ItemScreensFixture {
protected:
    ItemPresenters()
    {
        widget = MakeItemWidget(nullptr);
        InitializePresenters(widget.root);
    }
    // Makes a new definition for each item, so a format or rarity given to one does not show up on
    // another.
    std::shared_ptr<Item> MakeItem(float amount, std::string format = "{0:0}", std::shared_ptr<ItemRarityEntity> rarity = nullptr)
    {
        return std::make_shared<Item>(MakeEntity(std::move(format)), std::move(rarity), 1, amount);
    }
    // A sprite that nobody holds reads as -1, not 0, and the tests below take -1 to mean that the
    // reference was given back.
    int RefCount(const std::string& key) const { return SpriteAssetCache::Table().RefCount(key); }

    Testing::ItemWidget widget;
};

} // namespace

TEST_F(ItemPresenters, AmountIsShownThroughTheDefinitionsFormat)
{
    struct Case {
        std::string format;
        float amount;
        std::string shown;
    };
    // Halves round away from zero: 2.25 with one decimal shows 2.3, where rounding to even would
    // show 2.2. The last format lacks its closing brace and must still show the amount instead of
    // failing.
    const std::vector<Case> cases{
        {"", 1234.5f, "1,234.5"},          // empty: thousands separators, at most two decimals
        {"", 1234.567f, "1,234.57"},
        {"", 3, "3"},
        {"{0:0}", 12.7f, "13"},            // the definitions' default: whole numbers
        {"{0:0}", 1500, "1500"},
        {"x{0:0.0}", 2.25f, "x2.3"},
        {"{0:0", 5, "5"},                  // broken content text: the common format, logged
    };
    for (const auto& c : cases) {
        widget.presenter->SetItem(MakeItem(c.amount, c.format));
        EXPECT_EQ(widget.amount->Text, c.shown) << "format \"" << c.format << "\" amount " << c.amount;
    }
    EXPECT_TRUE(Logs().Contains(Engine::LogLevel::Warning, "{0:0"));
}

TEST_F(ItemPresenters, AmountFollowsTheShownItemOnly)
{
    auto first = MakeItem(10);
    auto second = MakeItem(20);
    widget.presenter->SetItem(first);
    first->SetAmount(11);
    EXPECT_EQ(widget.amount->Text, "11");
    // Showing another item must stop following the first, or its 99 would overwrite the 20.
    widget.presenter->SetItem(second);
    first->SetAmount(99);
    EXPECT_EQ(widget.amount->Text, "20");
    second->ChangeAmount(5);
    EXPECT_EQ(widget.amount->Text, "25");
    // Ending the presenter stops the updates but leaves the last text standing, so 1 never
    // appears.
    widget.presenter->InvokeDeinitialization();
    second->SetAmount(1);
    EXPECT_EQ(widget.amount->Text, "25");
}

TEST_F(ItemPresenters, NoItemShowsZeroAndKeepsDefinitionAndRarity)
{
    auto rare = std::make_shared<ItemRarityEntity>();
    rare->Color = {1, 0.5f, 0, 1};
    auto item = MakeItem(7, "{0:0}", rare);
    widget.presenter->SetItem(item);
    EXPECT_TRUE(widget.rarity->Enabled());
    EXPECT_FLOAT_EQ(widget.rarity->Color.g, 0.5f);
    EXPECT_EQ(widget.title->Text, "Coin");
    EXPECT_EQ(widget.description->Text, "Spend it in the shop");

    // No item resets only the amount. Title and rarity keep what the last item showed.
    widget.presenter->SetItem(nullptr);
    EXPECT_EQ(widget.amount->Text, "0");
    item->SetAmount(8); // no longer followed
    EXPECT_EQ(widget.amount->Text, "0");
    EXPECT_TRUE(widget.rarity->Enabled());
    EXPECT_EQ(widget.title->Text, "Coin");

    // An item without a rarity is not the same as no item: here the rarity image is switched off.
    widget.presenter->SetItem(MakeItem(7)); // no rarity
    EXPECT_FALSE(widget.rarity->Enabled());
}

TEST_F(ItemPresenters, DefinitionWithoutTextsShowsTheMissingTextAndTagsShowTheirMarker)
{
    auto entity = MakeEntity();
    entity->Title.clear();
    entity->Tags = {bonusTag};
    widget.entity->SetItemEntity(entity);
    EXPECT_EQ(widget.title->Text, "-");
    EXPECT_EQ(widget.description->Text, "Spend it in the shop");
    EXPECT_TRUE(widget.tagMarker->ActiveSelf());

    auto other = std::make_shared<Korrin::RPG::Items::ItemTagEntity>();
    other->_id = 8;
    // The same definition object is changed and set again, so the presenter must read it anew and
    // not skip it as already shown. The marker stands for one certain tag, and another tag does
    // not light it.
    entity->Tags = {other};
    widget.entity->SetItemEntity(entity);
    EXPECT_FALSE(widget.tagMarker->ActiveSelf());
    widget.entity->SetItemEntity(nullptr);
    EXPECT_EQ(widget.description->Text, "-");
    EXPECT_FALSE(widget.tagMarker->ActiveSelf());
}

TEST_F(ItemPresenters, IconFollowsTheIconTypeOnlyForKindsWithFlatStyles)
{
    auto plain = std::make_shared<ItemInfoMetaData>();
    plain->Thumbnail = "thumb";
    auto flat = std::make_shared<FlatInfo>();
    flat->Thumbnail = "thumb";
    struct Case {
        std::shared_ptr<ItemInfoMetaData> info;
        ItemEntityPresenter::IconType type;
        std::optional<std::string> key;
    };
    // Without info there is no icon at all. A kind without flat styles falls back to its thumbnail
    // whatever the type asks for, and only the flat kind gives a different key for each type.
    const std::vector<Case> cases{
        {nullptr, ItemEntityPresenter::IconType::Flat, std::nullopt},
        {plain, ItemEntityPresenter::IconType::FlatColor, "thumb"},
        {flat, ItemEntityPresenter::IconType::Thumbnail, "thumb"},
        {flat, ItemEntityPresenter::IconType::Flat, "flat"},
        {flat, ItemEntityPresenter::IconType::FlatColor, "flat_color"},
    };
    Engine::Assets::Current().FakeDelayFrames = 100; // only the choice matters here
    for (const auto& c : cases) {
        auto entity = MakeEntity();
        entity->InfoMetaData = c.info;
        // Set before the definition, because the icon is chosen while the definition is being
        // shown.
        widget.entity->_iconType = c.type;
        widget.entity->SetItemEntity(entity);
        const auto& icon = widget.entity->Icon();
        EXPECT_EQ(icon ? std::optional<std::string>(icon->AssetGUID) : std::nullopt, c.key) << static_cast<int>(c.type);
    }
}

TEST_F(ItemPresenters, IconLoadHoldsOneCacheReferenceAndASecondLoadStopsTheFirst)
{
    // Two frames keep the first load unfinished when the second request comes, and the five steps
    // below are enough for the second to end.
    Engine::Assets::Current().FakeDelayFrames = 2;
    widget.entity->SetImage(AssetReference(CarSprite));
    EXPECT_TRUE(widget.entity->IsLoading());
    widget.entity->SetImage(AssetReference(LogoSprite)); // stops the first, gives its reference back
    // The first load never finished, yet its reference must not be left behind.
    EXPECT_EQ(RefCount(CarSprite), -1);
    Step(5);
    EXPECT_FALSE(widget.entity->IsLoading());
    ASSERT_TRUE(widget.icon->Sprite);
    EXPECT_TRUE(widget.icon->Enabled());
    EXPECT_EQ(RefCount(LogoSprite), 1);

    widget.entity->SetImage(AssetReference("")); // an empty id clears and hides the image
    EXPECT_FALSE(widget.icon->Sprite);
    EXPECT_FALSE(widget.icon->Enabled());
    EXPECT_EQ(RefCount(LogoSprite), -1);
}

TEST_F(ItemPresenters, FailedIconLoadIsLoggedAndKeepsTheImage)
{
    widget.entity->SetImage(AssetReference(CarSprite));
    Step(3);
    auto shown = widget.icon->Sprite;
    ASSERT_TRUE(shown);
    Engine::Assets::Current().FailingKeys.insert("broken");
    widget.entity->SetImage(AssetReference("broken"));
    Step(3);
    // A failed load keeps the old picture, unlike an empty id, which clears it. The failed key
    // must hold no reference afterwards.
    EXPECT_EQ(widget.icon->Sprite, shown);
    EXPECT_TRUE(Logs().Contains("broken"));
    EXPECT_EQ(RefCount("broken"), -1);
}

TEST_F(ItemPresenters, IconWaitsForTheObjectToBeActiveAndIsGivenBackOnDestroy)
{
    widget.root->SetActive(false);
    widget.entity->SetImage(AssetReference(CarSprite));
    // While the object is inactive the request only waits and takes no reference.
    EXPECT_EQ(RefCount(CarSprite), -1);
    widget.root->SetActive(true);
    Step(3);
    EXPECT_EQ(RefCount(CarSprite), 1);

    // Disabled after a load: the reference stays and loads again when enabled.
    widget.root->SetActive(false);
    // Enabling again loads the same sprite, and a count of 2 here would mean that the reference
    // was taken twice.
    widget.root->SetActive(true);
    Step(3);
    EXPECT_EQ(RefCount(CarSprite), 1);
    EXPECT_TRUE(widget.entity->Icon());

    Engine::GameObject::Destroy(widget.root);
    // The reference is checked one step after Destroy, which gives the clean-up time to run.
    Step();
    EXPECT_EQ(RefCount(CarSprite), -1);
}

TEST_F(ItemPresenters, NestedLevelPresenterFollowsTheItemsLevels)
{
    auto* levelObject = Engine::GameObject::Create("Level", widget.root);
    auto* levelView = levelObject->AddComponent<RecordingLevelView>();
    auto* level = levelObject->AddComponent<ItemLevelPresenter>();
    // The fixture initialised the widget's presenters before this child existed, so the child
    // needs its own call. It is then linked by hand, before SetItem passes the levels on.
    InitializePresenters(levelObject);
    widget.presenter->_itemLevelPresenter = level;

    auto item = MakeItem(1);
    // Both are set before the item is shown, so the first checks cover the values handed over by
    // SetItem, and the later ones cover changes that are followed.
    item->SetLevel(2);
    item->SetMaxLevel(5);
    widget.presenter->SetItem(item);
    EXPECT_EQ(levelView->current, 2);
    EXPECT_EQ(levelView->max, 5);
    item->SetLevel(3);
    item->SetMaxLevel(6);
    EXPECT_EQ(levelView->current, 3);
    EXPECT_EQ(levelView->max, 6);
    widget.presenter->SetItem(nullptr); // the view stays as it was, and stops following
    // Level 4 must not arrive. The view keeps 3, whereas the amount text goes to 0 when there is
    // no item.
    item->SetLevel(4);
    EXPECT_EQ(levelView->current, 3);
}
