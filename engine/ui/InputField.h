#pragma once

#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/TextLabel.h"

namespace Engine {

class InputFieldCaret;

// A single line of editable text shown in TextComponent (the placeholder shows while it is
// empty). Selecting or clicking it starts editing: typed text goes in at the caret, replacing
// the selection; arrows, Home and End move the caret (with Shift: the selection), Backspace and
// Delete erase, Ctrl+A/C/X/V select all, copy, cut and paste through the engine clipboard, and
// Enter submits. Positions count UTF-8 code points.
class InputField final : public Selectable, public IPointerClickHandler, public ITextInputHandler, public ISubmitHandler {
public:
    Event<const std::string&> OnValueChanged;
    Event<const std::string&> OnEndEdit;
    Event<const std::string&> OnSubmitText;
    Ref<TextLabel> TextComponent;
    Ref<Graphic> Placeholder;
    int CharacterLimit = 0;  // 0: none
    Engine::Color CaretColor{0.2f, 0.2f, 0.2f, 1};
    Engine::Color SelectionColor{0.66f, 0.8f, 1, 0.75f};

    const std::string& Text() const { return _text; }
    void SetText(std::string_view text);
    void SetTextWithoutNotify(std::string_view text);
    bool IsFocused() const { return _focused; }
    void ActivateInputField();
    void DeactivateInputField();
    int CaretPosition() const { return _caret; }
    void SetCaretPosition(int position);
    int SelectionStart() const { return _anchor < _caret ? _anchor : _caret; }
    int SelectionEnd() const { return _anchor < _caret ? _caret : _anchor; }
    std::string SelectedText() const;

    void OnPointerClick(PointerEventData& e) override;
    void OnSelect() override;
    void OnDeselect() override;
    void OnSubmit() override;
    bool OnKey(const KeyEvent& key) override;
    void OnTextInput(std::string_view text) override;
    void OnMove(MoveDirection direction) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    Component* CloneTo(GameObject& clone) const override;
    void RemapAfterClone(const CloneMap& map) override;

private:
    // Tells the input whether this field takes typing now (focused and enabled).
    void TakeTyping(bool take);
    void Set(std::string_view text, bool notify);
    void Insert(std::string_view text);
    void EraseSelection();
    void Changed();
    void ShowText();
    int Length() const;

    std::string _text;
    bool _focused = false;
    int _caret = 0;
    int _anchor = 0;
};

} // namespace Engine
