/*
 * Measures heap use and reports broken properties for the fuzz targets. While a meter lives,
 * sanitizer hooks keep a running total of held bytes and its peak, which RequireWithin compares
 * with a bound. The counters are global, so two meters must not overlap: the second would reset
 * the first.
 */
#include "fuzz/FuzzSupport.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include <sanitizer/allocator_interface.h>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace Fuzz {

namespace {

std::atomic<bool> g_metering{false};
std::atomic<std::int64_t> g_live{0};
std::atomic<std::int64_t> g_peak{0};

void OnMalloc(const volatile void*, std::size_t size)
{
    if (!g_metering.load(std::memory_order_relaxed)) return;
    auto live = g_live.fetch_add(static_cast<std::int64_t>(size), std::memory_order_relaxed) + static_cast<std::int64_t>(size);
    auto peak = g_peak.load(std::memory_order_relaxed);
    // A failed exchange reloads peak, so the loop ends once this total is stored or another thread
    // has stored one at least as high.
    while (live > peak && !g_peak.compare_exchange_weak(peak, live, std::memory_order_relaxed)) {
    }
}

void OnFree(const volatile void* pointer)
{
    if (!g_metering.load(std::memory_order_relaxed) || !pointer) return;
    // Blocks from before the meter started count too: the peak is relative, so that only lowers it.
    g_live.fetch_sub(static_cast<std::int64_t>(__sanitizer_get_allocated_size(const_cast<const void*>(pointer))),
                     std::memory_order_relaxed);
}

struct Hooks {
    Hooks() { __sanitizer_install_malloc_and_free_hooks(OnMalloc, OnFree); }
};

} // namespace

void Fail(const std::string& what)
{
    std::fprintf(stderr, "\n==FUZZ== property broken: %s\n", what.c_str());
    // Aborting, unlike throwing, can't be swallowed by a target's own catch of std::exception.
    std::abort();
}

AllocationMeter::AllocationMeter()
{
    // Static, so later meters don't install the hooks again and count each block twice.
    static Hooks hooks;
    g_live = 0;
    g_peak = 0;
    g_metering = true;
}

AllocationMeter::~AllocationMeter() { g_metering = false; }

std::size_t AllocationMeter::Peak() const { return static_cast<std::size_t>(g_peak.load()); }

void AllocationMeter::RequireWithin(std::size_t inputSize, std::size_t perInputByte, std::size_t slack, std::string_view what) const
{
    // For example, 100 bytes at 64 per byte with 16384 slack allow 6400 + 16384 = 22784; a peak
    // equal to the bound passes.
    std::size_t bound = inputSize * perInputByte + slack;
    if (Peak() > bound)
        Fail(std::string(what) + ": " + std::to_string(Peak()) + " bytes held at once for " + std::to_string(inputSize) +
             " bytes of input (bound " + std::to_string(bound) + ")");
}

void QuietSetUp()
{
    static bool done = false;
    if (done) return;
    done = true;
    Engine::Log::SetSink([](Engine::LogLevel, std::string_view) {});
    static Engine::Runtime runtime;
}

} // namespace Fuzz
