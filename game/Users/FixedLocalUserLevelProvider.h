#pragma once

#include <cstdint>

#include "game/Users/ILocalUserLevelProvider.h"

namespace DragRacing::Users {

// Stands in for the trophy road until it exists: a level that never changes.
class FixedLocalUserLevelProvider final : public ILocalUserLevelProvider {
public:
    explicit FixedLocalUserLevelProvider(std::int32_t level = 1) : _level(level) {}

    std::int32_t LocalUserLevel() const override { return _level; }
    Engine::Event<std::int32_t>& OnLocalUserLevelChanged() override { return _changed; }

private:
    std::int32_t _level;
    Engine::Event<std::int32_t> _changed;
};

} // namespace DragRacing::Users
