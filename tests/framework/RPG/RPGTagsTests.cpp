/*
 * Checks the tag hierarchy cache and the component that counts tags on top of it. The cache takes
 * a flat list of tags, uses positions in that list as ids, and numbers the tree so that descent
 * can be read from a pair of numbers. The component keeps a count per tag, raises value and state
 * events, and asks the hierarchy whether a held tag also answers for its ancestors. The fixture
 * registers the database before the component is initialised, and clears the service locator
 * afterwards.
 */
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "framework/Architecture/AppServiceLocator.h"
#include "framework/Core/ContentError.h"
#include "framework/RPG/RPGGameDatabase.h"
#include "framework/RPG/RPGTagEntityCache.h"
#include "framework/RPG/RPGTagsComponent.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace Korrin::RPG;
using Korrin::Architecture::AppServiceLocator;
using Korrin::Architecture::ServiceLocatorScope;
using TagPtr = std::shared_ptr<RPGTagEntity>;

// The parent is held by plain pointer, so the caller must keep it alive. The path is computed last
// because it needs the name and the parent: S under R gives "R.S".
TagPtr MakeTag(int id, const std::string& name, RPGTagEntity* parent = nullptr)
{
    auto tag = std::make_shared<RPGTagEntity>();
    tag->_id = id;
    tag->Name = name;
    tag->ParentTag = parent;
    tag->TagPath = tag->ComputePath();
    return tag;
}

// The worked example: R a root with children S and T, U another root.
struct Tree {
    // R is declared before S and T because members are initialised in that order and both take its
    // address.
    TagPtr R = MakeTag(1, "R");
    TagPtr S = MakeTag(2, "S", R.get());
    TagPtr T = MakeTag(3, "T", R.get());
    TagPtr U = MakeTag(4, "U");
    // The order here fixes the cache ids: R is 0, S 1, T 2 and U 3, one less than the _id values.
    std::vector<TagPtr> List() const { return {R, S, T, U}; }
};

TEST(RPGTagEntityCache, NumbersTheWorkedExampleDepthFirst)
{
    Tree tree;
    RPGTagEntityCache cache(tree.List());
    ASSERT_EQ(cache.Count(), 4);
    // One counter runs on entering and on leaving a tag: R enters at 0, S takes 1 and 2, T takes 3
    // and 4, R leaves at 5, and U takes 6 and 7. S's pair lies inside R's, which marks it as a
    // descendant; T's pair lies beside S's, so those two are unrelated.
    const std::pair<int, int> expected[] = {{0, 5}, {1, 2}, {3, 4}, {6, 7}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(cache.GetMeta(i).Enter, expected[i].first) << i;
        EXPECT_EQ(cache.GetMeta(i).Exit, expected[i].second) << i;
    }
    // The parent is given as a cache id, so 0 means R and not a missing parent.
    EXPECT_EQ(cache.GetMeta(1).ParentId, 0);
    EXPECT_EQ(cache.GetMeta(1).Depth, 1);
    EXPECT_TRUE(cache.IsDescendantOf(tree.S.get(), tree.R.get()));
    // A tag counts as its own descendant.
    EXPECT_TRUE(cache.IsDescendantOf(tree.S.get(), tree.S.get()));
    EXPECT_FALSE(cache.IsDescendantOf(tree.R.get(), tree.S.get()));
    EXPECT_FALSE(cache.IsDescendantOf(tree.S.get(), tree.T.get()));
    EXPECT_TRUE(cache.IsAncestorOf(tree.R.get(), tree.T.get()));
    EXPECT_EQ(tree.S->TagPath, "R.S");
}

TEST(RPGTagEntityCache, ActiveCollectionQueries)
{
    Tree tree;
    RPGTagEntityCache cache(tree.List());
    // S alone is active. The same questions are asked with the collection as tags, as an id set
    // and as a list of ids, where S is id 1 and R id 0.
    const std::vector<TagPtr> active{tree.S};
    const auto ids = cache.ToIdSet(&active);
    const std::vector<std::int32_t> list{1};
    EXPECT_TRUE(cache.HasTagWithAncestors(&active, tree.R.get()));
    EXPECT_TRUE(cache.HasTagWithAncestors(&ids, 0));
    EXPECT_TRUE(cache.HasTagWithAncestors(&list, 0));
    // The opposite direction to the checks above: an active child does not make its parent R
    // answer.
    EXPECT_FALSE(cache.HasTagOrParentOfActive(&active, tree.R.get()));
    EXPECT_TRUE(cache.HasTagOrParentOfActive(&ids, 1));
    EXPECT_FALSE(cache.HasTagExact(&active, tree.R.get()));
    EXPECT_TRUE(cache.HasTagExact(&list, 1));
    // The cast picks the overload for id sets; a null collection holds nothing, and so does a null
    // tag below.
    EXPECT_FALSE(cache.HasTagExact(static_cast<const RPGTagEntityCache::IdSet*>(nullptr), 1));
    EXPECT_FALSE(cache.HasTagWithAncestors(&active, nullptr));
}

