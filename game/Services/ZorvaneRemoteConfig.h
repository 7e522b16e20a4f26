#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "framework/VantorServices/RemoteConfig/VantorRemoteConfigService.h"
#include "game/RewardSystems/SeasonConfigData.h"
#include "game/Services/FeaturedShopOfferRecords.h"

namespace DragRacing::Services {

// The game's remote configuration: the current season's window ("Season") and the featured
// offer overrides ("OverrideOfferData"). Each section's comparer decides what counts as a
// change, so consumers rebuild only on real ones. Both sections hold the cached values from
// the moment the service exists.
class ZorvaneRemoteConfig final : public Korrin::VantorServices::RemoteConfig::VantorRemoteConfigService {
public:
    template <class T>
    using Section = Korrin::VantorServices::RemoteConfig::IRemoteConfigSectionOf<T>;

    class SeasonConfigComparer final : public Korrin::VantorServices::RemoteConfig::IEqualityComparer<RewardSystems::SeasonConfigData> {
    public:
        static const std::shared_ptr<const SeasonConfigComparer> Instance;
        bool Equals(const RewardSystems::SeasonConfigData* x, const RewardSystems::SeasonConfigData* y) const override;
        std::int32_t GetHashCode(const RewardSystems::SeasonConfigData* value) const override;
        // UTC kept; local converted to UTC; an unmarked time read as UTC, so every player's
        // device agrees on the season's window.
        static Engine::DateTime NormalizeUtc(Engine::DateTime value);
    };

    class FeaturedShopOfferOverridesConfigComparer final
        : public Korrin::VantorServices::RemoteConfig::IEqualityComparer<FeaturedShopOfferOverridesConfigData> {
    public:
        static const std::shared_ptr<const FeaturedShopOfferOverridesConfigComparer> Instance;
        bool Equals(const FeaturedShopOfferOverridesConfigData* x, const FeaturedShopOfferOverridesConfigData* y) const override;
        std::int32_t GetHashCode(const FeaturedShopOfferOverridesConfigData* value) const override;
    };

    ZorvaneRemoteConfig(const std::string& environmentId, const std::string& customUserId,
                        std::shared_ptr<Engine::IRemoteConfigPlatform> platform = nullptr);

    Section<RewardSystems::SeasonConfigData>& Season() const { return *_season; }
    Section<FeaturedShopOfferOverridesConfigData>& OverrideOfferData() const { return *_overrideOfferData; }

    // A stable 32-bit hash of a text (the same on every run and machine); 0 for none.
    static std::int32_t StringHash(const std::optional<std::string>& text);

private:
    std::shared_ptr<Section<RewardSystems::SeasonConfigData>> _season;
    std::shared_ptr<Section<FeaturedShopOfferOverridesConfigData>> _overrideOfferData;
};

} // namespace DragRacing::Services
