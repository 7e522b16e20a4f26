// "Preferences.json" as the store reads it from the data folder: a file it accepts is written
// back by Flush, and that file reads again and flushes to the same bytes; a file it refuses is
// set aside, never left to be written over. Reading holds no more than a small multiple of it.
#include <fstream>
#include <iterator>
#include <unistd.h>

#include "engine/core/Runtime.h"
#include "engine/io/PreferencesStore.h"
#include "fuzz/FuzzSupport.h"

namespace {

namespace fs = std::filesystem;

fs::path Folder(int n)
{
    static const fs::path base = [] {
        fs::path shm = "/dev/shm";
        auto root = (fs::is_directory(shm) ? shm : fs::temp_directory_path()) / ("zorvane-fuzz-prefs-" + std::to_string(::getpid()));
        fs::remove_all(root);
        return root;
    }();
    auto folder = base / std::to_string(n);
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

std::string ReadFile(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void WriteFile(const fs::path& path, std::string_view bytes)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Points the runtime at a fresh folder holding the bytes, and makes the store read them.
Engine::PreferencesStore& Load(int n, std::string_view bytes, fs::path& folder)
{
    folder = Folder(n);
    WriteFile(folder / Engine::PreferencesStore::FileName, bytes);
    Engine::Runtime::Current().PersistentDataPath = folder.string();
    return Engine::PreferencesStore::Current();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Fuzz::QuietSetUp();
    fs::path first;
    Engine::PreferencesStore* store = nullptr;
    {
        Fuzz::AllocationMeter meter;
        store = &Load(1, Fuzz::Text(data, size), first);
        meter.RequireWithin(size, 64, 64 * 1024, "PreferencesStore load");
    }
    const auto path = first / Engine::PreferencesStore::FileName;
    if (!fs::exists(path)) {
        // Refused: set aside whole, and the store starts empty.
        bool keptAside = false;
        for (const auto& entry : fs::directory_iterator(first))
            keptAside = keptAside || ReadFile(entry.path()) == Fuzz::Text(data, size);
        Fuzz::Require(keptAside, "a refused preferences file was not kept aside as it was");
        return 0;
    }
    Fuzz::Require(store->Flush(), "an accepted preferences file can't be flushed");
    const std::string written = ReadFile(path);
    fs::path second;
    auto& again = Load(2, written, second);
    const auto path2 = second / Engine::PreferencesStore::FileName;
    Fuzz::Require(fs::exists(path2), "a flushed preferences file is refused when read again:\n" + written);
    Fuzz::Require(again.Flush(), "a flushed preferences file can't be flushed again");
    Fuzz::Require(ReadFile(path2) == written, "preferences changed on a round trip:\n" + written + "\n" + ReadFile(path2));
    return 0;
}
