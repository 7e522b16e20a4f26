/*
 * Walks a race JSON tree, pairs each opponent entry with a design object, lets an engine component
 * fill those designs, then copies the results back into the same tree. The designs are shared: the
 * regenerator and the entry list hold the same objects, so its results show up here without being
 * returned. The tree's arrays must keep their size from collection to write-back, because entries
 * point straight into them.
 */
#include "tools/regenerate-opponents/OpponentDesignsRegeneration.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/TestDriver.h"
#include "game/Cars/CarVisualizerRig.h"
#include "game/Cars/OpponentBatchRegenerator.h"

namespace Tools {

namespace {

using Json = nlohmann::ordered_json;
using DragRacing::Cars::OpponentCarDesign;

// The json pointer belongs to the caller's document. Setting a key inside the entry leaves the
// pointer good, but growing or shrinking the enclosing array would make it dangle.
struct Entry {
    Json* json;
    std::shared_ptr<OpponentCarDesign> design;
    std::string name;
};

// Every opponent entry, in file order, named after its race.
void Collect(Json& node, const DragRacing::ZorvaneDatabase& cars, std::vector<Entry>& out, const std::string& where)
{
    if (node.is_array()) {
        for (std::size_t i = 0; i < node.size(); ++i) Collect(node[i], cars, out, where);
        return;
    }
    if (!node.is_object()) return;
    // The nearest enclosing integer ID names the entry: the first opponent under ID 12 becomes
    // "Race 12 opponent 0". Objects without one pass on the name they were given.
    const std::string here = node.contains("ID") && node["ID"].is_number_integer() ? "Race " + std::to_string(node["ID"].get<int>()) : where;
    for (auto& [key, value] : node.items()) {
        if (key != "OpponentDesigns" || !value.is_array()) {
            Collect(value, cars, out, here);
            continue;
        }
        for (std::size_t i = 0; i < value.size(); ++i) {
            auto design = std::make_shared<OpponentCarDesign>();
            if (value[i].contains("Car") && value[i]["Car"].is_number_integer()) design->Car = cars.GetCar(value[i]["Car"].get<int>());
            // Carries the file's height into the design, so the regenerator starts from it rather
            // than from the default.
            if (value[i].contains("CarDesign") && value[i]["CarDesign"].contains("SuspensionHeight"))
                design->CarDesign.SuspensionHeight = value[i]["CarDesign"]["SuspensionHeight"].get<float>();
            out.push_back({&value[i], design, here + " opponent " + std::to_string(i)});
        }
    }
}

Json Write(const DragRacing::Cars::CarDesign& design, const Json& previous)
{
    // Starting from the old object keeps keys this function doesn't know. Height and parts are
    // replaced, while an existing window transparency stays.
    Json out = previous.is_object() ? previous : Json::object();
    out["SuspensionHeight"] = design.SuspensionHeight;
    if (!out.contains("WindowTransparency")) out["WindowTransparency"] = design.WindowTransparency;
    Json parts = Json::array();
    for (const auto& [layer, part] : *design.Parts)
        parts.push_back({{"Layer", static_cast<int>(layer)}, {"ID", part.ID}, {"ColorID", part.ColorID}});
    out["Parts"] = parts;
    return out;
}

} // namespace

int OpponentDesignsRegeneration::Run(Json& races, const DragRacing::ZorvaneDatabase& cars, std::int32_t seed, bool randomizeSuspensionHeight)
{
    std::vector<Entry> entries;
    Collect(races, cars, entries, "Races");
    auto& runtime = Engine::Runtime::Current();
    Engine::TestDriver driver(runtime);
    // Seeded before the tool objects exist, so whatever they draw from the shared generator also
    // follows from the seed.
    runtime.SharedRandom().InitState(seed);
    auto* tool = Engine::GameObject::Create("OpponentDesignTool");
    auto* vis = DragRacing::Cars::CarVisualizerRig::Create(tool, "Car", cars.Art);
    auto* regenerator = tool->AddComponent<DragRacing::Cars::OpponentBatchRegenerator>();
    regenerator->carVisualizer = Engine::Ref<DragRacing::Cars::CarVisualizer>(vis);
    regenerator->randomizeSuspensionHeight = randomizeSuspensionHeight;
    for (const auto& entry : entries) {
        regenerator->opponents.push_back(entry.design);
        regenerator->opponentNames.push_back(entry.name);
    }
    regenerator->RegenerateAll();
    // The regenerator may still be running when RegenerateAll returns, so the engine is stepped
    // until it reports it is done; reading the designs earlier could catch them half filled.
    driver.StepUntil([regenerator] { return !regenerator->IsRunning(); });
    int updated = 0;
    for (const auto& entry : entries) {
        // Entries without a car or with no parts keep their old JSON and aren't counted.
        if (!entry.design->Car || entry.design->CarDesign.Parts->empty()) continue;
        (*entry.json)["CarDesign"] = Write(entry.design->CarDesign, entry.json->value("CarDesign", Json::object()));
        ++updated;
    }
    Engine::GameObject::Destroy(tool);
    driver.Step(1);
    return updated;
}

} // namespace Tools
