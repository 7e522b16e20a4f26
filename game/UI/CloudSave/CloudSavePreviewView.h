#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextLabel.h"
#include "framework/Architecture/MVP/View.h"
#include "game/UI/CloudSave/ICloudSavePreviewView.h"

namespace DragRacing::UI {

// One save summed up: when it was saved, wins, coins and gems, a note for a save of a newer
// version, and that side's choice button. Each part may be missing.
class CloudSavePreviewView : public Korrin::Architecture::MVP::View, public ICloudSavePreviewView {
public:
    static constexpr const char* Unknown = "UNKNOWN";
    static std::string NumberText(std::int32_t value);

    void SetSaved(const std::string& text) override;
    void SetWins(std::int32_t wins) override;
    void SetCoins(std::int32_t coins) override;
    void SetGems(std::int32_t gems) override;
    void SetInvalidVersion(bool invalid) override;
    void SetShowButtonState(bool show) override;

    // Set by the scene builder; each may be empty.
    Engine::Ref<Engine::TextLabel> _saved;
    Engine::Ref<Engine::TextLabel> _wins;
    Engine::Ref<Engine::TextLabel> _coins;
    Engine::Ref<Engine::TextLabel> _gems;
    Engine::Ref<Engine::GameObject> _invalidVersionInfo;
    Engine::Ref<Engine::Button> _button;
};

} // namespace DragRacing::UI
