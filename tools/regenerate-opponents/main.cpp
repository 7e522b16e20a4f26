// Regenerates the opponents' designs of the race content from a seed:
//   regenerate-opponents [--seed N] [--randomize-suspension] [--races FILE]
// FILE defaults to the content's Races.json, written back in place.
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "framework/Core/ContentFiles.h"
#include "tools/regenerate-opponents/OpponentDesignsRegeneration.h"

int main(int argc, char** argv)
{
    std::int32_t seed = 1;
    bool randomize = false;
    // Resolved before the arguments are read, so --races simply replaces it.
    std::string file = (Korrin::Core::ContentFiles::Directory() / "Races.json").string();
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--seed" && i + 1 < argc) {
            seed = static_cast<std::int32_t>(std::strtol(argv[++i], nullptr, 10));
        } else if (arg == "--randomize-suspension") {
            randomize = true;
        } else if (arg == "--races" && i + 1 < argc) {
            file = argv[++i];
        } else {
            std::cerr << "usage: regenerate-opponents [--seed N] [--randomize-suspension] [--races FILE]\n";
            return 2;
        }
    }
    try {
        // Must exist before Run, which fetches the current runtime, and outlive it. Being declared
        // first in the block, it is destroyed after the database and the JSON.
        Engine::Runtime runtime;
        // The ordered variant keeps keys in file order, so rewriting doesn't sort them
        // alphabetically.
        nlohmann::ordered_json races;
        {
            std::ifstream in(file);
            if (!in) throw std::runtime_error("can't read " + file);
            // Malformed JSON throws here, before anything is written, and ends in the catch below
            // with exit code 1.
            races = nlohmann::ordered_json::parse(in);
        }
        const auto cars = DragRacing::ZorvaneDatabase::LoadFromContent();
        Tools::OpponentDesignsRegeneration::Run(races, *cars, seed, randomize);
        // The new text goes to a sibling file first, so a failed write leaves the original races
        // untouched. The inner block closes the stream, flushing it, before the rename puts it in
        // the original's place.
        const std::string temporary = file + ".tmp";
        {
            std::ofstream out(temporary, std::ios::binary);
            out << races.dump(2) << "\n";
            if (!out) throw std::runtime_error("can't write " + temporary);
        }
        std::rename(temporary.c_str(), file.c_str());
    } catch (const std::exception& error) {
        std::cerr << "regenerate-opponents: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
