/*
 * Runs opponent design regeneration in two ways: as a component that works through a list of
 * opponents, and as a tool function that rewrites race JSON. Both use the database loaded from the
 * content. The component needs a CarVisualizer and takes its names from a list parallel to the
 * opponents, so Entry and the tests have to fill both in the same order. Outcomes are read from
 * the designs and from the log, where skipped entries appear as warnings.
 */
#include <memory>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "game/Cars/CarEntity.h"
#include "game/Cars/CarVisualizerRig.h"
#include "game/Cars/OpponentBatchRegenerator.h"
#include "game/Database/ZorvaneDatabase.h"
#include "tests/support/EngineFixture.h"
#include "tools/regenerate-opponents/OpponentDesignsRegeneration.h"

using namespace DragRacing;
using namespace DragRacing::Cars;

namespace {

class OpponentRegeneration : public Testing::EngineFixture {
protected:
    OpponentRegeneration() : database(ZorvaneDatabase::LoadFromContent())
    {
        auto* object = Engine::GameObject::Create("Tool");
        vis = CarVisualizerRig::Create(object, "Car", database->Art);
        tool = object->AddComponent<OpponentBatchRegenerator>();
        tool->carVisualizer = Engine::Ref<CarVisualizer>(vis);
    }
    // Adds only the name to the tool; the caller has to put the returned entry at the same
    // position in opponents.
    std::shared_ptr<OpponentCarDesign> Entry(const char* name, std::shared_ptr<CarEntity> car)
    {
        auto entry = std::make_shared<OpponentCarDesign>();
        entry->Car = std::move(car);
        tool->opponentNames.push_back(name);
        return entry;
    }
    // RegenerateAll only starts the work, which goes on while the driver steps. The limit of 100
    // keeps a run that doesn't end from hanging the test.
    void Run()
    {
        tool->RegenerateAll();
        Driver().StepUntil([this] { return !tool->IsRunning(); }, 100);
    }

    std::shared_ptr<ZorvaneDatabase> database;
    CarVisualizer* vis = nullptr;
    OpponentBatchRegenerator* tool = nullptr;
};

} // namespace

TEST_F(OpponentRegeneration, EntriesWithoutACarOrDesignAreSkippedAndTheLastLineCountsTheRest)
{
    auto noDesign = std::make_shared<CarEntity>();
    auto first = Entry("first", database->GetCar(1));
    // A braced list is evaluated from left to right, so the names are added in the order of the
    // entries. "first" was created beforehand and leads both lists.
    tool->opponents = {first, Entry("lost", nullptr), Entry("bare", noDesign), Entry("fourth", database->GetCar(7))};
    // The entry shares this entity, so clearing the design after Entry still takes effect before
    // the run.
    noDesign->CarDesignData = nullptr;
    Run();
    EXPECT_TRUE(Logs().Contains(Engine::LogLevel::Warning, "Opponent 'lost' has null Car reference. Skipping."));
    EXPECT_TRUE(Logs().Contains(Engine::LogLevel::Warning, "Opponent 'bare' -> CarDesignData is null. Skipping."));
    // Two of the four entries were skipped, and the total still counts them.
    EXPECT_TRUE(Logs().Contains(Engine::LogLevel::Info, "Opponent regeneration done. Updated: 2/4"));
    EXPECT_TRUE(first->CarDesign.Parts->contains(CarDesignLayers::body));

    tool->opponents.clear();
    // Both lists are cleared together, since a name left behind would be matched with the wrong
    // opponent.
    tool->opponentNames.clear();
    Run();
    EXPECT_TRUE(Logs().Contains(Engine::LogLevel::Warning, "OpponentBatchRegenerator: No opponents in list."));
    tool->carVisualizer = {};
    // Called directly instead of through Run, because the missing reference is reported before the
    // call returns.
    tool->RegenerateAll();
    EXPECT_TRUE(Logs().Contains(Engine::LogLevel::Error, "OpponentBatchRegenerator: Missing CarVisualizer reference."));
}

TEST_F(OpponentRegeneration, RandomSuspensionHeightsAreSteps)
{
    tool->randomizeSuspensionHeight = true;
    // Twelve draws over the cars with ids 1 to 12 give the steps a chance to show up.
    for (int i = 0; i < 12; ++i) tool->opponents.push_back(Entry("car", database->GetCar(1 + i % 12)));
    Run();
    for (const auto& entry : tool->opponents) {
        const float h = entry->CarDesign.SuspensionHeight;
        // Quarters are exact in binary floating point, so comparing with == is right here and a
        // value between two steps fails.
        EXPECT_TRUE(h == 0 || h == 0.25f || h == 0.5f || h == 0.75f || h == 1) << h;
    }
}

TEST_F(OpponentRegeneration, TheSameSeedWritesTheSameContent)
{
    // Three opponents of race 3: a known car with a design, the unknown car 99, and car 12 with no
    // design yet. Two of them can be regenerated, which is the count Run returns.
    const nlohmann::ordered_json races = {{"Campaign", {{{"ID", 3},
                                                 {"OpponentDesigns",
                                                  {{{"Car", 1}, {"CarDesign", {{"SuspensionHeight", 0.5}, {"WindowTransparency", 1}}}},
                                                   {{"Car", 99}}, {{"Car", 12}}}}}}}};
    // Run writes into the JSON it gets, so each run needs its own copy of the races.
    auto first = races, second = races, other = races;
    EXPECT_EQ(Tools::OpponentDesignsRegeneration::Run(first, *database, 42, false), 2);
    Tools::OpponentDesignsRegeneration::Run(second, *database, 42, false);
    Tools::OpponentDesignsRegeneration::Run(other, *database, 43, false);
    EXPECT_EQ(first, second);
    EXPECT_NE(first, other);
    const auto& design = first["Campaign"][0]["OpponentDesigns"][0]["CarDesign"];
    EXPECT_EQ(design["SuspensionHeight"], 0.5);
    EXPECT_EQ(design["WindowTransparency"], 1) << "what the tool doesn't draw stays";
    EXPECT_FALSE(design["Parts"].empty());
    EXPECT_FALSE(first["Campaign"][0]["OpponentDesigns"][1].contains("CarDesign")) << "an unknown car is left alone";
    // The name joins the race's ID with the opponent's position counted from 0, so car 99, second
    // in the list, is opponent 1.
    EXPECT_TRUE(Logs().Contains("Opponent 'Race 3 opponent 1' has null Car reference. Skipping."));
}
