/*
 * Gives the four state setters one shared rule: an equal value is ignored, a new one is stored and
 * then announced.
 */
#include "framework/Advertisement/BaseAdsController.h"

namespace Korrin::Advertisement {

namespace {

void Write(bool& flag, bool value, const Engine::Event<bool>& changed)
{
    if (flag == value) return;
    // Stored before the event is raised, so a handler that queries the controller reads the new
    // value.
    flag = value;
    changed.Raise(value);
}

} // namespace

void BaseAdsController::SetIsIntersticialAdsReady(bool value) { Write(_isIntersticialAdsReady, value, OnIntersticialAdsReadyStateChanged); }
void BaseAdsController::SetIsRewardedAdsReady(bool value) { Write(_isRewardedAdsReady, value, OnRewardedAdsReadyStateChanged); }
void BaseAdsController::SetIsBannerAdsReady(bool value) { Write(_isBannerAdsReady, value, OnBannerAdsReadyStateChanged); }
void BaseAdsController::SetIsBannerDisplayed(bool value) { Write(_isBannerDisplayed, value, OnBannerDisplayStateChanged); }

} // namespace Korrin::Advertisement
