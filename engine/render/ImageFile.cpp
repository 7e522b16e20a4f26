/*
 * Writes textures as PNG and reads images into textures through SDL. A Texture keeps its bottom
 * row first and an SDL surface its top row first, so both directions copy row by row in reverse.
 */
#include "engine/render/ImageFile.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstring>

#include "engine/core/Log.h"

namespace Engine {

bool ImageFile::SavePng(const Texture& texture, const std::string& path)
{
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, texture.Width(), texture.Height(), 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        Log::Error(std::string("Can't write ") + path + ": " + SDL_GetError());
        return false;
    }
    const size_t row = static_cast<size_t>(texture.Width()) * 4;
    // At height 4 surface row 0 takes texture row 3. Surface rows step by pitch, which can exceed
    // the width times 4 because of padding, so one single copy wouldn't do.
    for (int y = 0; y < texture.Height(); ++y)
        std::memcpy(static_cast<std::uint8_t*>(surface->pixels) + static_cast<size_t>(y) * static_cast<size_t>(surface->pitch),
                    texture.Pixels().data() + static_cast<size_t>(texture.Height() - 1 - y) * row, row);
    const bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
    if (!ok) Log::Error(std::string("Can't write ") + path + ": " + IMG_GetError());
    SDL_FreeSurface(surface);
    return ok;
}

std::shared_ptr<Texture> ImageFile::Load(const std::string& path)
{
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) {
        Log::Warning(std::string("Can't read the image ") + path + ": " + IMG_GetError());
        return nullptr;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    // Released before the conversion is checked, so a failed conversion doesn't leak the loaded
    // surface.
    SDL_FreeSurface(loaded);
    if (!rgba) return nullptr;
    auto texture = std::make_shared<Texture>(rgba->w, rgba->h);
    auto& pixels = texture->MutablePixels();
    const size_t row = static_cast<size_t>(rgba->w) * 4;
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(pixels.data() + static_cast<size_t>(rgba->h - 1 - y) * row,
                    static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * static_cast<size_t>(rgba->pitch), row);
    SDL_FreeSurface(rgba);
    return texture;
}

} // namespace Engine
