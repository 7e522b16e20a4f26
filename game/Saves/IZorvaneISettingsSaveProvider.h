#pragma once

namespace DragRacing::Saves {

// Marks the provider of the game's own settings record (the save manager).
class IZorvaneISettingsSaveProvider {
public:
    virtual ~IZorvaneISettingsSaveProvider() = default;
};

} // namespace DragRacing::Saves
