// Writes the generated id classes (TagID, AttributeID) from the RPG content, so code names the
// records it needs by constants that equal their ids. Run after editing the RPG content:
//   rpg-ids <repository root>
// The content test fails while a generated file is out of date.

#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <stdexcept>

#include "framework/RPG/EntityIDClassGenerator.h"
#include "framework/RPG/RPGGameDatabase.h"
#include "game/Core/ZorvaneRPGPackageSettings.h"

namespace {

using namespace Korrin::RPG;

template <class List>
void Write(const std::filesystem::path& root, const List& list, const GeneratedSourceCode& code)
{
    EntityIDClassGenerator::Records records;
    for (const auto& record : list) records.push_back(record.get());
    std::ofstream out(root / code.Path, std::ios::binary);
    out << EntityIDClassGenerator::GenerateSourceFile(records, code.Namespace, code.Class);
    out.close();
    if (!out) throw std::runtime_error("can't write " + (root / code.Path).string());
    std::cout << code.Path << ": " << records.size() << " constants\n";
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: rpg-ids <repository root>\n";
        return 2;
    }
    try {
        const std::filesystem::path root = argv[1];
        auto database = RPGGameDatabase::LoadFromContent();
        database->InitializeCache(); // refuses a broken tag tree before anything is written
        const DragRacing::Core::ZorvaneRPGPackageSettings settings;
        Write(root, database->Tags, settings.TagsGeneratedSourceCode);
        Write(root, database->Attributes, settings.AttributesGeneratedSourceCode);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "rpg-ids: " << error.what() << "\n";
        return 1;
    }
}
