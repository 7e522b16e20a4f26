/*
 * Turns a tag's ParentTag links into its dotted path, following them afresh on each call and
 * storing nothing.
 */
#include "framework/RPG/RPGTagEntity.h"

#include <algorithm>

namespace Korrin::RPG {

std::string RPGTagEntity::ComputePath() const
{
    std::vector<const RPGTagEntity*> chain;
    for (const RPGTagEntity* tag = this; tag; tag = tag->ParentTag) {
        if (std::find(chain.begin(), chain.end(), tag) != chain.end()) break;
        chain.push_back(tag);
    }
    std::string path;
    // The chain was gathered from the tag up to its root, so it is read backwards.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (!path.empty()) path += '.';
        path += (*it)->Name;
    }
    return path;
}

} // namespace Korrin::RPG
