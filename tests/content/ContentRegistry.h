#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/Core/GameDatabase.h"
#include "framework/Core/GameDatabaseEntity.h"

namespace Testing {

// One shipped content database for the content test. To add yours, write a .cpp in
// tests/content that defines a static ContentRegistration (see SocketContent.cpp), and add your
// library to test_content's DEPS in tests/CMakeLists.txt.
struct ContentDatabase {
    struct List {
        std::string name;
        std::vector<const Korrin::Core::GameDatabaseEntity*> entities;
    };

    std::string name;
    // The database's own loader (which resolves its references and throws ContentError on bad
    // content), then InitializeCache as start-up would.
    std::function<std::shared_ptr<Korrin::Core::GameDatabase>()> load;
    // Every entity list of the loaded database, for the id checks.
    std::function<std::vector<List>(const Korrin::Core::GameDatabase&)> lists;
    // Further checks (sane values, references into other databases); fail with gtest macros.
    std::function<void(const Korrin::Core::GameDatabase&)> check;
};

std::vector<ContentDatabase>& ContentDatabases();

struct ContentRegistration {
    explicit ContentRegistration(ContentDatabase database) { ContentDatabases().push_back(std::move(database)); }
};

// The entities of a typed list, for ContentDatabase::lists.
template <class T>
std::vector<const Korrin::Core::GameDatabaseEntity*> Entities(const std::vector<std::shared_ptr<T>>& list)
{
    std::vector<const Korrin::Core::GameDatabaseEntity*> result;
    for (const auto& e : list) result.push_back(e.get());
    return result;
}

} // namespace Testing
