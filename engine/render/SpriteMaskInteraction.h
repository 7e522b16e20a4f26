#pragma once

namespace Engine {

// How a sprite renderer meets the sprite masks of its sorting group.
enum class SpriteMaskInteraction { None = 0, VisibleInsideMask = 1, VisibleOutsideMask = 2 };

} // namespace Engine
