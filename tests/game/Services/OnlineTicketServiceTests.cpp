/*
 * Drives the ticket service through a duel win, an ad refill, a currency refill and the spending
 * on races. A refill goes through the rewards window: the call counts or charges it, and the
 * confirm adds the tickets to the balance. The tests compare the balance, the window and a freshly
 * written save around these steps.
 */
#include <gtest/gtest.h>

#include "game/Services/OnlineTicketService.h"
#include "tests/game/Services/EconomyWorld.h"

namespace {

using namespace DragRacing;

class TicketTest : public Testing::EconomyWorld {
protected:
    TicketTest()
    {
        Korrin::Architecture::AppServiceLocator::Instance().Register(shared, Korrin::Architecture::ServiceLocatorScope::Application);
    }
    std::shared_ptr<Services::OnlineTicketService> shared = std::make_shared<Services::OnlineTicketService>(ticket, gems, consumable, actor);
    // Must stay below shared: members are initialised in the order of their declaration.
    Services::OnlineTicketService& service = *shared;
};

} // namespace

TEST_F(TicketTest, TenDuelWinsADayAreCountedAndTheEleventhIsNot)
{
    for (int win = 0; win < 11; ++win) {
        // The eleventh pass finds the limit reached and skips AddTickets, so the count stays at
        // 10.
        if (!service.IsWinsDailyLimitReached()) {
            EXPECT_TRUE(service.AddTickets(0, false, false, true));
        }
    }
    EXPECT_EQ(service.GetWinsCount(), 10);
    EXPECT_TRUE(service.IsWinsDailyLimitReached());
    EXPECT_FALSE(IsOpen(rewardsWindow)) << "a counted win opens nothing";
    // The item is only built, not put in the inventory: HasTickets(1) still fails below.
    EXPECT_EQ(service.CreateTicketItem(1)->Amount(), 1);
    EXPECT_TRUE(service.HasTickets(0));
    EXPECT_FALSE(service.HasTickets(1));
}

TEST_F(TicketTest, AnAdRefillIsCountedAtTheCallAndGrantedOnConfirm)
{
    ASSERT_TRUE(service.AddTickets(1, false, true, false));
    EXPECT_EQ(service.GetUsedAdRefillCount(), 1);
    EXPECT_EQ(service.Current(), 0);
    ASSERT_TRUE(IsOpen(rewardsWindow));

    PressBack();
    EXPECT_TRUE(IsOpen(rewardsWindow)) << "the back key must not drop a counted refill";
    // A second refill while the window is open is refused before it counts.
    EXPECT_FALSE(service.AddTickets(1, false, true, false));
    EXPECT_EQ(service.GetUsedAdRefillCount(), 1);
    // A restart now finds the ticket.
    EXPECT_EQ(SavedAmount(*SaveNow(), 5), 1);

    Confirm(rewardsWindow);
    EXPECT_EQ(service.Current(), 1);
    EXPECT_FALSE(IsOpen(rewardsWindow));
    EXPECT_EQ(SavedAmount(*SaveNow(), 5), 1) << "granted once";
}

TEST_F(TicketTest, ACurrencyRefillPaysAtTheCallAndTicketsOfAnyRarityPayForRaces)
{
    Give(gems, 30);
    ASSERT_TRUE(service.CanBuyCurrencyRefill(5));
    service.AddTickets(5, true, false, false);
    // Five tickets cost 25 gems, taken before the confirm: 30 - 25 = 5.
    EXPECT_FLOAT_EQ(Held(gems), 5);
    EXPECT_EQ(SavedAmount(*SaveNow(), 3), 5);
    Confirm(rewardsWindow);
    EXPECT_EQ(service.Current(), 5);

    inventory->Take(ticket, 5, nullptr, nullptr);
    inventory->Put(Korrin::RPG::Items::ItemFactoryData{ticket, items->GetRarityByEntityID(2), 0, 2}, nullptr);
    ASSERT_TRUE(service.HasTickets(1));
    service.ConsumeFuel(1, false);
    EXPECT_EQ(service.Current(), 1);
}

TEST_F(TicketTest, ASpentTicketIsSaved)
{
    Testing::SaveRequests saves;
    inventory->Put(Korrin::RPG::Items::ItemFactoryData{ticket, consumable, 0, 2}, nullptr);
    // Read after the Put, so that only saves asked for by ConsumeFuel are counted.
    const int before = saves.count;
    service.ConsumeFuel(1, false);
    EXPECT_EQ(service.Current(), 1);
    EXPECT_EQ(saves.count, before + 1);
    EXPECT_EQ(SavedAmount(*SaveNow(), 5), 1);
}
