// The avatar catalogue (faces and borders with the packs they need): a file either loads or is
// refused with an exception; nothing reads out of bounds and reading holds no more than a small
// multiple of the file.
#include <exception>
#include <string>

#include "framework/RPG/RPGGameDatabase.h"
#include "fuzz/FuzzSupport.h"
#include "game/UI/UserAvatarCatalogs.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Fuzz::QuietSetUp();
    static const auto tags = [] {
        auto rpg = Korrin::RPG::RPGGameDatabase::LoadFromContent();
        rpg->InitializeCache();
        return rpg;
    }();
    Fuzz::AllocationMeter meter;
    try {
        const auto catalogs = DragRacing::UI::UserAvatarCatalogs::Load(std::string(Fuzz::Text(data, size)), tags.get());
        Fuzz::Require(catalogs.Faces && catalogs.Borders, "a catalogue that loads has faces and borders");
    } catch (const std::exception&) {
    }
    meter.RequireWithin(size, 64, 4 * 1024 * 1024, "avatar catalogue");
    return 0;
}
