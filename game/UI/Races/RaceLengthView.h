/*
 * Puts a ready-made length text into a label, as the last step after RaceLengthPresenter has
 * turned the length into words.
 */
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/TextLabel.h"
#include "framework/Architecture/MVP/View.h"
#include "game/UI/Races/IRaceLengthView.h"

namespace DragRacing::UI {

// The race length as text ("1/4 Mile").
class RaceLengthView : public Korrin::Architecture::MVP::View, public IRaceLengthView {
public:
    void SetLength(const std::string& text) override
    {
        // An empty text is written too, so an unknown length clears what the label showed before.
        if (auto* label = _length.Get()) label->Text = text;
    }

    // Set by the scene builder; may be missing.
    Engine::Ref<Engine::TextLabel> _length;

protected:
    Engine::Component* CloneTo(Engine::GameObject& clone) const override
    {
        auto* copy = clone.AddComponent<RaceLengthView>();
        CopyViewTo(*copy);
        // Still the template's label at this point; RemapAfterClone replaces it with the one the
        // map gives.
        copy->_length = _length;
        return copy;
    }
    void RemapAfterClone(const Engine::CloneMap& map) override
    {
        View::RemapAfterClone(map);
        _length = map.Map(_length);
    }
};

} // namespace DragRacing::UI
