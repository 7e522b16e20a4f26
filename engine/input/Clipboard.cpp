/*
 * Keeps one clipboard per runtime, in memory until Set puts another in its place; setting null
 * changes nothing, so Current has one to return.
 */
#include "engine/input/Clipboard.h"

#include "engine/core/Runtime.h"

namespace Engine {

namespace {
struct ClipboardSlot {
    std::shared_ptr<IClipboard> clipboard = std::make_shared<MemoryClipboard>();
};
} // namespace

IClipboard& Clipboard::Current() { return *Runtime::Current().Global<ClipboardSlot>().clipboard; }

void Clipboard::Set(std::shared_ptr<IClipboard> clipboard)
{
    if (clipboard) Runtime::Current().Global<ClipboardSlot>().clipboard = std::move(clipboard);
}

} // namespace Engine
