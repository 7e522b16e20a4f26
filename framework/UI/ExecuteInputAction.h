#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/ScopedSubscription.h"
#include "engine/input/InputAction.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/UI/InteractableComponent.h"

// Clicks a button when an input action is performed and fills a progress image while it is
// held. Its window's interactable group switches it (it starts off).
class ExecuteInputAction : public Korrin::UI::InteractableComponent {
public:
    void SetInteractable(bool interactable) override;

    // Set by the scene builder; each may be empty.
    std::shared_ptr<Engine::InputAction> _inputAction;
    float _holdDuration = 0;
    Engine::Ref<Engine::Image> _progress;
    Engine::Ref<Engine::Button> _button;
    bool _selectButton = false;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Started();
    void Performed();
    void StopProgress();
    Engine::Routine ProgressRoutine();

    Engine::RoutineHandle _progressRoutine;
    Engine::SubscriptionSet _subscriptions;
};
