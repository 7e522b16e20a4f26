#pragma once

namespace Korrin::Tasks {

// Success and Failure are the ended states.
enum class State { Inactive = 0, Inprogress = 1, Success = 2, Failure = 3 };

inline bool IsEnded(State state) { return state > State::Inprogress; }

} // namespace Korrin::Tasks