TEST(RPGTagEntityCache, BadListsFailWithTheirMessages)
{
    Tree tree;
    auto outside = MakeTag(9, "Outside");
    auto child = MakeTag(10, "Child", outside.get());
    struct Case {
        // The second list repeats the _id of R in a different object, so duplicates are recognised
        // without sharing a pointer, and the message names the later tag. In the third, the parent
        // exists but was not passed in.
        std::vector<TagPtr> list;
        std::string message;
    } cases[] = {
        {{tree.R, nullptr}, "Tag at index 1 is null."},
        {{tree.R, tree.S, MakeTag(1, "Again")}, "Duplicate tag asset detected: Again"},
        {{child}, "Parent tag 'Outside' of 'Child' is not present in the provided list."},
    };
    for (const Case& c : cases) {
        try {
            RPGTagEntityCache cache(c.list);
            ADD_FAILURE() << "no failure for " << c.message;
        } catch (const Korrin::Core::ContentError& error) {
            EXPECT_EQ(std::string(error.what()), c.message);
        }
    }
    RPGTagEntityCache cache(tree.List());
    EXPECT_THROW(cache.GetId(outside.get()), std::out_of_range);
    // Four tags give ids 0 to 3, so 4 is the first one past the end.
    EXPECT_THROW(cache.GetTag(4), std::out_of_range);
    EXPECT_THROW(cache.GetMeta(-1), std::out_of_range);
    // An empty list is valid and gives an empty cache.
    EXPECT_EQ(RPGTagEntityCache(RPGTagEntityCache::TagList{}).Count(), 0);
}

TEST(RPGTagEntityCache, ParentCycleStaysUnnumbered)
{
    auto a = MakeTag(1, "A");
    auto b = MakeTag(2, "B", a.get());
    // Closed by hand after both tags exist, as MakeTag needs a finished parent. The pointers do
    // not own, so the cycle does not keep the tags alive.
    a->ParentTag = b.get();
    auto root = MakeTag(3, "Root");
    RPGTagEntityCache cache({a, b, root});
    // Numbering starts from tags without a parent, and neither a nor b is reachable from one. Both
    // keep -1, and a still answers as a descendant of b, but not of root.
    EXPECT_EQ(cache.GetMeta(0).Enter, -1);
    EXPECT_EQ(cache.GetMeta(1).Exit, -1);
    EXPECT_TRUE(cache.IsDescendantOf(a.get(), b.get()));
    EXPECT_FALSE(cache.IsDescendantOf(a.get(), root.get()));
    EXPECT_EQ(a->ComputePath(), "B.A"); // the walk stops where the cycle closes
}

// A tags component on an actor, with the RPG database of the worked example registered.
class RPGTagsComponentTest : public Testing::EngineFixture {
protected:
    RPGTagsComponentTest()
    {
        _database->Tags = _tree.List();
        _database->InitializeCache();
        // Has to happen before the component's Initialize, and after the cache is built, so that
        // the component finds a database that can answer.
        AppServiceLocator::Instance().Register<RPGGameDatabase>(_database, ServiceLocatorScope::Application);
        _tags = Engine::GameObject::Create("Account")->AddComponent<RPGTagsComponent>();
        _tags->Initialize();
        // A count change reads "S=1" and a state change "S+" or "S-". Both go into one list so
        // that their order can be checked.
        _tags->OnTagValueChanged.Subscribe([this](const RPGTagValue& v) { _events.push_back(v.Tag->Name + "=" + std::to_string(v.Value)); });
        _tags->OnTagStateChanged.Subscribe([this](const RPGTagState& s) { _events.push_back(s.Tag->Name + (s.State ? "+" : "-")); });
    }
    // The locator is shared by the whole process, so an entry left behind would reach the tests
    // that follow.
    ~RPGTagsComponentTest() override { AppServiceLocator::Instance().Clear(); }

    Tree _tree;
    std::shared_ptr<RPGGameDatabase> _database = std::make_shared<RPGGameDatabase>();
    RPGTagsComponent* _tags = nullptr;
    std::vector<std::string> _events;
};

TEST_F(RPGTagsComponentTest, CountedTagAnswersForItsAncestorsOnly)
{
    _tags->AddTag(_tree.S);
    EXPECT_TRUE(_tags->HasTag(_tree.S.get()));
    EXPECT_TRUE(_tags->HasTag(_tree.R.get()));
    EXPECT_FALSE(_tags->HasTag(_tree.T.get()));
    EXPECT_FALSE(_tags->HasTag(_tree.U.get()));
    EXPECT_FALSE(_tags->HasTag(nullptr));

    // S has to go first, otherwise it would answer for itself in the check below.
    _tags->RemoveTag(_tree.S);
    _tags->AddTag(_tree.R);
    EXPECT_FALSE(_tags->HasTag(_tree.S.get())); // a parent never answers for its children
}

