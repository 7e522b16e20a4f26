/*
 * Checks the QR code image from text to pixels: its size and margins, the direction of its rows,
 * the logo in the middle and the blending of colours. Most tests skip the encoder and hand the
 * renderer a made-up symbol, so each expected pixel can be worked out by hand. The last test takes
 * the whole path and reads the link back, with zbar where it is built in and otherwise by looking
 * at the three corner patterns.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game/Users/QrCodeTextureGenerator.h"
#include "tests/support/EngineFixture.h"

#ifdef ZORVANE_HAVE_ZBAR
#include <zbar.h>
#endif

using DragRacing::Users::QrCodeRenderOptions;
using DragRacing::Users::QrCodeTextureGenerator;
using Engine::Color32;

namespace {

class QrCode : public Testing::EngineFixture {
protected:
    // Pixels are four bytes each, and row 0 is the lowest row of the image. The cast comes first
    // so that the index is computed in size_t and not in int.
    static Color32 At(const Engine::Texture& t, int x, int y)
    {
        const auto i = (static_cast<std::size_t>(y) * t.Width() + x) * 4;
        const auto& p = t.Pixels();
        return {p[i], p[i + 1], p[i + 2], p[i + 3]};
    }
    // Only opaque black counts as dark, so a blended or see-through pixel does not pass.
    static bool Dark(const Engine::Texture& t, int x, int y) { return At(t, x, y) == Color32(0, 0, 0, 255); }

    // A symbol of the given size, every module dark.
    static QrCodeTextureGenerator::Symbol Solid(int size)
    {
        QrCodeTextureGenerator::Symbol s;
        s.Size = size;
        s.Dark.assign(static_cast<std::size_t>(size) * size, true);
        return s;
    }

    const QrCodeTextureGenerator generator;
};

} // namespace

TEST_F(QrCode, EmptyTextGivesNoneAndALinkGivesTheDefaultImage)
{
    EXPECT_EQ(generator.Generate("", nullptr), nullptr);
    // Text made only of white space counts as empty.
    EXPECT_EQ(generator.Generate(" \t\n", nullptr), nullptr);
    auto image = generator.Generate("zorvane://drivercard?userid=4711", nullptr);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->Width(), 512);
    EXPECT_EQ(image->Height(), 512);
}

TEST_F(QrCode, GeometryFollowsSizeQuietZoneAndModuleSize)
{
    // The first three values are the request, the rest what must come out; quiet is the quiet zone
    // after it is held between 0 and 64. For the first row the total is 25 + 8 = 33 modules, 512 /
    // 33 gives 15 pixels each, and (512 - 495) / 2 gives a margin of 8.
    struct Row {
        int textureSize, quietZone, symbolSize;
        int side, pixelsPerModule, margin, quiet;
    };
    // side = clamp(TextureSize, 64, 4096); p = max(1, side / (size + 2q)); m = (side - total * p) / 2.
    for (const Row& r : {Row{512, 4, 25, 512, 15, 8, 4}, Row{10, 4, 21, 64, 2, 3, 4}, Row{512, -3, 25, 512, 20, 6, 0},
                         Row{512, 100, 25, 512, 3, 26, 64}, Row{64, 64, 21, 64, 1, -42, 64},
                         Row{100000, 4, 25, 4096, 124, 2, 4}}) {
        QrCodeRenderOptions options;
        options.TextureSize = r.textureSize;
        options.QuietZoneModules = r.quietZone;
        auto image = QrCodeTextureGenerator::Render(Solid(r.symbolSize), options);
        SCOPED_TRACE(testing::Message() << "size " << r.textureSize << " quiet " << r.quietZone);
        ASSERT_EQ(image->Width(), r.side);
        ASSERT_EQ(image->Height(), r.side);
        // The margin can be negative when the modules do not fit. With 149 modules on 64 pixels it
        // is -42, yet the symbol itself still falls inside, from -42 + 64 = 22 to 42.
        const int first = r.margin + r.quiet * r.pixelsPerModule;        // first dark pixel
        const int last = first + r.symbolSize * r.pixelsPerModule - 1;   // last dark pixel
        // The neighbour is read only where it lies inside the image.
        if (first > 0) {
            EXPECT_FALSE(Dark(*image, first - 1, first));
        }
        EXPECT_TRUE(Dark(*image, first, first));
        EXPECT_TRUE(Dark(*image, last, last));
        if (last + 1 < r.side) {
            EXPECT_FALSE(Dark(*image, last + 1, last));
        }
    }
}

TEST_F(QrCode, SymbolRowZeroIsDrawnAtTheTop)
{
    QrCodeTextureGenerator::Symbol s;
    s.Size = 21;
    s.Dark.assign(21 * 21, false);
    s.Dark[0] = true; // column 0, row 0 (top)
    QrCodeRenderOptions options;
    options.TextureSize = 290; // total 29 modules, p = 10, m = 0
    auto image = QrCodeTextureGenerator::Render(s, options);
    EXPECT_TRUE(Dark(*image, 40, 249)); // top-left module: left 40, lowest row (4 + 20) * 10
    EXPECT_TRUE(Dark(*image, 49, 240));
    EXPECT_FALSE(Dark(*image, 40, 250));
    // This pixel would be dark if the symbol were drawn upside down, because y counts upwards from
    // the bottom.
    EXPECT_FALSE(Dark(*image, 40, 40));
    EXPECT_FALSE(Dark(*image, 50, 249));
}

TEST_F(QrCode, LogoSquareAndLogoSitInTheMiddle)
{
    auto logo = std::make_shared<Engine::Texture>(2, 2);
    auto& px = logo->MutablePixels();
    // Four source pixels in the order (0, 0), (1, 0), (0, 1), (1, 1). Spread over 92 pixels, each
    // covers 46, so the second column and row start at 210 + 46 = 256.
    const std::uint8_t rows[4][4] = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 0}, {0, 0, 255, 128}};
    for (int i = 0; i < 4; ++i)
        for (int c = 0; c < 4; ++c) px[i * 4 + c] = rows[i][c];
    QrCodeRenderOptions options;
    options.BrandingTexture = logo;
    options.BrandingBackgroundColor = {10, 20, 30, 255};
    auto image = QrCodeTextureGenerator::Render(Solid(25), options);
    // d = 92, pad = 8: a 108-pixel square from 202, the logo 92 pixels from 210.
    EXPECT_TRUE(Dark(*image, 201, 201));
    EXPECT_EQ(At(*image, 202, 202), Color32(10, 20, 30, 255));
    EXPECT_EQ(At(*image, 309, 309), Color32(10, 20, 30, 255));
    EXPECT_TRUE(Dark(*image, 310, 310));
    EXPECT_EQ(At(*image, 209, 209), Color32(10, 20, 30, 255));
    EXPECT_EQ(At(*image, 210, 210), Color32(255, 0, 0, 255));  // source (0, 0)
    EXPECT_EQ(At(*image, 256, 210), Color32(0, 255, 0, 255));  // source (1, 0)
    EXPECT_EQ(At(*image, 210, 256), Color32(10, 20, 30, 255)); // alpha 0: skipped
    EXPECT_EQ(At(*image, 301, 301), QrCodeTextureGenerator::Blend({0, 0, 255, 128}, {10, 20, 30, 255}));
    EXPECT_EQ(At(*image, 301, 301), Color32(5, 10, 143, 255));

    struct Row {
        float ratio;
        int squareFrom; // -1: no square
    };
    // A ratio of 0.5 would make a logo of 256 pixels, but the expected one is 102, which is 512 *
    // 0.2 rounded down: larger ratios are held there so the logo cannot cover too many modules.
    // Zero, negative and NaN ratios draw no square, which leaves the middle dark.
    for (const Row& r : {Row{0.5f, 256 - (102 + 16) / 2}, Row{0.0f, -1}, Row{-1.0f, -1}, Row{std::nanf(""), -1}}) {
        options.BrandingSizeRatio = r.ratio;
        auto other = QrCodeTextureGenerator::Render(Solid(25), options);
        if (r.squareFrom < 0) {
            EXPECT_TRUE(Dark(*other, 256, 256)) << r.ratio;
        } else {
            EXPECT_EQ(At(*other, r.squareFrom, r.squareFrom), Color32(10, 20, 30, 255)) << r.ratio;
            EXPECT_TRUE(Dark(*other, r.squareFrom - 1, r.squareFrom - 1)) << r.ratio;
        }
    }
}

TEST_F(QrCode, AnUnreadableLogoLeavesThePlainSquare)
{
    auto logo = std::make_shared<Engine::Texture>(4, 4);
    // A 4 by 4 texture needs 64 bytes, so with 3 left its pixels cannot be read. The square is
    // drawn all the same, and the failure is only logged.
    logo->MutablePixels().resize(3);
    QrCodeRenderOptions options;
    options.BrandingTexture = logo;
    auto image = QrCodeTextureGenerator::Render(Solid(25), options);
    EXPECT_EQ(At(*image, 256, 256), Color32(255, 255, 255, 255));
    EXPECT_TRUE(Logs().Contains(Engine::LogLevel::Warning, "[QrCodeTextureGenerator] Branding texture is not readable. error="));
}

// Colours are not multiplied by alpha, so the result is divided by its own alpha. For 64 over 128
// the alpha is 64 + 128 * 191 / 255, about 160; red is then 255 * 64 / 160 = 102 and green 255 *
// 96 / 160 = 153.
TEST_F(QrCode, BlendFollowsStraightAlpha)
{
    struct Row {
        Color32 source, target, expected;
    };
    for (const Row& r : {
             Row{{200, 100, 50, 255}, {0, 0, 0, 0}, {200, 100, 50, 255}},       // opaque replaces
             Row{{255, 0, 0, 128}, {0, 0, 255, 255}, {128, 0, 127, 255}},       // half over opaque
             Row{{255, 255, 255, 128}, {0, 0, 0, 0}, {255, 255, 255, 128}},     // over clear: the source
             Row{{0, 0, 0, 1}, {0, 0, 0, 0}, {0, 0, 0, 1}},
             Row{{100, 100, 100, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}},               // nothing over nothing
             Row{{255, 0, 0, 64}, {0, 255, 0, 128}, {102, 153, 0, 160}},
             Row{{0, 0, 255, 128}, {10, 20, 30, 255}, {5, 10, 143, 255}},
         }) {
        EXPECT_EQ(QrCodeTextureGenerator::Blend(r.source, r.target), r.expected)
            << int(r.source.a) << " over " << int(r.target.a);
    }
}

TEST_F(QrCode, TooLongATextIsLoggedAndGivesNone)
{
    // The largest QR code holds 2953 bytes, so 4000 cannot be encoded at any size.
    EXPECT_EQ(generator.Generate(std::string(4000, 'x'), nullptr), nullptr);
    EXPECT_TRUE(Logs().Contains(Engine::LogLevel::Warning, "[QrCodeTextureGenerator] Failed to generate QR texture. error="));
}

TEST_F(QrCode, TheImageScansBackToTheLink)
{
    const std::string link = "zorvane://drivercard?userid=4711";
    QrCodeRenderOptions options;
    // The opaque logo hides modules in the middle, so the link can be read back only if error
    // correction makes up for them.
    auto logo = std::make_shared<Engine::Texture>(8, 8);
    logo->Fill(Engine::Color(1, 0, 0, 1));
    options.BrandingTexture = logo;
    auto image = generator.Generate(link, &options);
    ASSERT_NE(image, nullptr);
#ifdef ZORVANE_HAVE_ZBAR
    // Grey scale, top row first, as scanners read images.
    const int side = image->Width();
    std::vector<unsigned char> grey(static_cast<std::size_t>(side) * side);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            // Turns the image over, since its row 0 is the lowest and the scanner expects the top
            // row first.
            const auto c = At(*image, x, side - 1 - y);
            grey[static_cast<std::size_t>(y) * side + x] = static_cast<unsigned char>((c.r * 3 + c.g * 6 + c.b) / 10);
        }
    zbar::zbar_image_scanner_t* scanner = zbar::zbar_image_scanner_create();
    // All symbol types are switched off before QR is switched on; in the other order QR would be
    // off too.
    zbar::zbar_image_scanner_set_config(scanner, zbar::ZBAR_NONE, zbar::ZBAR_CFG_ENABLE, 0);
    zbar::zbar_image_scanner_set_config(scanner, zbar::ZBAR_QRCODE, zbar::ZBAR_CFG_ENABLE, 1);
    zbar::zbar_image_t* frame = zbar::zbar_image_create();
    zbar::zbar_image_set_format(frame, zbar_fourcc('Y', '8', '0', '0'));
    zbar::zbar_image_set_size(frame, side, side);
    // With no cleanup handler the scanner library does not free the data. The vector keeps it and
    // must outlive the frame.
    zbar::zbar_image_set_data(frame, grey.data(), grey.size(), nullptr);
    const int found = zbar::zbar_scan_image(scanner, frame);
    std::string decoded;
    // The text belongs to the frame, so it is copied into the string before the frame is
    // destroyed.
    if (found > 0) decoded = zbar::zbar_symbol_get_data(zbar::zbar_image_first_symbol(frame));
    zbar::zbar_image_destroy(frame);
    zbar::zbar_image_scanner_destroy(scanner);
    EXPECT_EQ(found, 1);
    EXPECT_EQ(decoded, link);
#else
    // Without a decoder: the three finder patterns' dark centres where they belong.
    auto symbol = QrCodeTextureGenerator::Encode(link);
    // The same arithmetic as in the geometry test, with 4 quiet modules on each side. A symbol of
    // 25 modules gives 33 in total, 15 pixels each and a margin of 8.
    const int total = symbol.Size + 8, p = 512 / total, m = (512 - total * p) / 2;
    // Takes a module counted from the top left and looks at its middle pixel, turning the row over
    // because y counts upwards.
    const auto centre = [&](int moduleX, int moduleYFromTop) {
        return Dark(*image, m + (4 + moduleX) * p + p / 2, m + (4 + symbol.Size - 1 - moduleYFromTop) * p + p / 2);
    };
    // A finder pattern is 7 modules wide, so its centre is 3 modules in from the edge. The bottom
    // right corner has none, which is why only three are checked.
    EXPECT_TRUE(centre(3, 3));
    EXPECT_TRUE(centre(symbol.Size - 4, 3));
    EXPECT_TRUE(centre(3, symbol.Size - 4));
#endif
}
