/*
 * Plays the reveal of a pack's content: copies of templates appear at the spawn point and fly to
 * the target points, and then the caller is told. Play clears the old items and starts
 * PlayRoutine, which picks a whole car or single parts, spawns each item and gives it a Fly
 * routine of its own. The flights run beside PlayRoutine, which does not await them but waits out
 * their duration before the callback.
 */
#include "game/UI/ClaimViews/ClaimPackContentAnimation.h"

#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "framework/Architecture/AppServiceLocator.h"
#include "game/Cars/CarEntity.h"
#include "game/UI/CarDesignPresenter.h"
#include "game/UI/PartThumbnailPresenter.h"

namespace DragRacing::UI::Claim {

namespace {

void Place(Engine::GameObject* item, Engine::Vector2 position)
{
    if (auto* rect = item ? item->GetComponent<Engine::RectTransform>() : nullptr) rect->AnchoredPosition = position;
}

Engine::Vector2 PositionOf(const Engine::GameObject* object)
{
    auto* rect = object ? object->GetComponent<Engine::RectTransform>() : nullptr;
    return rect ? rect->AnchoredPosition : Engine::Vector2{};
}

// Searching backwards from position 0 can match only at the start, so the rest of the text is not
// scanned.
bool StartsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

} // namespace

void ClaimPackContentAnimation::Play(std::shared_ptr<Cars::CarPackData> pack, Completed onCompleted)
{
    Clear();
    _packData = std::move(pack);
    _callback = std::move(onCompleted);
    // Stopping the earlier run keeps it from spawning more items among the new ones or calling
    // back a second time.
    StopRoutine(_routine);
    _routine = StartRoutine(PlayRoutine(Engine::Ref<ClaimPackContentAnimation>(this), _packData));
}

void ClaimPackContentAnimation::Clear()
{
    auto* spawn = _spawnPoint.Get();
    if (!spawn) return;
    // Works on a copy of the child list, because destroying a child changes the original.
    const auto children = spawn->Children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) Engine::Object::DestroyImmediate(*it);
}

Engine::GameObject* ClaimPackContentAnimation::Spawn(const Engine::GameObject* original)
{
    auto* spawn = _spawnPoint.Get();
    if (!spawn || !original) return nullptr;
    auto* item = Engine::GameObject::Instantiate(original, spawn);
    if (!item) return nullptr;
    item->SetActive(true);
    Place(item, {0, 0});
    return item;
}

const Engine::GameObject* ClaimPackContentAnimation::PartTemplate(const Cars::CarDesignPartData& part) const
{
    // Colour parts are settled before any name is read. Other parts go by their first sprite, or
    // by the thumbnail when they have no sprites.
    if (part.IsColor || part.IsNeonColor) return _colorPartTemplate.Get();
    const std::string& name = part.Sprites.empty() ? part.Thumbnail : part.Sprites.front();
    if (StartsWith(name, DECAL_NAME)) return _decalPartTemplate.Get();
    return _carPartTemplate.Get();
}

Engine::Routine ClaimPackContentAnimation::Fly(Engine::Ref<Engine::GameObject> item, Engine::Vector2 from, Engine::Vector2 to,
                                               Engine::Curve curve, float duration)
{
    const double start = Engine::Time::RealTime();
    double elapsed = 0;
    while (elapsed <= duration) {
        elapsed = Engine::Time::RealTime() - start;
        // A zero duration reads the curve at its end instead of dividing by zero. Where the curve
        // gives 0.25, a flight from x 0 to 200 stands at 50.
        const float t = curve.Evaluate(duration > 0 ? static_cast<float>(elapsed / duration) : 1.0f);
        Place(item.Get(), {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
        co_await Engine::NextFrame{};
    }
    // The last frame can overshoot the duration and the curve need not end at 1, so the item is
    // put exactly on its target.
    Place(item.Get(), to);
}

Engine::Routine ClaimPackContentAnimation::PlayRoutine(Engine::Ref<ClaimPackContentAnimation> self, std::shared_ptr<Cars::CarPackData> pack)
{
    auto& locator = Korrin::Architecture::AppServiceLocator::Instance();
    auto* me = self.Get();
    const Engine::Vector2 from = PositionOf(me->_spawnPoint.Get());
    auto car = pack ? pack->CarEntity.lock() : nullptr;
    // The whole car is shown only while its entity still exists and the pack requires no tags;
    // otherwise the parts are shown one by one.
    if (car && pack->RequiredTags.empty()) {
        auto* item = me->Spawn(me->_carDesignTemplate.Get());
        if (auto* design = item ? item->GetComponentInChildren<CarDesignPresenter>(true) : nullptr) {
            design->InvokeInitialization(locator);
            design->SetData(car->CarDesignData, pack->CarDesign);
        }
        const Engine::Vector2 to = me->_targetPoints.empty() ? Engine::Vector2{} : me->_targetPoints.front();
        // Items are children of the spawn point and start at its origin, so the target is taken
        // relative to it: a target at (300, 100) with the spawn point at (100, 20) gives (200,
        // 80).
        me->StartRoutine(Fly(Engine::Ref<Engine::GameObject>(item), {0, 0}, {to.x - from.x, to.y - from.y}, me->_translationCurve,
                             me->_translationDuration));
    } else {
        const size_t parts = pack ? pack->Parts.size() : 0;
        // The shorter list sets the limit: five parts and three targets show three parts. A null
        // part leaves its target unused and costs no interval.
        for (size_t i = 0; i < me->_targetPoints.size() && i < parts; ++i) {
            me = self.Get();
            if (!me || !pack->Parts[i]) continue;
            auto* item = me->Spawn(me->PartTemplate(*pack->Parts[i]));
            if (auto* thumbnail = item ? item->GetComponentInChildren<PartThumbnailPresenter>(true) : nullptr) {
                thumbnail->InvokeInitialization(locator);
                thumbnail->SetData(pack->Parts[i]);
            }
            const Engine::Vector2 to = me->_targetPoints[i];
            // Each part flies on its own while the next one follows after the interval.
            me->StartRoutine(Fly(Engine::Ref<Engine::GameObject>(item), {0, 0}, {to.x - from.x, to.y - from.y}, me->_translationCurve,
                                 me->_translationDuration));
            co_await Engine::WaitForSecondsRealtime{me->_spawnInterval};
        }
    }
    me = self.Get();
    if (!me) co_return;
    // Lets the last flight finish and rest for a second: a duration of 0.5 waits 1.5 seconds. The
    // component may be gone afterwards, so it is looked up again.
    co_await Engine::WaitForSecondsRealtime{me->_translationDuration + 1.0};
    me = self.Get();
    if (!me) co_return;
    // Calls a copy, so a callback that starts Play again can replace the stored one while it is
    // still running.
    if (auto callback = me->_callback) callback();
}

} // namespace DragRacing::UI::Claim
