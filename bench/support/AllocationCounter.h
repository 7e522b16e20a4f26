#pragma once

namespace Bench {

// How many times the program has allocated so far: every benchmark program replaces the global
// operator new with a counting one, so a steady loop can show it allocates nothing.
long Allocations();

} // namespace Bench
