/*
 * Turns a text into a square QR image in two stages: Encode makes a grid of dark and light
 * modules, and Render paints that grid into a texture. Generate joins them and turns a blank text
 * or a standard exception into a null result. Render works on a local pixel buffer and copies it
 * to the texture last. Its painting order matters, because the background, the modules and the
 * logo each cover what was drawn before them.
 */
#include "game/Users/QrCodeTextureGenerator.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <string>

#include <qrencode.h>

#include "engine/core/Log.h"

namespace DragRacing::Users {

namespace {

// Halves to even, as the default rounding mode does.
long RoundHalfEven(double value) { return std::lrint(value); }

// Rounds, then clamps, then narrows: 255.5 rounds to 256 and is held at 255, where narrowing first
// would wrap it to 0.
std::uint8_t ToChannel(float value) { return static_cast<std::uint8_t>(std::clamp<long>(std::lrint(value), 0, 255)); }

// A square image stored row by row, pixel (x, y) at index y * size + x. At does not check its
// arguments, so callers keep them inside the image.
class Pixels {
public:
    explicit Pixels(std::int32_t size) : _size(size), _data(static_cast<std::size_t>(size) * size) {}

    std::int32_t Size() const { return _size; }
    Engine::Color32& At(std::int32_t x, std::int32_t y) { return _data[static_cast<std::size_t>(y) * _size + x]; }
    void Fill(Engine::Color32 color) { std::fill(_data.begin(), _data.end(), color); }
    // Clipped to the image.
    void FillSquare(std::int32_t left, std::int32_t bottom, std::int32_t side, Engine::Color32 color)
    {
        // The far edges are computed from the unclipped corner, so a square that starts outside is
        // cut and not shifted: left -2 with side 5 fills columns 0 to 2.
        const auto x0 = std::max(0, left), y0 = std::max(0, bottom);
        const auto x1 = std::min(_size, left + side), y1 = std::min(_size, bottom + side);
        for (auto y = y0; y < y1; ++y)
            for (auto x = x0; x < x1; ++x) At(x, y) = color;
    }
    void CopyInto(Engine::Texture& texture) const
    {
        // Writes four bytes per pixel in the order red, green, blue, alpha. The texture must have
        // this buffer's size, which Render ensures by creating it from the same s.
        auto& bytes = texture.MutablePixels();
        for (std::size_t i = 0; i < _data.size(); ++i) {
            bytes[i * 4] = _data[i].r;
            bytes[i * 4 + 1] = _data[i].g;
            bytes[i * 4 + 2] = _data[i].b;
            bytes[i * 4 + 3] = _data[i].a;
        }
    }

private:
    std::int32_t _size;
    std::vector<Engine::Color32> _data;
};

// An empty text counts as blank too, because all_of is true for an empty range.
bool IsBlank(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); });
}

// 4.4: the square behind the logo, then the logo over it, nearest neighbour.
void DrawBranding(Pixels& pixels, const QrCodeRenderOptions& options)
{
    const std::int32_t s = pixels.Size();
    const float r = std::clamp(options.BrandingSizeRatio, 0.0f, QrCodeRenderOptions::MaxBrandingSizeRatio);
    if (!(r > 0.0f)) return; // 0, and a ratio that is not a number
    const auto d = static_cast<std::int32_t>(RoundHalfEven(static_cast<double>(r * static_cast<float>(s))));
    if (d <= 0) return;
    // The margin around the logo is 1.5% of the image side, but at least 4 pixels. With the
    // default 512 pixels and ratio 0.18, d is 92, pad is 8 and w is 108; the square starts at 202
    // and the logo at 210.
    const auto pad = std::max<std::int32_t>(4, static_cast<std::int32_t>(RoundHalfEven(s * 0.015)));
    const auto w = d + 2 * pad;
    pixels.FillSquare((s - w) / 2, (s - w) / 2, w, options.BrandingBackgroundColor);

    const Engine::Texture& logo = *options.BrandingTexture;
    const auto width = logo.Width(), height = logo.Height();
    const auto& source = logo.Pixels();
    // Negative sizes count as 0, so the conversion to an unsigned type cannot wrap. Once the sizes
    // agree, the index k + 3 below stays inside source.
    if (source.size() != static_cast<std::size_t>(std::max(0, width)) * static_cast<std::size_t>(std::max(0, height)) * 4) {
        Engine::Log::Warning("[QrCodeTextureGenerator] Branding texture is not readable. error=its pixels do not match its size");
        return;
    }
    if (width <= 0 || height <= 0) return;
    const auto origin = (s - d) / 2;
    for (std::int32_t j = 0; j < d; ++j) {
        // Multiplies before dividing, in 64 bits, so precision is kept and the product does not
        // overflow. With height 256 and d 92, the last j of 91 reads row 253; since j is below d,
        // the row stays below height. Width and height are scaled separately, so a logo that is
        // not square is stretched to one.
        const auto row = static_cast<std::int64_t>(height) * j / d;
        for (std::int32_t i = 0; i < d; ++i) {
            const auto column = static_cast<std::int64_t>(width) * i / d;
            const std::size_t k = (static_cast<std::size_t>(row) * width + static_cast<std::size_t>(column)) * 4;
            const Engine::Color32 color(source[k], source[k + 1], source[k + 2], source[k + 3]);
            if (color.a == 0) continue;
            const auto x = origin + i, y = origin + j;
            if (x < 0 || y < 0 || x >= s || y >= s) continue;
            auto& target = pixels.At(x, y);
            target = QrCodeTextureGenerator::Blend(color, target);
        }
    }
}

} // namespace

