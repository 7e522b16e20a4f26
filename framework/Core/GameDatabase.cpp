/*
 * Supplies the name a database carries in content errors and the error InitializeEntitiesCache
 * throws for a repeated id.
 */
#include "framework/Core/GameDatabase.h"

#include "engine/core/TypeName.h"

namespace Korrin::Core {

// typeid sees the derived class because GameDatabase has virtual methods.
std::string GameDatabase::DatabaseName() const { return Engine::ShortTypeName(typeid(*this)); }

ContentError GameDatabase::DuplicateId(std::int32_t id) const
{
    return ContentError("Content database " + DatabaseName() + " holds id " + std::to_string(id) + " more than once.");
}

} // namespace Korrin::Core
