#pragma once

namespace DragRacing {

// The shift tutorial's view. Its hand flag is read when the player's shift attempts are logged;
// the flag lives with the runtime so each test starts clean.
class ShiftTutorialView {
public:
    // True while the tutorial's hand shows.
    static bool& shiftHandShown();
};

} // namespace DragRacing
