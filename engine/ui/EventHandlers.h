#pragma once

#include <string_view>

#include "engine/input/UiInput.h"
#include "engine/ui/PointerEventData.h"

namespace Engine {

// What a component implements to hear from the event system. A pointer event goes to the
// first component implementing it on the object under the pointer or its parents.
enum class MoveDirection { Left, Up, Right, Down };

class IPointerEnterHandler { public: virtual ~IPointerEnterHandler() = default; virtual void OnPointerEnter(PointerEventData& e) = 0; };
class IPointerExitHandler { public: virtual ~IPointerExitHandler() = default; virtual void OnPointerExit(PointerEventData& e) = 0; };
class IPointerDownHandler { public: virtual ~IPointerDownHandler() = default; virtual void OnPointerDown(PointerEventData& e) = 0; };
class IPointerUpHandler { public: virtual ~IPointerUpHandler() = default; virtual void OnPointerUp(PointerEventData& e) = 0; };
class IPointerClickHandler { public: virtual ~IPointerClickHandler() = default; virtual void OnPointerClick(PointerEventData& e) = 0; };
class IBeginDragHandler { public: virtual ~IBeginDragHandler() = default; virtual void OnBeginDrag(PointerEventData& e) = 0; };
class IEndDragHandler { public: virtual ~IEndDragHandler() = default; virtual void OnEndDrag(PointerEventData& e) = 0; };
class IScrollHandler { public: virtual ~IScrollHandler() = default; virtual void OnScroll(PointerEventData& e) = 0; };
class ISelectHandler { public: virtual ~ISelectHandler() = default; virtual void OnSelect() = 0; };
class IDeselectHandler { public: virtual ~IDeselectHandler() = default; virtual void OnDeselect() = 0; };
class ISubmitHandler { public: virtual ~ISubmitHandler() = default; virtual void OnSubmit() = 0; };
class IMoveHandler { public: virtual ~IMoveHandler() = default; virtual void OnMove(MoveDirection direction) = 0; };

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& e) = 0;
    // A slider follows the pointer at once; a scroll view waits for the threshold.
    virtual bool UsesDragThreshold() const { return true; }
};

// The selected object gets the keys and typed text first; a key it takes goes no further
// (no navigation, no submit).
class ITextInputHandler {
public:
    virtual ~ITextInputHandler() = default;
    virtual bool OnKey(const KeyEvent& key) = 0;
    virtual void OnTextInput(std::string_view text) = 0;
};

} // namespace Engine
