#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Runtime.h"

namespace Engine {

// The system clipboard's text, per runtime. The window backend installs SDL's; until then (and
// headless) a clipboard in memory stands in.
class IClipboard {
public:
    virtual ~IClipboard() = default;
    virtual std::string GetText() = 0;
    virtual void SetText(std::string_view text) = 0;

    static IClipboard& Current();
    static void SetCurrent(std::shared_ptr<IClipboard> clipboard) { Slot().clipboard = std::move(clipboard); }

private:
    struct Holder {
        std::shared_ptr<IClipboard> clipboard;
    };
    static Holder& Slot() { return Runtime::Current().Global<Holder>(); }
};

class MemoryClipboard final : public IClipboard {
public:
    std::string GetText() override { return _text; }
    void SetText(std::string_view text) override { _text.assign(text); }

private:
    std::string _text;
};

inline IClipboard& IClipboard::Current()
{
    auto& slot = Slot().clipboard;
    if (!slot) slot = std::make_shared<MemoryClipboard>();
    return *slot;
}

} // namespace Engine
