/*
 * Turns an SVG file into a Texture in one pass. It loads the drawing, settles the pixel size, has
 * librsvg draw into a Cairo surface, then copies that surface into the texture while changing its
 * colour format and row order. A file that can't be read or drawn logs a warning and gives null,
 * after the GLib and Cairo objects held at that point are released.
 */
#include "engine/assets/SvgImage.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <cmath>

#include "engine/core/Log.h"

namespace Engine {

std::shared_ptr<Texture> SvgImage::Rasterize(const std::string& path, int width, int height)
{
    GError* error = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_file(path.c_str(), &error);
    if (!handle) {
        Log::Warning("Can't read the drawing " + path + ": " + (error ? error->message : "unknown error"));
        if (error) g_error_free(error);
        return nullptr;
    }
    double naturalW = 0, naturalH = 0;
    // A drawing without a pixel size of its own, such as one sized in percentages, counts as 64 by
    // 64. This also keeps zero out of the divisions below.
    if (!rsvg_handle_get_intrinsic_size_in_pixels(handle, &naturalW, &naturalH) || naturalW <= 0 || naturalH <= 0)
        naturalW = naturalH = 64;
    // The order matters: with no size asked, the width is set first and the height then follows
    // from it. A 200 by 100 drawing asked at height 50 gets width 50 * 200 / 100 = 100.
    if (width <= 0 && height <= 0) width = static_cast<int>(std::lround(naturalW));
    if (width <= 0) width = static_cast<int>(std::lround(height * naturalW / naturalH));
    if (height <= 0) height = static_cast<int>(std::lround(width * naturalH / naturalW));
    // The side worked out for a very long, thin drawing can round to 0, and a surface needs at
    // least one pixel.
    width = std::max(1, width);
    height = std::max(1, height);

    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(surface);
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    const bool drawn = rsvg_handle_render_document(handle, cr, &viewport, &error);
    cairo_destroy(cr);
    g_object_unref(handle);
    if (!drawn) {
        Log::Warning("Can't draw " + path + ": " + (error ? error->message : "unknown error"));
        if (error) g_error_free(error);
        cairo_surface_destroy(surface);
        return nullptr;
    }
    // Cairo may still hold drawing back, so it must be flushed before its memory is read directly.
    cairo_surface_flush(surface);

    // Cairo keeps premultiplied native-endian ARGB, top row first; textures are straight RGBA, bottom row first.
    auto texture = std::make_shared<Texture>(width, height);
    auto& pixels = texture->MutablePixels();
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < height; ++y) {
        // The stride is in bytes and can exceed width * 4, so each row is found through it rather
        // than by running on from the last.
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<size_t>(y) * static_cast<size_t>(stride));
        std::uint8_t* out = pixels.data() + static_cast<size_t>(height - 1 - y) * static_cast<size_t>(width) * 4;
        for (int x = 0; x < width; ++x, out += 4) {
            const std::uint32_t p = row[x];
            const std::uint32_t a = p >> 24;
            // Adding a / 2 rounds to the nearest value: colour 64 at alpha 128 becomes (16320 +
            // 64) / 128 = 128. Zero alpha gives black instead of a division by zero, and the cap
            // holds a colour larger than its alpha to 255.
            auto unpremultiply = [a](std::uint32_t c) { return static_cast<std::uint8_t>(a ? std::min(255u, (c * 255 + a / 2) / a) : 0); };
            out[0] = unpremultiply((p >> 16) & 0xFF);
            out[1] = unpremultiply((p >> 8) & 0xFF);
            out[2] = unpremultiply(p & 0xFF);
            out[3] = static_cast<std::uint8_t>(a);
        }
    }
    cairo_surface_destroy(surface);
    return texture;
}

} // namespace Engine
