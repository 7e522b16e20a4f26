#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "framework/RPG/AccountActor.h"
#include "framework/RPG/InventoryComponent.h"
#include "framework/RPG/Item.h"
#include "framework/RPG/ItemEntity.h"
#include "framework/RPG/ItemFactoryData.h"
#include "framework/RPG/ItemRarityEntity.h"
#include "framework/RPG/RPGAttributesComponent.h"
#include "game/Services/OnlineTicketServiceSaveData.h"

namespace DragRacing::Services {

// Online races cost tickets: the ticket item in the account's inventory. Tickets come from won
// duels (10 a game day), rewarded ads (5 a game day) and currency refills; a refill's tickets
// are granted when the player confirms its claim window.
//
// Nothing paid is lost: a refill whose claim window can't open is refused before anything is
// counted or taken, and tickets waiting for their window go into every save (GetPendingTickets).
class OnlineTicketService {
public:
    static constexpr std::int32_t _adRefillMaxCount = 5;
    static constexpr std::int32_t WinsDailyLimitCount = 10;
    static constexpr float RefillPricePerTicket = 5;
    static constexpr std::int32_t AdRefillCounterID = 155; // CounterAdOnlineTicketRefill
    static constexpr std::int32_t WinsCounterID = 156;     // CounterOnlineTicketWins

    OnlineTicketService(std::shared_ptr<Korrin::RPG::Items::ItemEntity> onlineTicket,
                        std::shared_ptr<Korrin::RPG::Items::ItemEntity> refillCurrency,
                        std::shared_ptr<Korrin::RPG::Items::ItemRarityEntity> rarity, Korrin::RPG::AccountActor* accountActor);

    std::int32_t Current() const;
    bool HasTickets(std::int32_t amount) const { return Current() >= amount; }
    // The race button's name, shared with the fuel service; the second argument has no effect.
    void ConsumeFuel(std::int32_t amount, bool ignoreUnlimited);
    // Returns tickets a race took but could not use, at once (no claim window: nothing is new).
    void GiveBack(std::int32_t amount);
    std::int32_t GetUsedAdRefillCount() const;
    std::int32_t GetAdRefillMaxCount() const { return _adRefillMaxCount; }
    bool CanUseAdRefill() const { return GetUsedAdRefillCount() < _adRefillMaxCount; }
    std::int32_t GetWinsCount() const;
    std::int32_t WinsDailyLimit() const { return WinsDailyLimitCount; }
    bool IsWinsDailyLimitReached() const { return GetWinsCount() >= WinsDailyLimitCount; }
    Korrin::RPG::Items::ItemFactoryData GetRefillCurrency(std::int32_t amount) const;
    bool CanBuyCurrencyRefill(std::int32_t amount) const;
    // False when the claim window can't open; nothing was counted or taken then.
    bool AddTickets(std::int32_t amount, bool consumeCurrency, bool increaseAdCounter, bool increaseWinsCounter);
    std::shared_ptr<Korrin::RPG::Items::Item> CreateTicketItem(std::int32_t amount) const;
    OnlineTicketServiceSaveData GetSaveData() const { return {}; }

    // Tickets already paid for whose claim window is still open.
    std::vector<Korrin::RPG::Items::ItemFactoryData> GetPendingTickets() const;

private:
    void Count(std::int32_t attributeID);
    Korrin::RPG::Items::InventoryComponent* Inventory() const { return _inventory.Get(); }

    std::shared_ptr<Korrin::RPG::Items::ItemEntity> _onlineTicket;
    std::shared_ptr<Korrin::RPG::Items::ItemEntity> _refillCurrency;
    std::shared_ptr<Korrin::RPG::Items::ItemRarityEntity> _rarity;
    Engine::Ref<Korrin::RPG::AccountActor> _accountActor;
    Engine::Ref<Korrin::RPG::RPGAttributesComponent> _attributes;
    Engine::Ref<Korrin::RPG::Items::InventoryComponent> _inventory;
    struct Pending {
        std::uint64_t id = 0;
        std::vector<Korrin::RPG::Items::ItemFactoryData> rewards;
    };
    std::vector<Pending> _pending;
    std::uint64_t _nextPendingId = 1;
    std::shared_ptr<OnlineTicketService*> _lifetime = std::make_shared<OnlineTicketService*>(this);
};

} // namespace DragRacing::Services
