/*
 * Builds a working economy for tests out of the real content, so that shop, garage, claim and save
 * code can run together. The constructor does all the wiring in one fixed order: databases, then
 * the account actor with its components, then the garage and shop that use them, and last the
 * claim windows. A test then changes the inventory or shop, drives the windows by clicks and
 * frames, and reads the outcome from the inventory or from newly created save data. A separate
 * counter tells how often the global save system asked for a save.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "framework/Architecture/AppServiceLocator.h"
#include "framework/RPG/AccountActor.h"
#include "framework/RPG/InventoryComponent.h"
#include "framework/RPG/ItemFactory.h"
#include "framework/RPG/ItemsGameDatabase.h"
#include "framework/RPG/RPGAttributesComponent.h"
#include "framework/RPG/RPGGameDatabase.h"
#include "framework/RPG/RPGTagsComponent.h"
#include "framework/Saves/SaveSystem.h"
#include "game/Cars/CarsService.h"
#include "game/Cars/CarsShopService.h"
#include "game/Cars/GarageService.h"
#include "game/Core/ZorvaneItemInfoMetaData.h"
#include "game/Database/CarPacksJson.h"
#include "game/Database/ZorvaneDatabase.h"
#include "game/Saves/SaveDataManager.h"
#include "game/Scenes/ClaimWindowsUi.h"
#include "game/UI/Claim/ClaimPackPresenter.h"
#include "game/UI/ClaimViews/ClaimPackView.h"
#include "game/UI/Claim/ClaimRewardsPresenter.h"
#include "game/UI/Claim/ShopClaimWindows.h"
#include "game/ControlSkin/ControlSkinCatalog.h"
#include "game/UI/ClaimViews/ClaimRewardsView.h"
#include "tests/framework/UI/WindowScene.h"

namespace Testing {

// Counts the global save requests: a save system with one saveable that only counts.
class SaveRequests final : public Korrin::Saves::ISaveable {
public:
    // A save system is made just when none exists yet, so the counter joins the global one instead
    // of adding a second. It registers by plain pointer, so it must unregister before it dies;
    // otherwise the system would keep calling a dead object.
    SaveRequests()
    {
        if (!Korrin::Saves::SaveSystem::Existing()) Engine::GameObject::Create("SaveSystem")->AddComponent<Korrin::Saves::SaveSystem>();
        Korrin::Saves::SaveSystem::Register(this);
    }
    ~SaveRequests() override { Korrin::Saves::SaveSystem::Unregister(this); }
    // Adds one per call whatever the flag says and writes nothing; the true result reports
    // success.
    bool Save(bool) override
    {
        ++count;
        return true;
    }
    int count = 0;
};

// The shipped items, tags, attributes, cars and packs; an account with a wallet, tags and
// counters; an empty garage, the cars shop and the Loader's two claim windows in the pool.
class EconomyWorld : public WindowScene {
protected:
    using ItemPtr = std::shared_ptr<Korrin::RPG::Items::ItemEntity>;

    EconomyWorld()
    {
        using Korrin::Architecture::ServiceLocatorScope;
        auto& locator = Korrin::Architecture::AppServiceLocator::Instance();
        Korrin::RPG::Items::ItemInfoMetaDataTypes types;
        // The metadata types have to be registered before the load below, which takes the table as
        // it stands at that call.
        DragRacing::Items::ZorvaneItemInfoMetaData::Register(types);
        items = Korrin::RPG::Items::ItemsGameDatabase::LoadFromContent(types);
        rpg = Korrin::RPG::RPGGameDatabase::LoadFromContent();
        cars = DragRacing::ZorvaneDatabase::LoadFromContent();
        // Packs are applied to the loaded cars with items and tags at hand, so this follows all
        // three loads. It also comes before the InitializeCache calls, so the cars' cache is built
        // on a database that already went through this step.
        packs = DragRacing::CarPacksJson::ApplyFromContent(*cars, {items.get(), rpg.get()});
        items->InitializeCache();
        rpg->InitializeCache();
        cars->InitializeCache();
        locator.Register(items, ServiceLocatorScope::Application);
        locator.Register(rpg, ServiceLocatorScope::Application);
        locator.Register(cars, ServiceLocatorScope::Application);
        locator.Register<Korrin::RPG::Items::IItemFactory>(std::make_shared<Korrin::RPG::Items::ItemFactory>(), ServiceLocatorScope::Application);
        carsService = std::make_shared<DragRacing::Cars::CarsService>(cars);
        locator.Register(carsService, ServiceLocatorScope::Application);

        auto* object = Engine::GameObject::Create("AccountActor");
        actor = object->AddComponent<Korrin::RPG::AccountActor>();
        inventory = object->AddComponent<Korrin::RPG::Items::InventoryComponent>();
        tags = object->AddComponent<Korrin::RPG::RPGTagsComponent>();
        attributes = object->AddComponent<Korrin::RPG::RPGAttributesComponent>();
        // This copies the list, not the sets: the new vector's shared pointers still lead to the
        // database's own attribute sets, so a change to a set here would show in rpg too.
        attributes->_attributeSets = std::make_unique<std::vector<std::shared_ptr<Korrin::RPG::RPGAttributeSetEntity>>>(rpg->AttributeSets);
        // The component list is filled before Initialize, and the actor enters the locator after
        // it, so nobody can fetch it half assembled.
        actor->_actorComponents = {Engine::Ref<Korrin::Core::BaseActorComponent>(inventory), Engine::Ref<Korrin::Core::BaseActorComponent>(tags),
                                   Engine::Ref<Korrin::Core::BaseActorComponent>(attributes)};
        actor->Initialize();
        locator.Register<Korrin::RPG::AccountActor>(actor, ServiceLocatorScope::Application);

        // The garage starts from an empty car list and needs the initialized actor. The shop below
        // takes this same garage, so cars that a test adds here are in the garage the shop works
        // with.
        garage = std::make_shared<DragRacing::Services::GarageService>(carsService, DragRacing::Services::GarageService::CarList(), -1,
                                                                       DragRacing::Services::GarageFilter::PowerIndex, actor);
        locator.Register(garage, ServiceLocatorScope::Application);
        skins = std::make_shared<DragRacing::ControlSkin::ControlSkinCatalog>();
        shop = std::make_shared<DragRacing::Cars::CarsShopService>(cars, carsService, garage, packs, actor, skins);
        shop->SetClaimWindows(std::make_shared<DragRacing::UI::Claim::ShopClaimWindows>());
        locator.Register(shop, ServiceLocatorScope::Application);

        // This call fills the pool, so the two lookups must follow it. Initialization comes last
        // because both windows are handed the locator, which by now holds every service registered
        // above.
        DragRacing::Scenes::BuildClaimWindows(*pool);
        packWindow = pool->GetComponentInChildren<DragRacing::UI::Claim::ClaimPackPresenter>(true);
        rewardsWindow = pool->GetComponentInChildren<DragRacing::UI::Claim::ClaimRewardsPresenter>(true);
        packWindow->InvokeInitialization(locator);
        rewardsWindow->InvokeInitialization(locator);

        // These ids belong to the shipped content; renumbering items there would break the lookups
        // here.
        coins = items->GetItemByEntityID(1);
        gems = items->GetItemByEntityID(3);
        ticket = items->GetItemByEntityID(5);
        fuel = items->GetItemByEntityID(7);
        points = items->GetItemByEntityID(8);
        consumable = items->GetRarityByEntityID(4);
    }

    // Puts the item straight into the inventory, without a price or a purchase, so a test can set
    // up a balance before it buys.
    void Give(const ItemPtr& item, float amount) { inventory->Put(Korrin::RPG::Items::ItemFactoryData{item, nullptr, 0, amount}, nullptr); }
    // Asks by the item's pointer, so pass an item from this fixture's database, not a second
    // object with the same id.
    float Held(const ItemPtr& item) const { return inventory->GetAmount(item.get()); }
    DragRacing::Cars::CarsShopService::PackPtr Pack(int tag) const { return shop->GetPack(tag); }

    // Both windows are built into the pool, so being outside it is what counts as open.
    bool IsOpen(Engine::Component* window) const { return !InPool(window); }
    // A click on the open window's confirm button; a new pack takes three taps and its content's
    // fly-in, until the window closes or shows its next claim.
    void Confirm(Engine::Component* window)
    {
        Engine::Button* button = nullptr;
        auto* pack = window->GetGameObject()->GetComponent<DragRacing::UI::Claim::ClaimPackPresenter>();
        if (auto* view = window->GetGameObject()->GetComponent<DragRacing::UI::Claim::ClaimPackView>()) button = view->_confirmButton.Get();
        if (auto* view = window->GetGameObject()->GetComponent<DragRacing::UI::Claim::ClaimRewardsView>()) button = view->_confirmButton.Get();
        ASSERT_NE(button, nullptr);
        // The claim is remembered before the first tap. A pack window that moves on to its next
        // claim stays open, so a changed id is the sign that this one is done. A rewards window
        // has no pack presenter: settled is then true from the start, which gives one tap and no
        // waiting.
        const auto claim = pack ? pack->ClaimId() : 0;
        auto settled = [&] { return !pack || !IsOpen(window) || pack->ClaimId() != claim; };
        // Three is the upper limit for a pack: tapping stops early once the claim is settled or
        // confirmed, so a spare tap can't land on the next claim. The button's rectangle is read
        // anew for each tap in case it has moved.
        for (int tap = 0; tap < (pack ? 3 : 1) && !(pack && (settled() || pack->Confirmed())); ++tap) {
            auto rect = button->GetGameObject()->GetComponent<Engine::RectTransform>()->WorldRect();
            Click(rect.Center().x, rect.Center().y);
            Step();
        }
        // Waits at most 400 frames so that a stuck window can't hang the run. Running out isn't
        // reported here; the calling test has to check the window's state itself.
        for (int frame = 0; frame < 400 && !settled(); ++frame) Step();
        Step();
    }
    // The shared save as it would be written now.
    std::shared_ptr<DragRacing::Saves::SlotSharedSaveData> SaveNow()
    {
        DragRacing::Saves::SaveDataManager manager(DataDir());
        return manager.CreateSlotSharedSaveData(std::nullopt, std::nullopt, std::nullopt);
    }
    // Adds up all entries of one item, since a save may list it more than once: entries of 3 and 2
    // give 5, and an item that isn't saved gives 0.
    static float SavedAmount(const DragRacing::Saves::SlotSharedSaveData& save, int itemId)
    {
        float amount = 0;
        for (const auto& item : save.AccountInventory)
            if (item.ItemEntityID == itemId) amount += item.Amount;
        return amount;
    }

    std::shared_ptr<Korrin::RPG::Items::ItemsGameDatabase> items;
    std::shared_ptr<Korrin::RPG::RPGGameDatabase> rpg;
    std::shared_ptr<DragRacing::ZorvaneDatabase> cars;
    std::shared_ptr<DragRacing::Cars::CarPackCollection> packs;
    std::shared_ptr<DragRacing::Cars::CarsService> carsService;
    // The actor and its components are plain pointers owned by the game object made in the
    // constructor; don't delete them here.
    Korrin::RPG::AccountActor* actor = nullptr;
    Korrin::RPG::Items::InventoryComponent* inventory = nullptr;
    Korrin::RPG::RPGTagsComponent* tags = nullptr;
    Korrin::RPG::RPGAttributesComponent* attributes = nullptr;
    std::shared_ptr<DragRacing::Services::GarageService> garage;
    std::shared_ptr<DragRacing::ControlSkin::ControlSkinCatalog> skins;
    std::shared_ptr<DragRacing::Cars::CarsShopService> shop;
    DragRacing::UI::Claim::ClaimPackPresenter* packWindow = nullptr;
    DragRacing::UI::Claim::ClaimRewardsPresenter* rewardsWindow = nullptr;
    ItemPtr coins, gems, ticket, fuel, points;
    std::shared_ptr<Korrin::RPG::Items::ItemRarityEntity> consumable;
};

} // namespace Testing
