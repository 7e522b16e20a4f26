/*
 * Turns a draw list into SDL geometry calls, with y flipped from up to down. Draw clears the
 * target, converts the whole vertex and index arrays once, then issues a call for each command
 * that has something to draw, fetching its texture through Upload. Uploaded textures are cached
 * between frames by Texture address and pruned at the end of Draw. The renderer is borrowed and
 * must outlive the painter, whose destructor frees the cached textures.
 */
#include "engine/render/SdlPainter.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {
// Clamped before scaling so an over-bright tint can't wrap round; 0.5 gives 127.5, rounded to 128.
Uint8 ToByte(float channel) { return static_cast<Uint8>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255)); }
} // namespace

SdlPainter::~SdlPainter()
{
    for (auto& [key, uploaded] : _textures) SDL_DestroyTexture(uploaded.texture);
}

SDL_Texture* SdlPainter::Upload(const std::shared_ptr<const Texture>& texture)
{
    if (!texture || texture->Width() <= 0 || texture->Height() <= 0) return nullptr;
    auto& slot = _textures[texture.get()];
    if (slot.texture && (slot.owner.lock() != texture || slot.version != texture->Version())) {
        // Same size: update in place; otherwise (or a new texture at a freed address) make another.
        int w = 0, h = 0;
        SDL_QueryTexture(slot.texture, nullptr, nullptr, &w, &h);
        if (slot.owner.lock() != texture || w != texture->Width() || h != texture->Height()) {
            SDL_DestroyTexture(slot.texture);
            slot.texture = nullptr;
        }
    }
    if (!slot.texture) {
        slot.texture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, texture->Width(), texture->Height());
        if (!slot.texture) return nullptr;
        SDL_SetTextureBlendMode(slot.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(slot.texture, SDL_ScaleModeLinear);
        slot.version = 0;
    }
    if (slot.version != texture->Version()) {
        // Rows go up as they are: SDL's row 0 is then our bottom row, so v needs no flip.
        SDL_UpdateTexture(slot.texture, nullptr, texture->Pixels().data(), texture->Width() * 4);
        slot.version = texture->Version();
    }
    // Held weakly, so the cache doesn't keep the texture alive and Prune can see it go.
    slot.owner = texture;
    return slot.texture;
}

void SdlPainter::Prune()
{
    for (auto it = _textures.begin(); it != _textures.end();) {
        if (it->second.owner.expired()) {
            SDL_DestroyTexture(it->second.texture);
            it = _textures.erase(it);
        } else {
            ++it;
        }
    }
}

void SdlPainter::Draw(const DrawList& list, int width, int height, Color clear)
{
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    SDL_RenderSetClipRect(_renderer, nullptr);
    SDL_SetRenderDrawColor(_renderer, ToByte(clear.r), ToByte(clear.g), ToByte(clear.b), ToByte(clear.a));
    SDL_RenderClear(_renderer);

    const auto& vertices = list.Vertices();
    _vertices.resize(vertices.size());
    const float h = static_cast<float>(height);
    for (size_t i = 0; i < vertices.size(); ++i) {
        const DrawVertex& v = vertices[i];
        // With height 720, a vertex at y = 0, the bottom, goes to SDL's 720, and one at 720 goes
        // to 0.
        _vertices[i] = {{v.Position.x, h - v.Position.y},
                        {ToByte(v.Tint.r), ToByte(v.Tint.g), ToByte(v.Tint.b), ToByte(v.Tint.a)},
                        {v.Uv.x, v.Uv.y}};
    }
    const auto& indices = list.Indices();
    _indices.assign(indices.begin(), indices.end());

    for (const DrawCommand& command : list) {
        if (command.IndexCount == 0) continue;
        if (command.Clipped) {
            const Rect& c = command.Clip;
            // SDL wants the top-left corner: with height 720, a clip from y = 600 to 700 starts at
            // row 20 and is 100 rows tall.
            const SDL_Rect clip{static_cast<int>(std::floor(c.xMin())), static_cast<int>(std::floor(h - c.yMax())),
                                static_cast<int>(std::ceil(c.width)), static_cast<int>(std::ceil(c.height))};
            if (clip.w <= 0 || clip.h <= 0) continue;
            SDL_RenderSetClipRect(_renderer, &clip);
        } else {
            SDL_RenderSetClipRect(_renderer, nullptr);
        }
        // Null for a command without a usable texture; SDL_RenderGeometry then fills with vertex
        // colours alone.
        SDL_Texture* texture = Upload(command.Texture);
        // Indices count from the start of the list's vertices, so each call gets the whole vertex
        // array and only FirstIndex moves.
        SDL_RenderGeometry(_renderer, texture, _vertices.data(), static_cast<int>(_vertices.size()),
                           _indices.data() + command.FirstIndex, static_cast<int>(command.IndexCount));
    }
    SDL_RenderSetClipRect(_renderer, nullptr);
    (void)width;
    Prune();
}

} // namespace Engine
