/*
 * Covers the way from command-line arguments to usable settings: parsing checks the server address
 * and the data folder, then separate functions prepare that folder and choose the remote
 * configuration file. The parsing tests work on strings alone, while the folder tests build real
 * directories under the fixture's data folder and check what is returned or left on disk. Refusals
 * are matched by parts of their message, so rewording an error can break a test here.
 */
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "app/DataFolder.h"
#include "app/Options.h"
#include "tests/support/EngineFixture.h"

namespace {

std::optional<App::Options> Parse(std::vector<std::string> args, std::string& error)
{
    return App::ParseOptions(args, error);
}

TEST(Options, TheServerAddressIsCheckedWhenTheOptionsAreParsed)
{
    struct Case {
        const char* address;
        const char* kept;   // nullptr: refused
        const char* reason; // part of the error
    };
    // An accepted address is kept as written except for a trailing slash: a path of "/redeem/"
    // becomes "/redeem", while an upper-case scheme stays as it is. The refused ports 0 and 65536
    // lie just outside the two ends of the range.
    const std::vector<Case> cases = {
        {"http://127.0.0.1:8080", "http://127.0.0.1:8080", ""},
        {"http://127.0.0.1:8080/", "http://127.0.0.1:8080", ""},
        {"https://api.example.com/redeem/", "https://api.example.com/redeem", ""},
        {"HTTPS://[::1]:443/x", "HTTPS://[::1]:443/x", ""},
        {"ftp://example.com", nullptr, "the scheme \"ftp\" is not supported"},
        {"example.com:8080", nullptr, "not an address of the form"},
        {"http://", nullptr, "names no host"},
        {"http://:8080", nullptr, "names no host"},
        {"http://host:0", nullptr, "the port \"0\" is not a number from 1 to 65535"},
        {"http://host:65536", nullptr, "the port \"65536\""},
        {"http://host:80a", nullptr, "the port \"80a\""},
        {"http://host:", nullptr, "the port \"\""},
        {"http://host/a b", nullptr, "a space"},
        {"http://host/?x=1", nullptr, "query"},
    };
    for (const auto& c : cases) {
        // The cases share their assertions, so the trace is what tells which address failed.
        SCOPED_TRACE(c.address);
        std::string error;
        auto options = Parse({"--server", c.address}, error);
        if (c.kept) {
            ASSERT_TRUE(options) << error;
            EXPECT_EQ(options->server, c.kept);
        } else {
            EXPECT_FALSE(options);
            // A refusal has to quote the whole address as it was given, besides naming the reason.
            EXPECT_NE(error.find(c.address), std::string::npos) << error;
            EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        }
    }
    std::string error;
    auto offline = Parse({"--headless"}, error);
    ASSERT_TRUE(offline);
    EXPECT_TRUE(offline->server.empty());
}

TEST(Options, AnEmptyDataFolderIsRefusedNotTakenAsTheDefault)
{
    std::string error;
    EXPECT_FALSE(Parse({"--data-dir", ""}, error));
    EXPECT_NE(error.find("--data-dir"), std::string::npos) << error;
    auto given = Parse({"--data-dir", "saves"}, error);
    ASSERT_TRUE(given) << error;
    EXPECT_EQ(App::ResolveDataDir(*given), "saves");
}

class DataFolderTest : public Testing::EngineFixture {};

TEST_F(DataFolderTest, AFolderThatCanBeWrittenIsPreparedAndOneThatCantIsRefused)
{
    auto data = DataDir() / "data";
    EXPECT_EQ(App::PrepareDataFolder(data.string()), std::nullopt);
    EXPECT_TRUE(std::filesystem::is_directory(data / "Save"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(data / "Save"), {}), 0); // the probe is gone

    // "Save" taken by a file: the saves could never be written.
    auto blocked = DataDir() / "blocked";
    // Creates only the parent, which leaves the name "Save" free for the file written next.
    std::filesystem::create_directories(blocked);
    std::ofstream(blocked / "Save") << "x";
    auto problem = App::PrepareDataFolder(blocked.string());
    ASSERT_TRUE(problem);
    EXPECT_NE(problem->find((blocked / "Save").string()), std::string::npos) << *problem;

    // A folder without write permission (root writes anyway, so only checked for others).
    if (::geteuid() != 0) {
        auto locked = DataDir() / "locked";
        std::filesystem::create_directories(locked / "Save");
        // Read and execute still let the owner list and enter the folder, but without write no
        // file can be created in it, so the preparation has to report a problem.
        std::filesystem::permissions(locked / "Save", std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
        auto denied = App::PrepareDataFolder(locked.string());
        // Restored before the assertion, because a failing ASSERT leaves the test at once and the
        // folder would stay locked.
        std::filesystem::permissions(locked / "Save", std::filesystem::perms::owner_all);
        ASSERT_TRUE(denied);
        EXPECT_NE(denied->find("can't be written"), std::string::npos) << *denied;
    }
}

} // namespace

namespace {

TEST_F(DataFolderTest, TheRemoteConfigurationIsTheGivenFileElseTheDataFoldersElseTheOfflineOne)
{
    auto data = DataDir() / "data";
    auto content = DataDir() / "content";
    std::filesystem::create_directories(data);
    std::filesystem::create_directories(content);
    EXPECT_EQ(App::RemoteConfigFile("", data.string(), content.string()), "") << "no offline configuration";
    std::ofstream(content / "OfflineRemoteConfig.json") << "{}";
    EXPECT_EQ(App::RemoteConfigFile("", data.string(), content.string()), (content / "OfflineRemoteConfig.json").string());
    std::ofstream(data / "remote_config.json") << "{}";
    // The files are added from the lowest priority up. The offline file still exists here, so a
    // changed result shows that the data folder's own file goes before it, and the last check
    // shows that a given path goes before both.
    EXPECT_EQ(App::RemoteConfigFile("", data.string(), content.string()), "") << "the data folder's own";
    EXPECT_EQ(App::RemoteConfigFile("/tmp/given.json", data.string(), content.string()), "/tmp/given.json");
}

} // namespace
