#pragma once

#include <memory>
#include <string>

namespace Engine {

// The system clipboard (plain UTF-8 text). Each runtime starts with one kept in memory; the
// desktop sets the SDL one.
class IClipboard {
public:
    virtual ~IClipboard() = default;
    virtual std::string GetText() = 0;
    virtual void SetText(const std::string& text) = 0;
};

class MemoryClipboard final : public IClipboard {
public:
    std::string GetText() override { return _text; }
    void SetText(const std::string& text) override { _text = text; }

private:
    std::string _text;
};

class Clipboard final {
public:
    static IClipboard& Current();
    static void Set(std::shared_ptr<IClipboard> clipboard);
};

} // namespace Engine
