/*
 * Lays out controls by combining a profile with the player's stored changes, and works the changes
 * out again from where the controls stand. Each pass first collects the controls below the area,
 * then converts between normalised positions and rectangles. Saving writes only what differs from
 * the profile, and does so from the current placement without merging the earlier record. The
 * layout should therefore be applied before it is saved, or the scene's initial places would be
 * stored as the player's.
 */
#include "game/UI/Controls/ControlLayoutProfileBinder.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/io/PreferencesStore.h"
#include "engine/ui/RectTransform.h"
#include "game/UI/Controls/ControlLayoutAreaMath.h"
#include "game/UI/Controls/IControlIdProvider.h"

namespace DragRacing::UI {

namespace {

std::string Trim(const std::string& text)
{
    const auto first = text.find_first_not_of(" \t\r\n\v\f");
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n\v\f");
    return text.substr(first, last - first + 1);
}

// Keeps a control from vanishing or being mirrored by a zero or negative scale.
float ScaleOrOne(float scale) { return scale <= 0 ? 1 : scale; }

Engine::Vector2 Clamp01(Engine::Vector2 p) { return {std::clamp(p.x, 0.0f, 1.0f), std::clamp(p.y, 0.0f, 1.0f)}; }

// Walks the hierarchy in order, inactive objects included.
template <class F>
void Walk(Engine::GameObject& object, F& visit)
{
    // Parent before children, so the control nearest the top wins when an id is used twice.
    visit(object);
    for (auto* child : object.Children()) Walk(*child, visit);
}

} // namespace

Engine::RectTransform* ControlLayoutProfileBinder::Area() const
{
    if (auto* area = controlArea.Get()) return area;
    return GetGameObject()->GetComponent<Engine::RectTransform>();
}

// The public methods that place, save, clear or build call this first, since the code after it
// uses the area and profile without further checks.
bool ControlLayoutProfileBinder::CheckReferences() const
{
    if (!Area()) {
        Engine::Log::Error("ControlLayoutProfileBinder: controlArea is missing.");
        return false;
    }
    if (!profile) {
        Engine::Log::Error("ControlLayoutProfileBinder: profile asset is missing.");
        return false;
    }
    return true;
}

std::string ControlLayoutProfileBinder::PreferencesKey() const
{
    // Trimmed, so blanks around a profile id do not lead to a separate record.
    const std::string id = profile ? Trim(profile->ProfileId()) : std::string();
    return preferencesKeyPrefix + ":" + (id.empty() ? std::string("default") : id);
}

void ControlLayoutProfileBinder::FindControls()
{
    // Collected afresh on each pass, because the rectangle pointers are raw and the hierarchy may
    // have changed since the last one.
    _controls.clear();
    auto visit = [this](Engine::GameObject& object) {
        for (const auto& component : object.Components()) {
            // A cast to the interface finds any component that supplies an id, whatever its class.
            auto* provider = dynamic_cast<IControlIdProvider*>(component.get());
            if (!provider) continue;
            std::string id = Trim(provider->ControlId());
            if (id.empty()) continue;
            // One place per id: a second control under the same id is neither placed nor saved.
            if (std::any_of(_controls.begin(), _controls.end(), [&](const Control& c) { return c.id == id; })) {
                Engine::Log::Warning("ControlLayoutProfileBinder: control id '" + id + "' is used twice; only the first is laid out.");
                continue;
            }
            // The rectangle may be null here; the loops over _controls skip such a control.
            _controls.push_back({std::move(id), object.GetComponent<Engine::RectTransform>()});
        }
    };
    // Starts at the area's own object, so a provider on the area itself counts as well.
    Walk(*Area()->GetGameObject(), visit);
}

void ControlLayoutProfileBinder::ApplyProfileWithOverrides()
{
    if (!CheckReferences()) return;
    Apply(LoadOverridesFromPreferences());
}

void ControlLayoutProfileBinder::ApplyProfileToChildren()
{
    if (!CheckReferences()) return;
    Apply(std::nullopt);
}

// Takes each value from the override if it is flagged there, otherwise from the profile. A control
// that was only moved thus still follows the profile's scale.
void ControlLayoutProfileBinder::Apply(const std::optional<ControlLayoutOverrides>& overrides)
{
    FindControls();
    auto& area = *Area();
    for (const auto& control : _controls) {
        ControlLayoutProfile::Entry entry;
        // A control the profile does not list stays where it is, even if an override names it.
        if (!control.rect || !profile->TryGet(control.id, entry)) continue;
        Engine::Vector2 position = entry.normalizedPosition;
        float scale = ScaleOrOne(entry.scale);
        ControlLayoutOverrides::Entry changed;
        if (overrides && overrides->TryGet(control.id, changed)) {
            if (changed.hasPosition) position = changed.normalizedPosition;
            if (changed.hasScale) scale = ScaleOrOne(changed.scale);
        }
        if (clampNormalized01) position = Clamp01(position);
        const auto local = ControlLayoutAreaMath::NormalizedToAreaLocal(area, position);
        auto& rect = *control.rect;
        if (forceBottomLeftAnchorAndPivot) {
            // Set before the position, which counts from the anchors. With all three at the
            // corner, the anchored position is simply the distance from the parent's lower-left
            // corner.
            rect.AnchorMin = rect.AnchorMax = rect.Pivot = {0, 0};
            // Fits a control whose parent is the area. With area x -400 and width 800, position
            // 0.25 is local -200 and anchored 200.
            rect.AnchoredPosition = ControlLayoutAreaMath::AreaLocalToAnchoredBottomLeft(area, local);
        } else if (auto* parent = rect.GetGameObject()->Parent(); parent && parent->GetComponent<Engine::RectTransform>()) {
            // Moves the pivot onto the area's point, whatever the control's anchors.
            const auto* parentRect = parent->GetComponent<Engine::RectTransform>();
            // Target and present pivot are both taken into the parent's coordinates, so their
            // difference can be added to the anchored position directly.
            const auto target = parentRect->InverseTransformPoint(area.TransformPoint(local));
            const auto now = parentRect->InverseTransformPoint(rect.WorldPosition());
            rect.AnchoredPosition += target - now;
        }
        if (applyScale) {
            auto& transform = rect.GetGameObject()->Transform();
            // Scaling happens about the pivot, so the position set above still holds; z is left as
            // it was.
            transform.SetLocalScale({scale, scale, transform.LocalScale().z});
        }
    }
}

std::optional<ControlLayoutOverrides> ControlLayoutProfileBinder::LoadOverridesFromPreferences()
{
    if (!Area() || !profile) return std::nullopt;
    const auto text = Engine::PreferencesStore::Current().GetString(PreferencesKey());
    if (!text || Trim(*text).empty()) return std::nullopt;
    auto record = ControlLayoutOverrides::FromJson(*text);
    // The key holds only the trimmed id, so the record's own id is compared in full before its
    // entries are used.
    if (!record || record->entries.empty() || record->profileId != profile->ProfileId()) return std::nullopt;
    return record;
}

// The inverse of the placement in Apply: both work on the pivot, so a control that was not moved
// reads back its profile position, apart from rounding.
Engine::Vector2 ControlLayoutProfileBinder::CurrentPosition(const Engine::RectTransform& area, const Engine::RectTransform& control) const
{
    const auto position =
        ControlLayoutAreaMath::AreaLocalToNormalized(area, ControlLayoutAreaMath::GetElementPivotLocalInArea(area, control));
    return clampNormalized01 ? Clamp01(position) : position;
}

float ControlLayoutProfileBinder::CurrentScale(const Engine::RectTransform& control) const
{
    // Apply sets x and y to the same scale, so x stands for both. With scaling off, 1 is reported.
    return applyScale ? control.GetGameObject()->Transform().LocalScale().x : 1;
}

void ControlLayoutProfileBinder::SaveOverridesToPreferences()
{
    if (!CheckReferences()) return;
    FindControls();
    auto& area = *Area();
    ControlLayoutOverrides record;
    record.profileId = profile->ProfileId();
    record.profileVersion = profile->Version();
    for (const auto& control : _controls) {
        if (!control.rect) continue;
        const auto position = CurrentPosition(area, *control.rect);
        const float scale = CurrentScale(*control.rect);
        // Starts out as a full override, which stays so for a control the profile does not list.
        ControlLayoutOverrides::Entry entry{control.id, true, position, applyScale, ScaleOrOne(scale)};
        ControlLayoutProfile::Entry placed;
        if (profile->TryGet(control.id, placed)) {
            // The tolerance absorbs rounding from the conversions. With 0.0015, a control placed
            // at 0.5 counts as unmoved at 0.501 and as moved at 0.502. One moved axis stores both.
            const bool moved = std::abs(position.x - placed.normalizedPosition.x) > positionEpsilon01 ||
                               std::abs(position.y - placed.normalizedPosition.y) > positionEpsilon01;
            const bool scaled = applyScale && std::abs(scale - ScaleOrOne(placed.scale)) > scaleEpsilon;
            // Leaving out unchanged controls lets them follow later changes to the profile.
            if (!moved && !scaled) continue;
            entry.hasPosition = moved;
            entry.hasScale = scaled;
        }
        record.entries.push_back(std::move(entry));
    }
    auto& store = Engine::PreferencesStore::Current();
    // With everything back at the profile's places the old record must go, or the next load would
    // bring the former layout back.
    if (record.entries.empty()) {
        store.DeleteKey(PreferencesKey());
    } else {
        // std::string compares byte by byte, which gives the ordinal order the record promises,
        // independent of locale.
        std::sort(record.entries.begin(), record.entries.end(), [](const auto& a, const auto& b) { return a.id < b.id; });
        store.SetString(PreferencesKey(), record.ToJson());
    }
    store.Flush();
}

void ControlLayoutProfileBinder::ClearOverrides()
{
    if (!CheckReferences()) return;
    auto& store = Engine::PreferencesStore::Current();
    store.DeleteKey(PreferencesKey());
    store.Flush();
}

// Changes the shared profile object, so other holders of it see the new entries as well. Stored
// overrides are left alone.
void ControlLayoutProfileBinder::BuildProfileFromChildren()
{
    if (!CheckReferences()) return;
    FindControls();
    auto& area = *Area();
    std::vector<ControlLayoutProfile::Entry> entries;
    for (const auto& control : _controls)
        if (control.rect) entries.push_back({control.id, CurrentPosition(area, *control.rect), ScaleOrOne(CurrentScale(*control.rect))});
    std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.id < b.id; });
    // The ids are already unique after FindControls, so SetEntries drops none of them.
    profile->SetEntries(std::move(entries));
}

} // namespace DragRacing::UI
