#pragma once

#include "framework/Architecture/MVP/View.h"
#include "framework/RPG/UI/IItemTagEntityView.h"

namespace Korrin::RPG::UI {

// A marker shown while the item on screen carries one tag (a "new" or "bonus" badge).
class ItemTagEntityView : public Architecture::MVP::View, public IItemTagEntityView {
protected:
    Engine::Component* CloneTo(Engine::GameObject& clone) const override
    {
        auto* copy = clone.AddComponent<ItemTagEntityView>();
        CopyViewTo(*copy);
        return copy;
    }
};

} // namespace Korrin::RPG::UI
