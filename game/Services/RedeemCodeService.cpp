/*
 * Looks up redeem codes and leads the player through claim windows for what they grant. Lookup
 * reads a reply completely, queues its items and packs, marks the code used and starts the claim
 * chain. ClaimStep shows the items in one window, then each pack in its own; content moves from
 * the queue to the shown slot and is granted on confirmation. _claiming keeps a single chain
 * running, and _step makes callbacks of an abandoned one harmless. GetSaveData covers both queued
 * and shown content, so an interrupted claim can be resumed.
 */
#include "game/Services/RedeemCodeService.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "framework/Core/Game.h"
#include "framework/Saves/SaveSystem.h"
#include "framework/UI/WindowManager.h"
#include "game/UI/Claim/ClaimPackPresenter.h"
#include "game/UI/Claim/ClaimRewardsPresenter.h"
#include "game/UI/Claim/ClaimWindows.h"

namespace DragRacing::Services {

using UI::Claim::ClaimPackPresenter;
using UI::Claim::ClaimRewardsPresenter;

namespace {

// Waits on the Game (it outlives the screens) until a claim window of the kind that takes
// waiting claims is back in a pool (never the race scene's), then carries on with the chain.
template <class Window>
Engine::Routine WaitForWindow(std::weak_ptr<RedeemCodeService> service, std::function<void(RedeemCodeService&)> next)
{
    co_await Engine::WaitUntil{[] { return UI::Claim::WaitingClaimWindowAvailable<Window>(); }};
    // The wait holds only a weak pointer, so it does not prolong the service's life; if the
    // service is gone, nothing happens.
    if (auto self = service.lock()) next(*self);
}

// A null component, one that is not a window, or a missing manager all count as not open.
bool IsOpen(Engine::Component* component)
{
    auto* manager = Korrin::UI::WindowManager::Existing();
    auto* window = dynamic_cast<Korrin::UI::IWindowPresenter*>(component);
    return window && manager && manager->IsOpened(window);
}

// A window that goes without its confirmation (closed with its scene) hands its content back
// to the chain, which shows it again in the next free window.
Engine::Routine OfferAgainWhenClosed(std::weak_ptr<RedeemCodeService> service, Engine::Ref<Engine::Component> window)
{
    // This also ends after a normal confirmation. TryClaimContent then changes nothing, because no
    // content is shown or the next window is already open.
    const Engine::WaitUntil closed{[window] { return !IsOpen(window.Get()); }};
    co_await closed;
    if (auto self = service.lock())
        if (self->IsClaiming()) self->TryClaimContent();
}

} // namespace

RedeemCodeService::RedeemCodeService(std::shared_ptr<Online::OnlineService> onlineService,
                                     std::shared_ptr<Cars::CarsShopService> carsShopService, Korrin::RPG::AccountActor* accountActor,
                                     std::shared_ptr<std::vector<std::string>> usedCodes, const RedeemCodeSaveData* pending)
    : _onlineService(std::move(onlineService)), _carsShopService(std::move(carsShopService)), _accountActor(accountActor),
      _usedCodes(usedCodes ? std::move(usedCodes) : std::make_shared<std::vector<std::string>>())
{
    // Must precede Read, which resolves item ids through this inventory.
    if (accountActor) _inventory = accountActor->GetComponentFromLocator<Korrin::RPG::Items::InventoryComponent>();
    if (!pending) return;
    RedeemCodePayload saved;
    saved.Items = pending->PendingItems;
    saved.Packs = pending->PendingPacks;
    ItemList items;
    // Restored content is only queued here; no window opens until TryClaimContent is called.
    Read(saved, items, _packs);
    if (!items.empty()) _items = std::move(items);
}

bool RedeemCodeService::IsUsedCode(const std::string& code) const
{
    // The match is exact, so codes that differ in letter case are different codes.
    return std::find(_usedCodes->begin(), _usedCodes->end(), code) != _usedCodes->end();
}

void RedeemCodeService::ConfirmUseCode(const std::string& code)
{
    // The list is shared, so its other holders see the new code at once.
    _usedCodes->push_back(code);
    Korrin::Saves::SaveSystem::Save(false);
}

Engine::Async<RedeemCodeService::Result> RedeemCodeService::GetPayloadAsync(std::string code)
{
    // Content still waiting from an earlier code is kept: its code is marked used already.
    if (IsUsedCode(code)) return Engine::Async<Result>::FromResult(Result{std::nullopt, UsedMessage});
    // A second look-up of the same code would pass the used check too and grant it twice.
    if (_inFlight.contains(code)) return Engine::Async<Result>::FromResult(Result{std::nullopt, InFlightMessage});
    return Lookup(std::move(code));
}

Engine::Async<RedeemCodeService::Result> RedeemCodeService::Lookup(std::string code)
{
    // Keeps the service alive while the backend call is suspended.
    auto self = shared_from_this();
    _inFlight.insert(code);
    std::optional<Online::DTO::RedeemCodeGetResponse> reply;
    try {
        if (!_onlineService) throw Online::OnlineService::HttpRequestException("Request error: no backend client.");
        reply = co_await _onlineService->RedeemCodeGet(code);
    } catch (...) {
        // A failed request frees the code for another attempt, and the exception goes on to the
        // awaiting caller.
        _inFlight.erase(code);
        throw;
    }
    _inFlight.erase(code);
    // A missing reply and a refusal give the same message; the reply's errorText is not used.
    if (!reply || !reply->success) co_return Result{std::nullopt, NotFoundMessage};

    RedeemCodePayload payload;
    ItemList items;
    std::deque<Cars::CarsShopService::PackPtr> packs;
    // Everything is read into locals first, so unreadable content leaves the queues unchanged and
    // the code unused.
    try {
        payload = RedeemCodePayload::Parse(reply->payload);
        Read(payload, items, packs);
    } catch (const std::exception& error) {
        Engine::Log::Warning(std::string("[RedeemCodeService] The code's content could not be read: ") + error.what());
        co_return Result{std::nullopt, NotFoundMessage};
    }

    // Pending before the mark, so the save the mark requests holds both.
    if (!items.empty()) {
        // An empty optional means no items wait; otherwise the new ones join the batch already
        // waiting.
        if (!_items) _items.emplace();
        _items->insert(_items->end(), items.begin(), items.end());
    }
    _packs.insert(_packs.end(), packs.begin(), packs.end());
    // From here on the content is queued, so a failure to show it is reported differently from a
    // code that was not found.
    try {
        ConfirmUseCode(code);
        TryClaimContent();
    } catch (const std::exception& error) {
        Engine::Log::Error(std::string("[RedeemCodeService] The rewards of a used code could not be shown: ") + error.what());
        co_return Result{std::nullopt, NotShownMessage};
    }
    co_return Result{std::move(payload), std::nullopt};
}

// Turns ids into items and packs, keeping their order. Without an inventory every item is skipped
// with a warning; a pack that can't be found is left out silently.
void RedeemCodeService::Read(const RedeemCodePayload& payload, ItemList& items, std::deque<Cars::CarsShopService::PackPtr>& packs) const
{
    auto* inventory = Inventory();
    for (const auto& entry : payload.Items) {
        auto data = inventory ? inventory->CreateItemFactoryData(entry.ItemID, std::nullopt, 0, static_cast<float>(entry.Count))
                              : Korrin::RPG::Items::ItemFactoryData{};
        if (!data.ItemEntity) {
            Engine::Log::Warning("[RedeemCodeService] The item " + std::to_string(entry.ItemID) + " is not in the content; it was skipped.");
            continue;
        }
        items.push_back(std::move(data));
    }
    for (auto id : payload.Packs)
        if (auto pack = _carsShopService ? _carsShopService->GetPack(id) : nullptr) packs.push_back(std::move(pack));
}

void RedeemCodeService::TryClaimContent(Callback callback)
{
    // Stored before the early return below, so a caller that joins a running chain is also told
    // when it ends.
    if (callback) _callbacks.push_back(std::move(callback));
    if (_claiming) {
        // A window closed without its confirmation (a scene change) leaves the chain on content
        // nobody can confirm any more: that content goes back to the front and the chain restarts.
        if (!(_shownItems || _shownPack) || IsOpen(_shownWindow.Get())) return;
        // The lost batch goes ahead of newer items: shown A, B and waiting C become A, B, C.
        if (_shownItems) {
            if (_items) _shownItems->insert(_shownItems->end(), _items->begin(), _items->end());
            _items = std::move(_shownItems);
            // A moved-from optional still holds a value, so without the reset the items would look
            // both shown and queued.
            _shownItems.reset();
        }
        if (_shownPack) _packs.push_front(std::exchange(_shownPack, nullptr));
    }
    _claiming = true;
    // Waits and confirmations remember the step they began with. If that was 4 and this makes it
    // 5, they no longer match and do nothing.
    ++_step;
    ClaimStep();
}

// One pass opens at most one window, parks a wait for one, or finishes the chain. Items come
// before packs, and a confirmation leads to the next pass.
void RedeemCodeService::ClaimStep()
{
    std::weak_ptr<RedeemCodeService> weak = weak_from_this();
    const auto step = _step;
    auto again = [weak] {
        if (auto self = weak.lock()) self->ClaimStep();
    };
    auto* manager = Korrin::UI::WindowManager::Existing();
    if (!manager && (_items || !_packs.empty())) {
        Engine::Log::Warning("[RedeemCodeService] No claim window can open now; the rewards wait for the next claim.");
        Finish();
        return;
    }
    if (_items) {
        if (!UI::Claim::WaitingClaimWindowAvailable<ClaimRewardsPresenter>()) {
            // The chain stays marked as claiming during the wait, so further calls do not start a
            // second one.
            Korrin::Core::Game::Instance()->StartRoutine(WaitForWindow<ClaimRewardsPresenter>(weak, [step](RedeemCodeService& s) {
                if (s._step == step) s.ClaimStep();
            }));
            return;
        }
        // Moved out of the queue so that items of a code redeemed meanwhile form a new batch
        // instead of changing the one on screen.
        _shownItems = std::move(*_items);
        _items.reset();
        auto* window = UI::Claim::OpenClaimWindow<ClaimRewardsPresenter>();
        if (!window) {
            // Back to the queue, where the save data and the next claim find them.
            _items = std::move(_shownItems);
            _shownItems.reset();
            Engine::Log::Warning("[RedeemCodeService] The rewards window did not open; the rewards wait for the next claim.");
            Finish();
            return;
        }
        _shownWindow = window;
        Korrin::Core::Game::Instance()->StartRoutine(OfferAgainWhenClosed(weak, _shownWindow));
        const ItemList shown = *_shownItems;
        window->SetData(&shown, [weak, step, again] {
            auto self = weak.lock();
            // Ignores a confirmation from an earlier chain or a repeated one.
            if (!self || self->_step != step || !self->_shownItems) return;
            const ItemList granted = std::move(*self->_shownItems);
            // Emptied before the grant, so a save record built while Put runs does not list these
            // items as pending.
            self->_shownItems.reset();
            if (auto* inventory = self->Inventory())
                for (const auto& item : granted) inventory->Put(item, nullptr);
            // The chain continues through the callback given to the close call.
            UI::Claim::CloseClaimWindow(again);
        });
        return;
    }
    if (!_packs.empty()) {
        if (!UI::Claim::WaitingClaimWindowAvailable<ClaimPackPresenter>()) {
            Korrin::Core::Game::Instance()->StartRoutine(WaitForWindow<ClaimPackPresenter>(weak, [step](RedeemCodeService& s) {
                if (s._step == step) s.ClaimStep();
            }));
            return;
        }
        // Packs are shown one per window, so two packs need two confirmations.
        _shownPack = _packs.front();
        _packs.pop_front();
        auto* window = UI::Claim::OpenClaimWindow<ClaimPackPresenter>();
        if (!window) {
            _packs.push_front(std::exchange(_shownPack, nullptr));
            Engine::Log::Warning("[RedeemCodeService] The pack window did not open; the pack waits for the next claim.");
            Finish();
            return;
        }
        _shownWindow = window;
        Korrin::Core::Game::Instance()->StartRoutine(OfferAgainWhenClosed(weak, _shownWindow));
        window->SetData(_shownPack, [weak, step, again] {
            auto self = weak.lock();
            if (!self || self->_step != step || !self->_shownPack) return;
            // Clearing the slot while taking the pack makes a second confirmation stop at the
            // check above.
            auto pack = std::exchange(self->_shownPack, nullptr);
            if (self->_carsShopService) self->_carsShopService->UnlockPack(pack);
            UI::Claim::CloseClaimWindow(again);
        });
        return;
    }
    Finish();
}

// Ends the chain and tells everyone who waited. It also runs when no window could open, so a
// callback does not prove that all rewards were claimed.
void RedeemCodeService::Finish()
{
    _claiming = false;
    _shownWindow = nullptr;
    // A callback may call TryClaimContent, which appends to _callbacks; looping over a separate
    // list keeps the iterators valid. _claiming is already false, so that call can start a new
    // chain.
    auto callbacks = std::move(_callbacks);
    _callbacks.clear();
    for (auto& callback : callbacks) callback();
}

RedeemCodeSaveData RedeemCodeService::GetSaveData() const
{
    RedeemCodeSaveData data;
    data.Version = RedeemCodeSaveData::SerializeVersion;
    // The pointer is shared, not the contents copied, so codes used later appear in this record
    // too.
    data.UsedCodes = _usedCodes;
    // Shown items come first, the order in which an interrupted chain would offer them again.
    // ItemEntity is set because Read drops items without one.
    for (const auto* list : {&_shownItems, &_items})
        if (*list)
            for (const auto& item : **list)
                data.PendingItems.push_back({item.ItemEntity->ID(), static_cast<std::int32_t>(item.Amount)});
    const auto id = [&data](const Cars::CarsShopService::PackPtr& pack) {
        if (pack && pack->ID) data.PendingPacks.push_back(pack->ID->ID());
    };
    // With pack 7 on screen and pack 3 queued, the record holds 7, then 3.
    id(_shownPack);
    for (const auto& pack : _packs) id(pack);
    return data;
}

} // namespace DragRacing::Services
