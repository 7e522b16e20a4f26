/*
 * Registers the shipped socket database with the shared content tests through a static object,
 * giving a loader and a function that lists its sockets, with the last slot left empty.
 */
#include "framework/Core/SocketTransformGameDatabase.h"
#include "tests/content/ContentRegistry.h"

namespace {

using Korrin::Core::SocketTransformGameDatabase;

const Testing::ContentRegistration registration{{
    "Sockets",
    [] { return SocketTransformGameDatabase::LoadFromContent(); },
    [](const Korrin::Core::GameDatabase& database) {
        const auto& sockets = static_cast<const SocketTransformGameDatabase&>(database);
        return std::vector<Testing::ContentDatabase::List>{{"Sockets", Testing::Entities(sockets.Sockets)}};
    },
    {},
}};

} // namespace
