#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/ScopedSubscription.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/UI/SafeAreaOffsetProvider.h"

namespace Korrin::UI {

// Fits a content rectangle into the screen's safe area, inset further by the providers.
// Applied at start and whenever a provider reports a change.
class SafeArea : public Engine::Component {
public:
    void ApplySafeArea();

    // Set by the scene builder.
    Engine::Ref<Engine::RectTransform> _content;
    std::vector<Engine::Ref<SafeAreaOffsetProvider>> OffsetProviders;

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    Engine::Ref<Engine::Canvas> _canvas;
    Engine::SubscriptionSet _subscriptions;
};

} // namespace Korrin::UI
