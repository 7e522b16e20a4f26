/*
 * Checks the task that loads a map scene, from activation to its final state. The fixture
 * registers a small scene and wires a task to a map handler; the tests give the task a debug map,
 * activate it and step the engine until it leaves the in-progress state. The map and handler must
 * be set before activation.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/Maps/InitializeMapHandler.h"
#include "tests/support/EngineFixture.h"

using namespace DragRacing;
using Korrin::Tasks::State;

namespace {
class MapTask : public Testing::EngineFixture {
protected:
    MapTask()
    {
        Runtime().RegisterScene("Track", [](Engine::SceneInstance&) { Engine::GameObject::Create("Scenery"); });
        task = Engine::GameObject::Create("InitializeMapHandler")->AddComponent<InitializeMapHandler>();
        task->_mapHandler = Engine::GameObject::Create("MapHandler")->AddComponent<Korrin::Worlds::AdditiveSceneMapHandler>();
    }
    // A null scene name gives a map without handler data, one of the failure cases below.
    static std::shared_ptr<Korrin::Worlds::MapEntity> Map(const char* scene)
    {
        auto map = std::make_shared<Korrin::Worlds::MapEntity>();
        map->Name = "Test map";
        if (scene) {
            auto data = std::make_shared<Korrin::Worlds::AdditiveSceneMapHandlerData>();
            data->Scene = scene;
            map->HandlerData = data;
        }
        return map;
    }
    InitializeMapHandler* task;
};
} // namespace

TEST_F(MapTask, LoadsTheDebugMapWithoutASessionAndIsDoneOnceItIsThere)
{
    task->_debugMap = Map("Track");
    task->Activate();
    EXPECT_EQ(task->State(), State::Inprogress);
    // Loading takes engine steps, so the state is polled, with a limit that turns a hang into a
    // failure.
    ASSERT_TRUE(Driver().StepUntil([&] { return task->State() != State::Inprogress; }, 10));
    EXPECT_EQ(task->State(), State::Success);
    EXPECT_NE(Runtime().GetSceneByName("Track"), nullptr);
}

TEST_F(MapTask, AMapThatCannotLoadFailsTheTaskWithAClearError)
{
    struct Case { std::shared_ptr<Korrin::Worlds::MapEntity> map; const char* error; };
    const Case cases[] = {
        {nullptr, "there is no debug map"},
        {Map(nullptr), "it has no additive-scene handler data"},
        {Map("Nowhere"), "The map scene 'Nowhere' did not load."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        // A new task for each case, so no state carries over; the map handler is shared.
        auto* each = Engine::GameObject::Create("Task")->AddComponent<InitializeMapHandler>();
        each->_mapHandler = task->_mapHandler;
        each->_debugMap = c.map;
        each->Activate();
        ASSERT_TRUE(Driver().StepUntil([&] { return each->State() != State::Inprogress; }, 10));
        EXPECT_EQ(each->State(), State::Failure);
        // The log is matched by text, so each case needs its own distinct message.
        EXPECT_TRUE(Logs().Contains(Engine::LogLevel::Error, c.error));
    }
}
