/*
 * Walks an ordered chain of early returns from a context filled in by the caller to one verdict,
 * keeping no state and changing nothing. Each rule relies on the ones above it: CloudMetaData can
 * be dereferenced after its null check, and the snapshot ids are compared once user, version and
 * data have passed. Whatever no rule settles goes to the player.
 */
#include "game/Services/MobileGameServices/CloudSaveConflictResolver.h"

namespace DragRacing::Services::MobileGameServices {

CloudSaveConflictResolveResult CloudSaveConflictResolver::Resolve(const CloudSaveConflictResolveContext* context) const
{
    using R = DataConflictResult;
    using Why = CloudSaveConflictReason;
    if (!context || !context->IsValidUser) return {R::None, Why::Unknown};
    const auto& c = *context;
    if (!c.HasCloudSaveData) return {c.HasLocalSaveData ? R::UseLocalData : R::None, Why::Unknown};
    if (!c.CloudMetaData) return {R::ManualResolve, Why::MissingMetadata};
    if (c.CloudMetaData->IsInvalidVersion() || c.CloudDataNewer()) return {R::ManualResolve, Why::InvalidCloudVersion};
    // A device that never synchronised has no cached user: that is not a change of user.
    if (!c.CachedUserId.empty() && c.CurrentUserId != c.CachedUserId) return {R::ManualResolve, Why::UserChanged};
    // Metadata and bytes written by different saves: neither tells the truth about the other.
    if (c.CloudDataReadable && c.CloudDataSnapshotId != c.CloudMetaData->SnapshotId) return {R::ManualResolve, Why::Unknown};
    if (!c.HasLocalSaveData) return {c.CloudDataReadable ? R::UseCloudData : R::ManualResolve, Why::Unknown};
    if (c.LocalSnapshotId.empty() && c.CloudSnapshotId.empty() && c.LocalSaveCreated == c.CloudSaveCreated)
        return {R::None, Why::Unknown};
    if (c.CloudSnapshotId.empty()) return {R::ManualResolve, Why::Unknown};
    if (!c.LocalSnapshotId.empty() && c.LocalSnapshotId == c.CloudSnapshotId) return {R::None, Why::Unknown};
    // The local save grew out of exactly this cloud snapshot, so uploading loses nothing. With
    // base "A", local "B" and cloud "A" the local save wins; with cloud "C" both sides have moved
    // on and the player decides.
    if (!c.LocalBaseCloudSnapshotId.empty() && c.LocalBaseCloudSnapshotId == c.CloudSnapshotId)
        return {R::UseLocalData, Why::Unknown};
    return {R::ManualResolve, Why::Unknown};
}

} // namespace DragRacing::Services::MobileGameServices
