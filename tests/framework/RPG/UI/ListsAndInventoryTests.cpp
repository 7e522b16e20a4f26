/*
 * Tests the widgets that show items held in lists and inventories: a reward list, a single
 * container item, the account's wallet and the inventory of a player's pawn. The fixture registers
 * the item factory and database before a test body runs, and its helpers build actors with
 * inventories and container widgets around a nested item widget. The tests then change stacks
 * through Put, Take or SetAmount, or change the pawn, and read the labels or a recording view to
 * see whether the presenters followed by themselves.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/Core/Pawn.h"
#include "framework/Core/PlayersManager.h"
#include "framework/RPG/AccountActor.h"
#include "framework/RPG/InventoryComponent.h"
#include "framework/RPG/ItemFactory.h"
#include "framework/RPG/UI/AccountInventoryItemPresenter.h"
#include "framework/RPG/UI/ContainerItemView.h"
#include "framework/RPG/UI/ItemListItemPresenter.h"
#include "framework/RPG/UI/ItemListPresenter.h"
#include "framework/RPG/UI/ItemListView.h"
#include "framework/RPG/UI/PlayerPawnInventoryPresenter.h"
#include "framework/UI/ListItemView.h"
#include "tests/framework/RPG/UI/ItemScreensFixture.h"

using namespace Korrin::RPG::UI;
using namespace Korrin::RPG::Items;
using Korrin::Architecture::AppServiceLocator;
using Korrin::Architecture::ServiceLocatorScope;

namespace {

// Counts what the container presenter hands over.
class RecordingContainerView : public Korrin::Architecture::MVP::View, public IContainerItemView {
public:
    void SetItem(std::shared_ptr<Item> item) override
    {
        shown = std::move(item);
        // A null item counts too, so this is the number of calls, not of items shown.
        ++refreshes;
    }
    std::shared_ptr<Item> shown;
    int refreshes = 0;
};

class ListsAndInventories : public Testing::ItemScreensFixture {
protected:
    ListsAndInventories()
    {
        coin = MakeEntity();
        // Coins put in later join the stack already held, which is why 250 and 50 read as 300
        // below. The gem keeps the default.
        coin->Stackable = true;
        gem = MakeEntity();
        // The base fixture's destructor clears both registrations, so no cleanup is needed here.
        AppServiceLocator::Instance().Register<IItemFactory>(std::make_shared<ItemFactory>(), ServiceLocatorScope::Application);
        AppServiceLocator::Instance().Register<ItemsGameDatabase>(std::make_shared<ItemsGameDatabase>(), ServiceLocatorScope::Application);
    }

    template <class TActor = Korrin::Core::Actor>
    InventoryComponent* MakeInventory(const std::string& name, TActor** actorOut = nullptr)
    {
        auto* object = Engine::GameObject::Create(name);
        auto* actor = object->AddComponent<TActor>();
        auto* inventory = object->AddComponent<InventoryComponent>();
        // The inventory has to be listed on the actor before Initialize runs, so that the actor
        // knows its component by then.
        actor->_actorComponents = {inventory};
        actor->Initialize();
        // The actor is handed out only on request; callers that need just the inventory leave the
        // argument null.
        if (actorOut) *actorOut = actor;
        return inventory;
    }
    static std::shared_ptr<Item> Stack(std::shared_ptr<ItemEntity> entity, float amount)
    {
        return std::make_shared<Item>(std::move(entity), nullptr, 1, amount);
    }

    // A container widget whose view nests an item widget.
    template <class TPresenter>
    TPresenter* MakeContainerWidget(Testing::ItemWidget& widget)
    {
        // With a null parent the item widget lands on the canvas beside the container, and the
        // container view reaches it by pointer alone.
        widget = MakeItemWidget(nullptr, "Nested");
        auto* object = Engine::GameObject::Create("Container", canvasObject);
        object->AddComponent<ContainerItemView>()->_itemPresenter = widget.presenter;
        auto* presenter = object->AddComponent<TPresenter>();
        presenter->_itemEntity = coin;
        // Returned uninitialized, so a caller can still set fields such as the player index before
        // InvokeInitialization.
        return presenter;
    }

    std::shared_ptr<ItemEntity> coin;
    std::shared_ptr<ItemEntity> gem;
};

} // namespace

TEST_F(ListsAndInventories, ItemListShowsOneItemWidgetPerStack)
{
    auto* listObject = Engine::GameObject::Create("Rewards", canvasObject);
    auto* content = Engine::GameObject::Create("Content", listObject);
    auto* row = Engine::GameObject::Create("RowTemplate", canvasObject);
    row->AddComponent<Korrin::UI::ListItemView>();
    auto* rowPresenter = row->AddComponent<ItemListItemPresenter>();
    // The default name "Item" matters, because the lookups further down search the row for it.
    Testing::ItemWidget widget = MakeItemWidget(row);
    rowPresenter->_itemPresenter = widget.presenter;
    rowPresenter->_nestedPresenters = {widget.presenter, widget.entity};
    row->SetActive(false);
    auto* view = listObject->AddComponent<ItemListView>();
    view->_itemTemplate = rowPresenter;
    view->_itemsParent = content;
    auto* list = listObject->AddComponent<ItemListPresenter>();
    list->InvokeInitialization(AppServiceLocator::Instance());
    // The list is shown while still empty, and the items are set afterwards.
    list->ShowView();

    // The test keeps its own pointer to this stack, so it can change the amount later behind the
    // list's back.
    auto coins = Stack(coin, 1500);
    list->SetItems(std::make_shared<ItemListDataModel>(std::vector<std::shared_ptr<Item>>{coins, Stack(gem, 2)}));
    // Stops the test before RowAt is asked for a row that does not exist.
    ASSERT_EQ(view->RowCount(), 2u);
    const auto amountOf = [&](size_t i) { return view->RowAt(i)->GetGameObject()->Find("Item")->Find("Amount")->GetComponent<Engine::TextLabel>()->Text; };
    const auto titleOf = [&](size_t i) {
        return view->RowAt(i)->GetGameObject()->Find("Item")->Find("Entity")->Find("Title")->GetComponent<Engine::TextLabel>()->Text;
    };
    EXPECT_EQ(amountOf(0), "1500");
    EXPECT_EQ(amountOf(1), "2");
    // The gem reads "Coin" as well, since MakeEntity gives its entities the same title key; the
    // amounts are what tell the rows apart.
    EXPECT_EQ(titleOf(1), "Coin");
    // SetItems is not called again, so the row has to follow the item itself.
    coins->SetAmount(1600);
    EXPECT_EQ(amountOf(0), "1600");
}

TEST_F(ListsAndInventories, ContainerItemFollowsOnlyItsDefinition)
{
    auto* inventory = MakeInventory("Owner");
    // The stack is in place before the presenter exists, so the first refresh has to read the
    // present contents and cannot rely on a change event.
    inventory->Put(Stack(coin, 5));
    auto* object = Engine::GameObject::Create("Container", canvasObject);
    auto* view = object->AddComponent<RecordingContainerView>();
    auto* presenter = object->AddComponent<ContainerItemPresenter>();
    presenter->InvokeInitialization(AppServiceLocator::Instance());

    presenter->SetContainer(inventory); // no definition yet: nothing to show
    EXPECT_EQ(view->refreshes, 0);
    // Container and definition are now both known, which brings the first refresh.
    presenter->SetItemEntity(coin);
    EXPECT_EQ(view->refreshes, 1);
    // Compares pointers: the view gets the very stack the inventory holds.
    EXPECT_EQ(view->shown, inventory->Get(coin.get()));
    EXPECT_EQ(presenter->Item(), coin);

    inventory->Put(Stack(gem, 1)); // another definition: no refresh
    EXPECT_EQ(view->refreshes, 1);
    inventory->Put(Stack(coin, 2));
    EXPECT_EQ(view->refreshes, 2);
    // The two coin stacks add up to 5 + 2 = 7, so taking 7 leaves none and the view is handed
    // null.
    inventory->Take(coin, 7, nullptr, nullptr);
    EXPECT_EQ(view->shown, nullptr);

    presenter->SetContainer(MakeInventory("Other"));
    // Read after the switch, because changing the container may itself refresh the view; only
    // later calls are of interest.
    const int refreshes = view->refreshes;
    inventory->Put(Stack(coin, 1)); // the old container is no longer followed
    EXPECT_EQ(view->refreshes, refreshes);
    presenter->InvokeDeinitialization();
}

TEST_F(ListsAndInventories, AccountInventoryItemShowsTheWallet)
{
    Korrin::RPG::AccountActor* account = nullptr;
    auto* wallet = MakeInventory<Korrin::RPG::AccountActor>("Account", &account);
    // The account must be registered before the presenter is initialized, as the presenter is
    // given nothing but the locator to find it with.
    AppServiceLocator::Instance().Register<Korrin::RPG::AccountActor>(account, ServiceLocatorScope::Application);
    wallet->Put(Stack(coin, 250));
    Testing::ItemWidget widget;
    auto* presenter = MakeContainerWidget<AccountInventoryItemPresenter>(widget);
    presenter->InvokeInitialization(AppServiceLocator::Instance());
    EXPECT_EQ(presenter->Actor(), account);
    EXPECT_EQ(widget.amount->Text, "250");
    wallet->Put(Stack(coin, 50));
    EXPECT_EQ(widget.amount->Text, "300");
    wallet->Take(coin, 300, nullptr, nullptr);
    // An emptied wallet reads "0"; the label neither goes blank nor keeps the old 300.
    EXPECT_EQ(widget.amount->Text, "0");
}

TEST_F(ListsAndInventories, PlayerPawnInventoryFollowsThePlayerAndItsPawn)
{
    auto* controllerTemplate = Engine::GameObject::Create("Template")->AddComponent<Korrin::Core::PlayerController>();
    auto players = std::make_shared<Korrin::Core::PlayersManager>(controllerTemplate, Engine::GameObject::Create("Mode"));
    AppServiceLocator::Instance().Register<Korrin::Core::IPlayersManager>(players, ServiceLocatorScope::Scene);
    Korrin::Core::Pawn* first = nullptr;
    Korrin::Core::Pawn* second = nullptr;
    // The pawns hold different amounts, 3 and 8, so the label alone tells which one is being
    // followed.
    MakeInventory<Korrin::Core::Pawn>("First", &first)->Put(Stack(coin, 3));
    MakeInventory<Korrin::Core::Pawn>("Second", &second)->Put(Stack(coin, 8));

    Testing::ItemWidget widget;
    auto* presenter = MakeContainerWidget<PlayerPawnInventoryPresenter>(widget);
    // Players are counted from 0, so index 1 means the second local player created.
    presenter->_playerIndex = 1;
    presenter->InvokeInitialization(AppServiceLocator::Instance()); // no player 1 yet
    EXPECT_EQ(presenter->PlayerController(), nullptr);

    players->CreateLocalPlayer()->Possess(second); // player 0: not ours
    EXPECT_EQ(presenter->Actor(), nullptr);
    auto* ours = players->CreateLocalPlayer();
    // The presenter was initialized before this player existed, so it must have picked up the
    // controller on its creation.
    EXPECT_EQ(presenter->PlayerController(), ours);
    ours->Possess(first);
    EXPECT_EQ(presenter->Actor(), first);
    EXPECT_EQ(widget.amount->Text, "3");
    ours->Possess(nullptr); // no pawn keeps the last one
    EXPECT_EQ(presenter->Actor(), first);
    ours->Possess(second);
    EXPECT_EQ(widget.amount->Text, "8");

    presenter->InvokeDeinitialization();
    // After deinitialization neither a new player nor a change of pawn may reach the presenter, so
    // its actor stays the second pawn.
    players->CreateLocalPlayer();
    ours->Possess(first);
    EXPECT_EQ(presenter->Actor(), second);
}
