#pragma once

namespace Korrin::Architecture {

// Something that can hold the focus (a window, a view).
class IFocusable {
public:
    virtual ~IFocusable() = default;
    virtual void SetFocus(bool focus) = 0;
};

} // namespace Korrin::Architecture
