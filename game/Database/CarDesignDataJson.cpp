/*
 * Turns JSON content into car designs and colour palettes, checking values as it reads them. Read
 * fills the offsets and switches, then the layer order, then each layer with its parts; the small
 * helpers do the checks that these share. Most keys are optional and fall back to a neutral value,
 * while malformed values are reported through the ContentReader passed along.
 */
#include "game/Database/CarDesignDataJson.h"

#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

namespace DragRacing {

namespace {

using Json = nlohmann::json;
using Korrin::Core::ContentReader;

float Number(const ContentReader& r, const Json& value)
{
    const float f = r.Guard([&] { return value.get<float>(); });
    // Catches numbers that are valid as double but too large for float, such as 1e39, which would
    // become infinity.
    r.Require(std::isfinite(f), "a number is not finite");
    return f;
}

Engine::Vector2 Vector(const ContentReader& r, const Json& json, const char* key)
{
    const Json value = r.Optional(json, key, Json::array({0, 0}));
    // A missing key gives (0, 0), but a list of one or three numbers is rejected. The check must
    // come before the indexing below.
    r.Require(value.is_array() && value.size() == 2, std::string(key) + " is not a pair of numbers");
    return {Number(r, value[0]), Number(r, value[1])};
}

Cars::CarDesignLayers LayerId(const ContentReader& r, const std::string& name)
{
    // Tries each id from 0 up to roof_rack, so this relies on the ids having no gaps and on
    // roof_rack being the last; a layer added after it would not be found.
    for (int id = 0; id <= static_cast<int>(Cars::CarDesignLayers::roof_rack); ++id)
        if (name == Cars::CarDesignLayerName(static_cast<Cars::CarDesignLayers>(id))) return static_cast<Cars::CarDesignLayers>(id);
    // Fail must not return, since there is no layer to give back after it.
    r.Fail("layer '" + name + "' is not a design layer");
}

std::shared_ptr<Cars::CarDesignPartData> ReadPart(const ContentReader& r, const Json& json)
{
    auto part = std::make_shared<Cars::CarDesignPartData>();
    part->ApplyColor = r.Optional(json, "ApplyColor", false);
    part->Thumbnail = r.Optional(json, "Thumbnail", std::string());
    part->Sprites = r.Optional(json, "Sprites", std::vector<std::string>());
    part->IsColor = r.Optional(json, "IsColor", false);
    part->IsNeonColor = r.Optional(json, "IsNeonColor", false);
    part->ColorPaletteID = r.Optional(json, "ColorPaletteID", 0);
    // Only the sign is checked here, not whether such a palette exists.
    r.Require(part->ColorPaletteID >= 0, "ColorPaletteID is negative");
    return part;
}

} // namespace

std::shared_ptr<Cars::CarDesignData> CarDesignDataJson::Read(const ContentReader& r, const Json& json)
{
    auto data = std::make_shared<Cars::CarDesignData>();
    data->CenterOffset = Vector(r, json, "CenterOffset");
    data->FrontWheelsOffset = Vector(r, json, "FrontWheelsOffset");
    data->RearWheelsOffset = Vector(r, json, "RearWheelsOffset");
    data->FrontLightsOffset = Vector(r, json, "FrontLightsOffset");
    data->DecalsOffset = Vector(r, json, "DecalsOffset");
    data->RoofRackOffset = Vector(r, json, "RoofRackOffset");
    data->RoofRackAngle = r.Finite(json, "RoofRackAngle", 0);
    data->SuspensionHeight = r.InRange(json, "SuspensionHeight", 0, 0, 10);
    data->OverrideDefaultLayerOrders = r.Optional(json, "OverrideDefaultLayerOrders", false);
    // Order is kept and repeated names are not merged; an unknown name fails.
    for (const auto& name : r.Optional(json, "LayersOrder", std::vector<std::string>())) data->LayersOrder.push_back(LayerId(r, name));
    for (const auto& item : r.Optional(json, "Layers", Json::array())) {
        Cars::CarDesignLayer layer;
        // The one key here without a default: a layer must say which it is, while its offset and
        // parts may be left out.
        layer.LayerID = LayerId(r, r.Required<std::string>(item, "LayerID"));
        layer.Offset = Vector(r, item, "Offset");
        layer.IsStatic = r.Optional(item, "IsStatic", false);
        for (const auto& part : r.Optional(item, "Parts", Json::array())) layer.Parts.push_back(ReadPart(r, part));
        data->Layers.push_back(std::move(layer));
    }
    return data;
}

std::shared_ptr<Cars::CarColorPalette> CarDesignDataJson::ReadPalette(const ContentReader& r, const Json& json)
{
    auto palette = std::make_shared<Cars::CarColorPalette>();
    r.Require(json.is_array(), "a palette is not a list");
    for (const auto& item : json) {
        r.Require(item.is_array() && item.size() == 4, "a colour is not four numbers");
        // The order in the list is red, green, blue, alpha.
        Cars::CarColor c{Number(r, item[0]), Number(r, item[1]), Number(r, item[2]), Number(r, item[3])};
        // Channels are fractions, so 0.5 passes and 255 is rejected.
        for (float f : {c.r, c.g, c.b, c.a}) r.Require(f >= 0 && f <= 1, "a colour channel is outside 0..1");
        // Colours keep their order in the list, and an empty list gives an empty palette.
        palette->Colors.push_back(c);
    }
    return palette;
}

} // namespace DragRacing
