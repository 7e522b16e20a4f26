#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Routine.h"

namespace Engine {

class Component;

// Owns the started routines and resumes them once a frame, in start order.
class RoutineScheduler final {
public:
    ~RoutineScheduler();

    std::shared_ptr<RoutineEntry> Start(Component* owner, Routine routine,
                                        std::function<void(std::exception_ptr)> onError);
    // Stops at once, or when the routine next waits if it is the one running now.
    void Stop(const std::shared_ptr<RoutineEntry>& entry);
    void Pump();
    size_t Count() const { return _entries.size(); }

private:
    void Resume(const std::shared_ptr<RoutineEntry>& entry, Routine::Handle leaf);
    void Settle(const std::shared_ptr<RoutineEntry>& entry);
    void Finish(const std::shared_ptr<RoutineEntry>& entry);

    std::vector<std::shared_ptr<RoutineEntry>> _entries;
};

} // namespace Engine
