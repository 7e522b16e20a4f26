/*
 * Checks the socket database from its ids to its use in a scene. Ids are handed out by the
 * database or read from JSON, a cache built from the list answers the lookups, and a start-up task
 * builds that cache and registers the database for the application. Lookups need the cache first:
 * before InitializeCache they find nothing. The loader refuses bad ids with a message that names
 * the place, and the start-up task turns a duplicate id into a failed state.
 */
#include <memory>
#include <string>
#include <unordered_set>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "framework/Architecture/AppServiceLocator.h"
#include "framework/Core/ContentFiles.h"
#include "framework/Core/PrepareGameDatabase.h"
#include "framework/Core/SocketTransformComponent.h"
#include "framework/Core/SocketTransformGameDatabase.h"
#include "tests/support/EngineFixture.h"

namespace {

using Korrin::Architecture::AppServiceLocator;
using Korrin::Architecture::ServiceLocatorScope;
using Korrin::Core::ContentError;
using Korrin::Core::GameDatabaseEntity;
using Korrin::Core::SocketTransformEntity;
using Korrin::Core::SocketTransformGameDatabase;

// Counts its cache builds.
class CountingDatabase : public SocketTransformGameDatabase {
public:
    int builds = 0;
    // Calls the base as well, so the cache is really built and the database behaves like the plain
    // one apart from the count.
    void InitializeCache() override
    {
        ++builds;
        SocketTransformGameDatabase::InitializeCache();
    }
};

TEST(GameDatabase, IdsAreHandedOutInOrderAndNeverReused)
{
    SocketTransformGameDatabase database;
    auto a = database.AddSocket();
    auto b = database.AddSocket();
    auto c = database.AddSocket();
    // Leaves two sockets, with ids 1 and 3. An id worked out from the list's size would now be 3
    // and clash with c; the next one has to be 4.
    database.Sockets.erase(database.Sockets.begin() + 1);
    auto d = database.AddSocket();
    EXPECT_EQ(a->ID(), 1);
    EXPECT_EQ(b->ID(), 2);
    EXPECT_EQ(c->ID(), 3);
    EXPECT_EQ(d->ID(), 4);
}

TEST(GameDatabase, EntitiesAreEqualAndHashedByIdAndNamedByPrefix)
{
    SocketTransformEntity head, sameId;
    head._id = sameId._id = 7;
    head.Name = "Head";
    sameId.Name = "Other";
    EXPECT_TRUE(head == sameId);
    EXPECT_EQ(head.GetHashCode(), sameId.GetHashCode());
    EXPECT_EQ(head.FileName(), "Socket_Head");
    // The set holds pointers, but Hash and Equal look at the entity's id. That is why the address
    // of sameId, which was not inserted, is found: both ids are 7.
    std::unordered_set<const GameDatabaseEntity*, GameDatabaseEntity::Hash, GameDatabaseEntity::Equal> set{&head};
    EXPECT_TRUE(set.contains(&sameId));
}

TEST(GameDatabase, LookupsFindCachedIdsOnly)
{
    SocketTransformGameDatabase database;
    auto head = database.AddSocket();
    EXPECT_EQ(database.GetSocket(1), nullptr); // before the cache is built
    database.InitializeCache();
    EXPECT_EQ(database.GetSocket(1), head);
    // Ids start at 1, so 0 matches no socket even after the cache is built.
    EXPECT_EQ(database.GetSocket(0), nullptr);
}

TEST(GameDatabase, LoaderReadsEntitiesAndRejectsBadIdsNamingTheFileListAndRecord)
{
    // Comment is a member that the entity doesn't have, and the second record lacks Title and
    // Description. Neither stops the load.
    auto database = SocketTransformGameDatabase::Load(nlohmann::json::parse(R"({"LastEntityID": 9, "Sockets": [
        {"ID": 1, "Name": "Head", "Title": "Head", "Description": "On top", "Comment": "x"}, {"ID": 4, "Name": "Hand"}]})"));
    ASSERT_EQ(database->Sockets.size(), 2u);
    EXPECT_EQ(database->Sockets[0]->Description, "On top");
    // The counter is taken from the file, 9, and not worked out from the highest id in the list,
    // 4.
    EXPECT_EQ(database->_lastEntityID, 9);

