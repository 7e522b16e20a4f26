#pragma once

#include <memory>
#include <string>

#include "engine/render/Sprite.h"
#include "framework/Architecture/MVP/IView.h"

namespace Korrin::RPG::UI {

class IItemEntityView : public virtual Architecture::MVP::IView {
public:
    virtual void SetTitle(const std::string& title) = 0;             // a string table key; may be empty
    virtual void SetDescription(const std::string& description) = 0; // a string table key; may be empty
    virtual void SetImage(std::shared_ptr<Engine::Sprite> sprite) = 0; // none clears and hides it
};

} // namespace Korrin::RPG::UI
