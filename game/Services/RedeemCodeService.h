#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Async.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "framework/RPG/AccountActor.h"
#include "framework/RPG/InventoryComponent.h"
#include "framework/RPG/ItemFactoryData.h"
#include "game/Cars/CarPackData.h"
#include "game/Cars/CarsShopService.h"
#include "game/Services/Online/OnlineService.h"
#include "game/Services/RedeemCodePayload.h"
#include "game/Services/RedeemCodeSaveData.h"

namespace DragRacing::Services {

// Redeem codes: a code is looked up on the backend, marked used on this device and its content
// handed over through the claim windows, all items in one window first, then each car pack in
// its own. Codes used on this device are refused without asking the backend; the backend is
// never told a code was used, so the used list in the save is the only guard.
//
// Content stays pending from the moment its code is marked until its window is confirmed, and
// the pending content goes into every save with the used mark: a kill or a closed window never
// loses what a used code granted. It is offered again by the next claim chain.
class RedeemCodeService : public std::enable_shared_from_this<RedeemCodeService> {
public:
    static constexpr const char* UsedMessage = "This code has already been used.";
    static constexpr const char* NotFoundMessage = "This code could not be found.";
    static constexpr const char* InFlightMessage = "This code is already being checked.";
    static constexpr const char* NotShownMessage = "This code has been used, but its rewards could not be shown now. They will be offered again.";

    // Exactly one of the two is set.
    struct Result {
        std::optional<RedeemCodePayload> Payload;
        std::optional<std::string> Message;
    };
    using Callback = std::function<void()>;
    using ItemList = std::vector<Korrin::RPG::Items::ItemFactoryData>;

    // A missing used list becomes a new empty one; a record's pending content is taken over.
    RedeemCodeService(std::shared_ptr<Online::OnlineService> onlineService, std::shared_ptr<Cars::CarsShopService> carsShopService,
                      Korrin::RPG::AccountActor* accountActor, std::shared_ptr<std::vector<std::string>> usedCodes,
                      const RedeemCodeSaveData* pending = nullptr);

    // Fails with the backend client's HttpRequestException when the request fails; nothing is
    // marked then.
    Engine::Async<Result> GetPayloadAsync(std::string code);
    bool IsUsedCode(const std::string& code) const;
    void ConfirmUseCode(const std::string& code);
    // Runs the claim chain over the pending content, then the callback. While a chain runs, a
    // second call only adds its callback to the end of that chain.
    void TryClaimContent(Callback callback = {});
    RedeemCodeSaveData GetSaveData() const;

    bool HasPendingContent() const { return _shownItems || _items || _shownPack || !_packs.empty(); }
    bool IsClaiming() const { return _claiming; }

private:
    Engine::Async<Result> Lookup(std::string code);
    void Read(const RedeemCodePayload& payload, ItemList& items, std::deque<Cars::CarsShopService::PackPtr>& packs) const;
    void ClaimStep();
    void Finish();
    Korrin::RPG::Items::InventoryComponent* Inventory() const { return _inventory.Get(); }

    std::shared_ptr<Online::OnlineService> _onlineService;
    std::shared_ptr<Cars::CarsShopService> _carsShopService;
    Engine::Ref<Korrin::RPG::AccountActor> _accountActor;
    Engine::Ref<Korrin::RPG::Items::InventoryComponent> _inventory;
    std::shared_ptr<std::vector<std::string>> _usedCodes;
    std::set<std::string> _inFlight;

    // Pending content: waiting for its window, or on an open window not yet confirmed.
    std::optional<ItemList> _items;
    std::deque<Cars::CarsShopService::PackPtr> _packs;
    std::optional<ItemList> _shownItems;
    Cars::CarsShopService::PackPtr _shownPack;
    Engine::Ref<Engine::Component> _shownWindow;
    std::uint64_t _step = 0; // a restarted chain ignores the windows of the one before
    bool _claiming = false;
    std::vector<Callback> _callbacks;
};

} // namespace DragRacing::Services
