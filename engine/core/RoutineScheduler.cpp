/*
 * Drives the started coroutines. Start runs a routine to its first wait; Pump then polls the
 * innermost nested routine and resumes it once its condition holds. Both go through Resume, whose
 * Settle call finishes a routine that is done or was asked to stop while running, since a
 * coroutine can't be destroyed in the middle of its own execution.
 */
#include "engine/core/RoutineScheduler.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace Engine {

RoutineScheduler::~RoutineScheduler()
{
    for (auto& entry : _entries)
        if (entry->root) entry->root.destroy();
}

std::shared_ptr<RoutineEntry> RoutineScheduler::Start(Component* owner, Routine routine,
                                                      std::function<void(std::exception_ptr)> onError)
{
    auto entry = std::make_shared<RoutineEntry>();
    entry->root = routine.Release();
    entry->owner = owner;
    entry->onError = std::move(onError);
    if (!entry->root) {
        entry->finished = true;
        return entry;
    }
    // Listed before the first resume, because the routine may end in it and Finish erases the
    // entry.
    _entries.push_back(entry);
    Resume(entry, entry->root);
    return entry;
}

void RoutineScheduler::Stop(const std::shared_ptr<RoutineEntry>& entry)
{
    if (!entry || entry->finished) return;
    entry->stopRequested = true;
    if (!entry->running) Finish(entry);
}

void RoutineScheduler::Pump()
{
    // A copy, since resumed routines may start or stop others. Shared ownership keeps stopped
    // entries readable, and new ones wait for the next pump.
    auto snapshot = _entries;
    for (auto& entry : snapshot) {
        if (entry->finished || entry->stopRequested || entry->running) continue;
        Routine::Handle leaf = entry->root;
        while (leaf.promise().child) leaf = leaf.promise().child;
        auto& ready = leaf.promise().ready;
        bool go = true;
        if (ready) {
            try {
                go = ready();
            } catch (...) {
                Log::Exception(std::current_exception(), "Routine wait condition");
                // A throwing condition counts as met, so it isn't polled and logged again frame
                // after frame.
                go = true;
            }
        }
        if (go) Resume(entry, leaf);
    }
}

void RoutineScheduler::Resume(const std::shared_ptr<RoutineEntry>& entry, Routine::Handle leaf)
{
    entry->running = true;
    leaf.resume();
    entry->running = false;
    Settle(entry);
}

void RoutineScheduler::Settle(const std::shared_ptr<RoutineEntry>& entry)
{
    if (entry->root.done()) {
        // Copied first, as Finish destroys the promise holding it.
        std::exception_ptr error = entry->root.promise().error;
        Finish(entry);
        if (error) {
            std::string context = "Routine";
            if (entry->owner && entry->owner->GetGameObject())
                context += " on " + entry->owner->GetGameObject()->Path();
            Log::Exception(error, context);
            if (entry->onError) entry->onError(error);
        }
    } else if (entry->stopRequested) {
        Finish(entry);
    }
}

void RoutineScheduler::Finish(const std::shared_ptr<RoutineEntry>& entry)
{
    if (entry->finished) return;
    // Set before the destroy, so a local's destructor that calls Stop returns early.
    entry->finished = true;
    if (entry->root) entry->root.destroy();
    entry->root = {};
    std::erase(_entries, entry);
    if (entry->owner) std::erase(entry->owner->_routines, entry);
}

} // namespace Engine
