#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include <SDL2/SDL.h>

#include "engine/core/Color.h"
#include "engine/render/DrawList.h"

namespace Engine {

// Draws a draw list with an SDL renderer: triangles with their texture and vertex colours,
// clipped where a command says. The window and the software rasteriser both draw through it,
// so a screenshot shows what the window shows. Textures upload again when their version moves.
class SdlPainter final {
public:
    explicit SdlPainter(SDL_Renderer* renderer) : _renderer(renderer) {}
    ~SdlPainter();
    SdlPainter(const SdlPainter&) = delete;
    SdlPainter& operator=(const SdlPainter&) = delete;

    // The list's pixels are width x height, y up; drawn into the renderer's current viewport.
    void Draw(const DrawList& list, int width, int height, Color clear);

private:
    struct Uploaded {
        std::weak_ptr<const Texture> owner;
        SDL_Texture* texture = nullptr;
        std::uint64_t version = 0;
    };
    SDL_Texture* Upload(const std::shared_ptr<const Texture>& texture);
    void Prune();

    SDL_Renderer* _renderer;
    std::unordered_map<const Texture*, Uploaded> _textures;
    std::vector<SDL_Vertex> _vertices;
    std::vector<int> _indices;
};

} // namespace Engine
