#pragma once

#include <memory>

#include "game/Cars/CarDesignPartData.h"
#include "game/UI/ListItemWithPresenter.h"
#include "game/UI/PartThumbnailPresenter.h"

namespace DragRacing::UI {

// A row of a part or colour list; the tile is initialised before it gets its part, so its
// lock reads the shop from the start.
class CarDesignPartDataListItemPresenter
    : public ListItemWithPresenter<std::shared_ptr<Cars::CarDesignPartData>, PartThumbnailPresenter,
                                   CarDesignPartDataListItemPresenter, true> {
public:
    static void Hand(PartThumbnailPresenter& tile, const std::shared_ptr<Cars::CarDesignPartData>& part) { tile.SetData(part); }
};

} // namespace DragRacing::UI