    struct Case {
        const char* json;
        const char* message;
    };
    // The message names the record by its id where the id is readable, as for the second 3. Where
    // the id itself is bad it uses the place in the list, counted from 0, so 1.1e63 in the second
    // record is reported at [1]. Trouble outside the records names just the file.
    for (const auto& c : {Case{R"({"Sockets": [{"ID": 3}, {"ID": 3}]})", "Content file Sockets.json, Sockets, id 3: the id is used twice in Sockets."},
                          Case{R"({"Sockets": [{"ID": 0}]})", "Content file Sockets.json, Sockets [0]: ID 0 is not positive."},
                          Case{R"({"Sockets": [{"Name": "NoId"}]})", "Content file Sockets.json, Sockets [0]: ID is missing."},
                          Case{R"({"Sockets": [{"ID": 2}, {"ID": 1.1e63}]})", "Content file Sockets.json, Sockets [1]: ID is out of range."},
                          Case{R"({"Sockets": [{"ID": 2.5}]})", "Content file Sockets.json, Sockets [0]: ID is not a whole number."},
                          Case{R"({"LastEntityID": 1e40, "Sockets": []})", "Content file Sockets.json: LastEntityID is out of range."},
                          Case{R"({"Sockets": {"ID": 1}})", "Content file Sockets.json: Sockets is not a list."}}) {
        try {
            SocketTransformGameDatabase::Load(nlohmann::json::parse(c.json));
            ADD_FAILURE() << c.json;
        } catch (const ContentError& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
    }
}

TEST(GameDatabase, ReferencesResolveOrNameTheMissingId)
{
    SocketTransformGameDatabase database;
    auto head = database.AddSocket();
    // Resolve looks in SocketsCache, which is filled here. Without this call id 1 would be missing
    // as well.
    database.InitializeCache();
    EXPECT_EQ(Korrin::Core::ContentFiles::Resolve(database, database.SocketsCache, 1, "Hat 5"), head);
    // Two checks in one: the inner catch compares the text and throws the error on, and the macro
    // then checks its type. Without the second throw the macro would see no exception.
    EXPECT_THROW(
        {
            try {
                Korrin::Core::ContentFiles::Resolve(database, database.SocketsCache, 8, "Hat 5");
            } catch (const ContentError& error) {
                EXPECT_STREQ(error.what(), "Content database SocketTransformGameDatabase: Hat 5 refers to id 8, which doesn't exist.");
                throw;
            }
        },
        ContentError);
}

class PrepareGameDatabaseTest : public Testing::EngineFixture {};

TEST_F(PrepareGameDatabaseTest, RunningTwicePreparesAndRegistersOnce)
{
    auto database = std::make_shared<CountingDatabase>();
    database->AddSocket();
    auto* task = Engine::GameObject::Create("Prepare")->AddComponent<Korrin::Core::PrepareGameDatabase>();
    task->_gameDatabase = database;
    task->Activate();
    // The second run finds the database already prepared. It must not build the cache again, and
    // the task still ends in Success.
    task->Activate();
    EXPECT_EQ(database->builds, 1);
    // The lookup uses the test's own class, which the task can't know. The task therefore has to
    // register the database under the type of the object itself and not under that of its field.
    EXPECT_EQ(AppServiceLocator::Instance().Get<CountingDatabase>(ServiceLocatorScope::Application), database);
    EXPECT_EQ(task->State(), Korrin::Tasks::State::Success);

    auto* empty = Engine::GameObject::Create("Empty")->AddComponent<Korrin::Core::PrepareGameDatabase>();
    // No database is assigned here. The step has nothing to prepare and succeeds, so a start-up
    // tree can go on past it.
    empty->Activate();
    EXPECT_EQ(empty->State(), Korrin::Tasks::State::Success);
}

TEST_F(PrepareGameDatabaseTest, ADuplicateIdFailsTheStepWithAMessageInsteadOfWaitingForever)
{
    auto database = std::make_shared<SocketTransformGameDatabase>();
    database->AddSocket();
    // Puts the same socket into the list a second time, which gives two entries with id 1.
    database->Sockets.push_back(database->Sockets.front());
    auto* task = Engine::GameObject::Create("Prepare")->AddComponent<Korrin::Core::PrepareGameDatabase>();
    task->_gameDatabase = database;
    task->Activate();
    EXPECT_EQ(task->State(), Korrin::Tasks::State::Failure);
    EXPECT_TRUE(Logs().Contains(Engine::LogLevel::Error, "SocketTransformGameDatabase holds id 1 more than once"));
    // The failed database must stay out of the locator, so that nobody finds one whose cache was
    // not built properly.
    EXPECT_EQ(AppServiceLocator::Instance().Get<SocketTransformGameDatabase>(ServiceLocatorScope::Application), nullptr);
}

TEST_F(PrepareGameDatabaseTest, SocketComponentFindsTheNamedSocketOrItsDefault)
{
    SocketTransformGameDatabase database;
    auto head = database.AddSocket();
    auto hand = database.AddSocket();
    auto unnamed = database.AddSocket();
    auto* actor = Engine::GameObject::Create("Actor");
    auto* sockets = actor->AddComponent<Korrin::Core::SocketTransformComponent>();
    // The object whose transform is returned when no point carries the wanted socket.
    sockets->Default = actor;
    auto* headPoint = Engine::GameObject::Create("HeadPoint", actor)->AddComponent<Korrin::Core::SocketTransform>();
    headPoint->_socket = head;
    // Its _socket is left unset, so this point is the match when GetTransform is asked for a null
    // socket.
    auto* blank = Engine::GameObject::Create("Blank", actor)->AddComponent<Korrin::Core::SocketTransform>();
    sockets->Sockets = {headPoint, blank};

    EXPECT_EQ(sockets->GetTransform(head.get()), &headPoint->Transform());
    EXPECT_EQ(sockets->GetTransform(nullptr), &blank->Transform());
    // No point in the list carries hand, so the answer is the transform of Default, the actor. A
    // null socket doesn't get that far here, because blank matches it first.
    EXPECT_EQ(sockets->GetTransform(hand.get()), &actor->Transform());
    (void)unnamed;
}

} // namespace
