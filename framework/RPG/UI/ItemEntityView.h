#pragma once

#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizedText.h"
#include "framework/Architecture/MVP/View.h"
#include "framework/RPG/UI/IItemEntityView.h"

namespace Korrin::RPG::UI {

// Draws an item definition: its title and description from the string table (the missing text
// where the definition has none) and its icon.
class ItemEntityView : public Architecture::MVP::View, public IItemEntityView {
public:
    void SetTitle(const std::string& title) override;
    void SetDescription(const std::string& description) override;
    void SetImage(std::shared_ptr<Engine::Sprite> sprite) override;

    // Set by the scene builder; each may be empty.
    std::string _missingText; // a string table key
    Engine::Ref<Engine::LocalizedText> _title;
    Engine::Ref<Engine::LocalizedText> _description;
    Engine::Ref<Engine::Image> _image;

protected:
    Engine::Component* CloneTo(Engine::GameObject& clone) const override;
    void RemapAfterClone(const Engine::CloneMap& map) override;

private:
    void SetText(Engine::LocalizedText* label, const std::string& key) const;
};

} // namespace Korrin::RPG::UI