std::shared_ptr<Engine::Texture> QrCodeTextureGenerator::Generate(std::string_view payload, const QrCodeRenderOptions* options) const
{
    // 1.
    if (IsBlank(payload)) return nullptr;
    // 2.
    const QrCodeRenderOptions defaults;
    // defaults is declared outside the try block and lives until the function returns, so this
    // pointer stays valid throughout Render.
    if (!options) options = &defaults;
    try {
        // 3., 4.
        return Render(Encode(payload), *options);
    } catch (const std::exception& error) {
        // 5.
        Engine::Log::Warning(std::string("[QrCodeTextureGenerator] Failed to generate QR texture. error=") + error.what());
        return nullptr;
    }
}

QrCodeTextureGenerator::Symbol QrCodeTextureGenerator::Encode(std::string_view payload)
{
    // QRcode_encodeString needs a zero-terminated string, which a string_view does not promise. A
    // text with a zero byte inside goes to QRcode_encodeData with its length, since a C string
    // would end at that byte.
    const std::string text(payload);
    // Cleared first, so that the value read after a failure comes from the encoder and not from an
    // earlier call.
    errno = 0;
    // Version 0: the smallest that holds the text; the modes are the encoder's choice.
    QRcode* code = text.find('\0') == std::string::npos
                       ? QRcode_encodeString(text.c_str(), 0, QR_ECLEVEL_H, QR_MODE_8, 1)
                       : QRcode_encodeData(static_cast<int>(text.size()), reinterpret_cast<const unsigned char*>(text.data()),
                                           0, QR_ECLEVEL_H);
    if (!code) throw std::runtime_error(errno == ERANGE ? "the text is too long for a QR code" : std::strerror(errno));
    Symbol symbol;
    symbol.Size = code->width;
    symbol.Dark.resize(static_cast<std::size_t>(code->width) * code->width);
    // Only the lowest bit of a libqrencode module byte gives its colour; the other bits describe
    // the module's role and are masked off.
    for (std::size_t i = 0; i < symbol.Dark.size(); ++i) symbol.Dark[i] = (code->data[i] & 1) != 0;
    // The modules have been copied into the symbol, so the encoder's own memory can go.
    QRcode_free(code);
    return symbol;
}

std::shared_ptr<Engine::Texture> QrCodeTextureGenerator::Render(const Symbol& symbol, const QrCodeRenderOptions& options)
{
    const std::int32_t s = std::clamp(options.TextureSize, MinTextureSize, MaxTextureSize);
    Pixels pixels(s);
    // 4.1.
    pixels.Fill(options.BackgroundColor);
    // 4.2.
    const std::int32_t q = std::clamp(options.QuietZoneModules, 0, MaxQuietZoneModules);
    const std::int32_t total = symbol.Size + 2 * q;
    // Whole pixels per module keep the modules equal in size, and the remainder is split around
    // the symbol. For 25 modules, a quiet zone of 4 and 512 pixels, total is 33, p is 15 and m is
    // (512 - 495) / 2 = 8. If total exceeds s, p stays 1, m turns negative and FillSquare clips.
    const std::int32_t p = std::max(1, s / total);
    const std::int32_t m = (s - total * p) / 2;
    // 4.3. Symbol rows count from the top, pixel rows from the bottom.
    for (std::int32_t y = 0; y < symbol.Size; ++y)
        for (std::int32_t x = 0; x < symbol.Size; ++x)
            if (symbol.IsDark(x, y)) pixels.FillSquare(m + (q + x) * p, m + (q + symbol.Size - 1 - y) * p, p, options.ForegroundColor);
    // 4.4.
    if (options.BrandingTexture) DrawBranding(pixels, options);
    // 4.6.
    auto texture = std::make_shared<Engine::Texture>(s, s);
    pixels.CopyInto(*texture);
    return texture;
}

Engine::Color32 QrCodeTextureGenerator::Blend(Engine::Color32 source, Engine::Color32 target)
{
    if (source.a == 255) return source;
    const float a = source.a / 255.0f;
    const float b = target.a / 255.0f;
    // Coverage of both layers together. Colours are stored without alpha applied, so the weighted
    // sum is divided by it again. White with alpha 128 over opaque black gives alpha 1 and
    // channels of 128.
    const float alpha = a + b * (1.0f - a);
    // Both layers are fully transparent here; going on would divide by zero.
    if (alpha <= 0.0f) return {0, 0, 0, 0};
    const auto channel = [&](std::uint8_t src, std::uint8_t dst) {
        return ToChannel((a * src + b * dst * (1.0f - a)) / alpha);
    };
    return {channel(source.r, target.r), channel(source.g, target.g), channel(source.b, target.b), ToChannel(alpha * 255.0f)};
}

} // namespace DragRacing::Users