TEST_F(RPGTagsComponentTest, AddAndRemoveTwiceNeverGoesBelowZero)
{
    _tags->AddTag(_tree.S);
    _tags->AddTag(_tree.S);
    _tags->RemoveTag(_tree.S);
    _tags->RemoveTag(_tree.S);
    _tags->RemoveTag(_tree.S); // already 0: nothing
    _tags->RemoveTag(_tree.T); // never held: nothing
    // The first add raises value and state, the second just the value. The removals go 2, 1, 0 and
    // raise the state at 0; the last two calls leave no trace.
    EXPECT_EQ(_events, (std::vector<std::string>{"S=1", "S+", "S=2", "S=1", "S=0", "S-"}));
    ASSERT_NE(_tags->GetAllTags().Find(*_tree.S), nullptr);
    EXPECT_EQ(*_tags->GetAllTags().Find(*_tree.S), 0); // the zero stays listed, for the save
    // A count of 0 is listed but not present, so it no longer answers for its parent R.
    EXPECT_FALSE(_tags->HasTag(_tree.R.get()));
}

TEST_F(RPGTagsComponentTest, AddTagAtTheCountLimitKeepsTheCount)
{
    _tags->SetTag(_tree.S, std::numeric_limits<std::int32_t>::max()); // as a damaged save could restore it
    _events.clear();
    // One more would overflow a signed 32-bit count. The call leaves the count alone, raises no
    // event and logs a warning, and the tag stays present.
    _tags->AddTag(_tree.S);
    EXPECT_TRUE(_events.empty());
    EXPECT_EQ(*_tags->GetAllTags().Find(*_tree.S), std::numeric_limits<std::int32_t>::max());
    EXPECT_TRUE(Logs().Contains(Engine::LogLevel::Warning, "at its limit"));
    EXPECT_TRUE(_tags->HasTag(_tree.R.get()));
}

TEST_F(RPGTagsComponentTest, SetTagRaisesStateOnlyWhereItChanges)
{
    _tags->SetTag(_tree.S, 0); // new entry: value and state, whatever the count
    _tags->SetTag(_tree.S, 0); // same count: nothing
    _tags->SetTag(_tree.S, 2); // 0 -> 2: value only
    _tags->SetTag(_tree.S, 1); // 2 -> 1: value only
    // Going to 0 and from there to 1 raises the state along with the value.
    _tags->SetTag(_tree.S, 0);
    _tags->SetTag(_tree.S, 1);
    EXPECT_EQ(_events, (std::vector<std::string>{"S=0", "S+", "S=2", "S=1", "S=0", "S-", "S=1", "S+"}));
}

TEST_F(RPGTagsComponentTest, ListQueriesAndInitializeTags)
{
    const std::vector<TagPtr> none;
    const std::vector<TagPtr> both{_tree.R, _tree.T};
    // An empty list satisfies "all" and fails "any", while a null list fails even "all".
    EXPECT_TRUE(_tags->HasAllOfTags(&none));
    EXPECT_FALSE(_tags->HasAnyOfTags(&none));
    EXPECT_FALSE(_tags->HasAllOfTags(nullptr));
    _tags->AddTag(_tree.T);
    // R was not added; it is present through its child T.
    EXPECT_TRUE(_tags->HasAllOfTags(&both));
    EXPECT_TRUE(_tags->HasAnyOfTags(&both));

    _events.clear();
    RPGTagEntityCountDictionary counts;
    counts.Set(_tree.U, 1);
    counts.Set(_tree.S, 3);
    _tags->InitializeTags(counts);
    // The old counts are replaced, not merged, so T is gone. State events come for the new tags in
    // the order they were set, with no value events and none for T.
    EXPECT_EQ(_events, (std::vector<std::string>{"U+", "S+"}));
    EXPECT_EQ(_tags->GetAllTags().Count(), 2u);
    EXPECT_FALSE(_tags->HasTag(_tree.T.get()));
}

TEST_F(RPGTagsComponentTest, WithoutDatabaseCountsChangeButNothingIsPresent)
{
    // Cleared before the new component is initialised, since that is when it would find the
    // database.
    AppServiceLocator::Instance().Clear();
    auto* bare = Engine::GameObject::Create("Bare")->AddComponent<RPGTagsComponent>();
    bare->Initialize();
    int values = 0;
    bare->OnTagValueChanged.Subscribe([&](const RPGTagValue&) { ++values; });
    bare->AddTag(_tree.S);
    EXPECT_EQ(values, 1);
    // The count is 1, as the value event shows, but presence is decided through the hierarchy,
    // which this component does not have.
    EXPECT_FALSE(bare->HasTag(_tree.S.get()));
}

} // namespace
