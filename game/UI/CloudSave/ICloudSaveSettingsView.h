/*
 * Gives a presenter a set of one-way setters to push cloud save state into a settings view; each
 * returns nothing, so the view reports nothing back through them.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/DateTime.h"
#include "framework/Architecture/MVP/IView.h"

namespace DragRacing::UI {

class ICloudSaveSettingsView : public virtual Korrin::Architecture::MVP::IView {
public:
    virtual void SetState(std::int32_t state) = 0;
    // An empty optional tells the view there is no time to show.
    virtual void SetLastLocalSave(std::optional<Engine::DateTime> utc) = 0;
    virtual void SetLastSync(std::optional<Engine::DateTime> utc) = 0;
    virtual void SetUser(const std::string& text) = 0;
    // The automatic synchronisation switch shows the service's setting.
    virtual void SetSyncAutomatically(bool on) = 0;
};

} // namespace DragRacing::UI
