/*
 * Stores, finds and disposes entries keyed by type and then by id, working on whichever table is
 * passed in so that several scopes can share the code.
 */
#include "framework/Architecture/ServiceLocator.h"

#include <vector>

namespace Korrin::Architecture {

ServiceLocator::~ServiceLocator() = default;

void ServiceLocator::Store(Table& table, std::type_index type, Entry entry, const std::string& id)
{
    // Replacing an entry releases its strong reference but does not call Dispose on the old
    // object.
    table[type][id] = std::move(entry);
}

const ServiceLocator::Entry* ServiceLocator::Find(const Table& table, std::type_index type, const std::string& id)
{
    auto byType = table.find(type);
    if (byType == table.end()) return nullptr;
    auto byId = byType->second.find(id);
    return byId == byType->second.end() ? nullptr : &byId->second;
}

void ServiceLocator::ClearTable(Table& table)
{
    // Take the table first: a disposal may register or look up again.
    Table taken = std::move(table);
    // The standard leaves a moved-from map's contents unspecified, so this guarantees it is empty
    // before the first Dispose.
    table.clear();
    for (auto& [type, byId] : taken)
        for (auto& [id, entry] : byId)
            if (entry.disposable && entry.Alive()) entry.disposable->Dispose();
}

void ServiceLocator::Clear() { ClearTable(_instances); }

} // namespace Korrin::Architecture
