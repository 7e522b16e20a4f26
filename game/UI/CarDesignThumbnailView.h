/*
 * A view with a single label for a design slot's number, driven through the thumbnail view
 * interface.
 */
#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/TextLabel.h"
#include "framework/Architecture/MVP/View.h"
#include "game/UI/ICarDesignThumbnailView.h"

namespace DragRacing::UI {

class CarDesignThumbnailView : public Korrin::Architecture::MVP::View, public ICarDesignThumbnailView {
public:
    // Shows the number as given; the caller has already added one.
    void SetSlotNumber(std::int32_t number) override;

    // Set by the scene builder; may be empty.
    Engine::Ref<Engine::TextLabel> _slotNumber;

protected:
    // Copies the label reference unmapped, so RemapAfterClone must follow.
    Engine::Component* CloneTo(Engine::GameObject& clone) const override;
    void RemapAfterClone(const Engine::CloneMap& map) override;
};

} // namespace DragRacing::UI
