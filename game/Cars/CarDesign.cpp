/*
 * Compares the chosen parts and colours of two designs, layer by layer.
 */
#include "game/Cars/CarDesign.h"

namespace DragRacing::Cars {

bool CarDesign::EqualsParts(const CarDesign* other) const
{
    if (!other || !Parts || !other->Parts) return false;
    // With equal sizes, finding each of the other's layers here also rules out extra ones on this
    // side.
    if (Parts->size() != other->Parts->size()) return false;
    for (const auto& [layer, part] : *other->Parts) {
        const auto mine = Parts->find(layer);
        if (mine == Parts->end() || !(mine->second == part)) return false;
    }
    return true;
}

} // namespace DragRacing::Cars
