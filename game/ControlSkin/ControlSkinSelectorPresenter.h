#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "engine/core/ScopedSubscription.h"
#include "framework/Architecture/MVP/PresenterOf.h"
#include "framework/RPG/RPGTagsComponent.h"
#include "game/ControlSkin/ControlSkinCatalog.h"
#include "game/ControlSkin/IControlSkinSelectorView.h"

namespace DragRacing::ControlSkin {

// Browses the control skins with next and previous; an unlocked skin shown becomes the race's
// skin at once, a locked one is shown with the pack that unlocks it.
class ControlSkinSelectorPresenter final : public Korrin::Architecture::MVP::PresenterOf<IControlSkinSelectorView> {
public:
    // Bound to the selector's buttons.
    void Next();
    void Previous();
    int SelectedIndex() const { return _selectedIndex; }

    // Set by the scene builder.
    std::shared_ptr<ControlSkinCatalog> skinsCatalog;
    Engine::Event<int> OnSkinChanged; // the shown index

protected:
    void Initialize() override;
    void Deinitialize() override;

private:
    void Set(int index);
    int Count() const { return skinsCatalog ? static_cast<int>(skinsCatalog->Skins.size()) : 0; }

    int _selectedIndex = 0;
    Korrin::RPG::RPGTagsComponent* _tags = nullptr;
    Engine::ScopedSubscription _viewState;
};

} // namespace DragRacing::ControlSkin
