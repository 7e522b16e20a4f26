#pragma once

#include <map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/input/UiInput.h"
#include "engine/ui/PointerEventData.h"

namespace Engine {

class Canvas;
class GameObject;

// Turns each frame's UiInput into UI events: pointers are raycast against the canvases'
// graphics (topmost first), each pointer (mouse, every finger) keeps its own press, drag and
// hover; a move past DragThreshold turns a press into a drag, and the press then gives no
// click. Keeps the selected object, which arrow keys move along the selectables' navigation
// and Enter submits. The first enabled one is Current.
class EventSystem final : public Component {
public:
    float DragThreshold = 10;  // screen pixels
    Ref<GameObject> FirstSelected;

    static EventSystem* Current();

    GameObject* CurrentSelected() const { return _selected.Get(); }
    // Deselects the old object (its deselect handlers) and selects the new one; none clears.
    void SetSelectedGameObject(GameObject* object);
    // The topmost raycast target under the screen point, across every canvas.
    static bool RaycastAll(Vector2 screen, RaycastResult& result);
    // The pointer's state, or none when it is not known.
    const PointerEventData* Pointer(int pointerId) const;

    // Handles one frame's input (OnUpdate reads UiInput::Current()).
    void Process(const UiInput& input);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

private:
    PointerEventData& PointerState(int pointerId);
    void PointerDown(PointerEventData& p);
    void PointerUp(PointerEventData& p);
    void PointerMove(PointerEventData& p);
    void Scroll(PointerEventData& p);
    void UpdateHover(PointerEventData& p);
    void Key(const KeyEvent& key);

    std::map<int, PointerEventData> _pointers;
    Ref<GameObject> _selected;
    std::vector<Canvas*> _canvases;
};

} // namespace Engine
