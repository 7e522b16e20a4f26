/*
 * Feeds the resolver one prepared situation after another and checks which side it picks, the
 * local save, the cloud save, neither or a choice by the player, together with the reason it
 * gives. Base() describes two healthy saves of one user, and each row changes a few fields of it
 * before Resolve() is called. Many rows break two rules at once, so the table also pins down which
 * rule is applied first.
 */
#include <gtest/gtest.h>

#include "game/Services/MobileGameServices/CloudSaveConflictResolver.h"

namespace {

using namespace DragRacing::Services::MobileGameServices;
using R = DataConflictResult;
using Why = CloudSaveConflictReason;
// Taken from the constant, so it remains one version too new when the newest version is raised.
constexpr std::int32_t Newer = CloudSaveMetaData::NewestSaveVersion + 1;

// Both sides present, same user, cloud readable and matching its metadata: rows 7 on decide.
CloudSaveConflictResolveContext Base()
{
    // LocalBaseCloudSnapshotId keeps its default here, so a row about a local save that grew out
    // of a cloud snapshot has to set it.
    CloudSaveConflictResolveContext c;
    c.IsValidUser = true;
    c.HasLocalSaveData = true;
    c.HasCloudSaveData = true;
    c.CloudMetaData = CloudSaveMetaData{};
    // The cloud's id appears in the metadata, in the context and in the data itself. All three
    // must agree, so a row that is about an empty id clears them together.
    c.CloudMetaData->SnapshotId = "cloud";
    c.CloudSnapshotId = "cloud";
    c.CloudDataReadable = true;
    c.CloudDataVersion = CloudSaveMetaData::NewestSaveVersion;
    c.CloudDataSnapshotId = "cloud";
    c.CurrentUserId = c.CachedUserId = "user";
    c.LocalSnapshotId = "local";
    return c;
}

// The change is a plain function pointer, which works because the lambdas in the table capture
// nothing.
struct Row {
    const char* name;
    void (*change)(CloudSaveConflictResolveContext&);
    CloudSaveConflictResolveResult expected;
};

// The number in a name is the rule that should decide. For example, newer metadata combined with
// another cached user must report InvalidCloudVersion, not UserChanged, since rule 4 comes before
// rule 5.
const Row Rows[] = {
    {"1 no valid user", [](auto& c) { c.IsValidUser = false; c.CloudMetaData.reset(); }, {R::None, Why::Unknown}},
    {"2 no cloud data, local data", [](auto& c) { c.HasCloudSaveData = false; c.CloudMetaData.reset(); }, {R::UseLocalData, Why::Unknown}},
    {"2 no cloud data, no local data", [](auto& c) { c.HasCloudSaveData = false; c.HasLocalSaveData = false; }, {R::None, Why::Unknown}},
    {"3 no metadata (before a newer version)", [](auto& c) { c.CloudMetaData.reset(); c.CloudDataVersion = Newer; }, {R::ManualResolve, Why::MissingMetadata}},
    {"4 metadata of a newer version (before a user change)", [](auto& c) { c.CloudMetaData->SaveVersion = Newer; c.CachedUserId = "other"; }, {R::ManualResolve, Why::InvalidCloudVersion}},
    {"4 mended: bytes of a newer version, no local data", [](auto& c) { c.CloudDataVersion = Newer; c.CloudDataReadable = false; c.HasLocalSaveData = false; }, {R::ManualResolve, Why::InvalidCloudVersion}},
    {"4 mended: bytes of a newer version never lose to the local save", [](auto& c) { c.CloudDataVersion = Newer; c.CloudDataReadable = false; c.LocalBaseCloudSnapshotId = "cloud"; }, {R::ManualResolve, Why::InvalidCloudVersion}},
    {"5 user changed (before no local data)", [](auto& c) { c.CachedUserId = "other"; c.HasLocalSaveData = false; }, {R::ManualResolve, Why::UserChanged}},
    {"5 mended: a new device has no cached user", [](auto& c) { c.CachedUserId = ""; c.HasLocalSaveData = false; }, {R::UseCloudData, Why::Unknown}},
    {"mended: metadata of another snapshot than the bytes", [](auto& c) { c.CloudDataSnapshotId = "older"; c.HasLocalSaveData = false; }, {R::ManualResolve, Why::Unknown}},
    {"6 no local data", [](auto& c) { c.HasLocalSaveData = false; }, {R::UseCloudData, Why::Unknown}},
    {"6 mended: unreadable cloud bytes are never taken", [](auto& c) { c.HasLocalSaveData = false; c.CloudDataReadable = false; }, {R::ManualResolve, Why::Unknown}},
    {"7 no snapshot ids, same save time", [](auto& c) { c.LocalSnapshotId = ""; c.CloudSnapshotId = ""; c.CloudMetaData->SnapshotId = ""; c.CloudDataSnapshotId = ""; }, {R::None, Why::Unknown}},
    {"8 cloud snapshot id empty", [](auto& c) { c.CloudSnapshotId = ""; c.CloudMetaData->SnapshotId = ""; c.CloudDataSnapshotId = ""; }, {R::ManualResolve, Why::Unknown}},
    {"9 same snapshot (before the base)", [](auto& c) { c.LocalSnapshotId = "cloud"; c.LocalBaseCloudSnapshotId = "cloud"; }, {R::None, Why::Unknown}},
    {"10 local continues from the cloud snapshot", [](auto& c) { c.LocalBaseCloudSnapshotId = "cloud"; }, {R::UseLocalData, Why::Unknown}},
    {"10 with damaged cloud bytes the local save repairs it", [](auto& c) { c.LocalBaseCloudSnapshotId = "cloud"; c.CloudDataReadable = false; }, {R::UseLocalData, Why::Unknown}},
    {"11 diverged", [](auto& c) { c.LocalBaseCloudSnapshotId = "older"; }, {R::ManualResolve, Why::Unknown}},
    {"11 texts compare exactly", [](auto& c) { c.LocalBaseCloudSnapshotId = "Cloud"; }, {R::ManualResolve, Why::Unknown}},
};

} // namespace

TEST(CloudSaveConflictResolver, EveryRowInOrderOfPrecedence)
{
    CloudSaveConflictResolver resolver;
    // A null context is accepted and leads to no action.
    EXPECT_EQ(resolver.Resolve(nullptr), (CloudSaveConflictResolveResult{R::None, Why::Unknown}));
    for (const auto& row : Rows) {
        // A fresh context for each row, so the changes of one cannot leak into the next.
        auto context = Base();
        row.change(context);
        const auto result = resolver.Resolve(&context);
        // Result and reason are compared separately, so a failure names the row and shows which of
        // the two is off.
        EXPECT_EQ(result.Result, row.expected.Result) << row.name;
        EXPECT_EQ(result.Reason, row.expected.Reason) << row.name;
    }
}
