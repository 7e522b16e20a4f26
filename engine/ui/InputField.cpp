/*
 * Edits one line of UTF-8 text with a caret and a selection, both counted in code points and
 * turned into byte offsets to cut the string. Focus gates the input: ActivateInputField claims
 * typing in the shared UiInput, after which OnTextInput and OnKey change the text, and
 * DeactivateInputField gives it back. EraseSelection changes the text silently, so its callers
 * finish with Changed, which updates the label and raises the event.
 */
#include "engine/ui/InputField.h"

#include <algorithm>

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/input/Clipboard.h"
#include "engine/input/UiInput.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputFieldCaret.h"

namespace Engine {

namespace {
// UTF-8 bytes after the first of a code point look like 10xxxxxx. In the two-byte pair C3 A9 only
// A9 matches, so the pair counts once.
bool Continuation(unsigned char c) { return (c & 0xC0) == 0x80; }

int CodePoints(std::string_view s)
{
    int n = 0;
    for (unsigned char c : s) n += Continuation(c) ? 0 : 1;
    return n;
}

// Byte offset of the code point at index (the end when past it).
size_t ByteOffset(std::string_view s, int index)
{
    size_t i = 0;
    for (int seen = 0; i < s.size(); ++i) {
        if (Continuation(static_cast<unsigned char>(s[i]))) continue;
        if (seen++ == index) return i;
    }
    return s.size();
}

// One line, within the limit, cut only between code points.
std::string Clean(std::string_view text, int room)
{
    std::string out;
    int count = 0;
    for (size_t i = 0; i < text.size();) {
        size_t next = i + 1;
        while (next < text.size() && Continuation(static_cast<unsigned char>(text[next]))) ++next;
        const std::string_view cp = text.substr(i, next - i);
        i = next;
        // Line breaks go before the limit is checked, so they use up no room. A negative room
        // means no limit.
        if (cp == "\n" || cp == "\r") continue;
        if (room >= 0 && count >= room) break;
        out.append(cp);
        ++count;
    }
    return out;
}
} // namespace

int InputField::Length() const { return CodePoints(_text); }

void InputField::SetText(std::string_view text) { Set(text, true); }

void InputField::SetTextWithoutNotify(std::string_view text) { Set(text, false); }

// Text that is unchanged after cleaning raises no event. A shorter text pulls caret and anchor
// back to its end.
void InputField::Set(std::string_view text, bool notify)
{
    std::string clean = Clean(text, CharacterLimit > 0 ? CharacterLimit : -1);
    if (clean == _text) return;
    _text = std::move(clean);
    _caret = std::min(_caret, Length());
    _anchor = std::min(_anchor, Length());
    ShowText();
    if (notify) OnValueChanged.Raise(_text);
}

void InputField::SetCaretPosition(int position)
{
    _caret = _anchor = std::clamp(position, 0, Length());
}

std::string InputField::SelectedText() const
{
    const size_t from = ByteOffset(_text, SelectionStart()), to = ByteOffset(_text, SelectionEnd());
    return _text.substr(from, to - from);
}

void InputField::ShowText()
{
    if (TextLabel* label = TextComponent.Get()) label->Text = _text;
    if (Graphic* placeholder = Placeholder.Get()) placeholder->SetEnabled(_text.empty());
}

void InputField::ActivateInputField()
{
    if (!IsActiveAndEnabled() || !IsInteractable() || _focused) return;
    // Set before the object is selected below: OnSelect calls this method again, and the flag
    // makes such a call return at once.
    _focused = true;
    TakeTyping(true);
    // Selects the whole text, so typing replaces it.
    _anchor = 0;
    _caret = Length();
    if (TextLabel* label = TextComponent.Get()) {
        GameObject* object = label->GetGameObject();
        auto* caret = object->GetComponent<InputFieldCaret>();
        if (!caret) caret = object->AddComponent<InputFieldCaret>();
        caret->Field = this;
    }
    if (auto* system = EventSystem::Current(); system && system->CurrentSelected() != GetGameObject())
        system->SetSelectedGameObject(GetGameObject());
}

void InputField::DeactivateInputField()
{
    if (!_focused) return;
    _focused = false;
    TakeTyping(false);
    _anchor = _caret;
    // Raised last, so a handler finds the field already unfocused and may activate it again.
    OnEndEdit.Raise(_text);
}

void InputField::OnPointerClick(PointerEventData&) { ActivateInputField(); }

void InputField::OnSelect()
{
    Selectable::OnSelect();
    ActivateInputField();
}

void InputField::OnDeselect()
{
    DeactivateInputField();
    Selectable::OnDeselect();
}

void InputField::OnSubmit()
{
    if (!_focused) ActivateInputField();
}

void InputField::OnMove(MoveDirection direction)
{
    // While editing, a move does not leave the field.
    if (!_focused) Navigate(direction);
}

void InputField::EraseSelection()
{
    const size_t from = ByteOffset(_text, SelectionStart()), to = ByteOffset(_text, SelectionEnd());
    _text.erase(from, to - from);
    _caret = _anchor = SelectionStart();
}

void InputField::Insert(std::string_view text)
{
    // The selection is about to go, so its length counts as room: limit 10, length 10 and 3
    // selected leave 3. The floor of 0 matters when the limit was lowered under the text's length,
    // as a negative room would read as unlimited.
    const int room = CharacterLimit > 0 ? std::max(0, CharacterLimit - Length() + (SelectionEnd() - SelectionStart())) : -1;
    const std::string clean = Clean(text, room);
    // With a selection, even empty input goes on and deletes it.
    if (clean.empty() && SelectionStart() == SelectionEnd()) return;
    EraseSelection();
    _text.insert(ByteOffset(_text, _caret), clean);
    _caret = _anchor = _caret + CodePoints(clean);
    Changed();
}

void InputField::Changed()
{
    ShowText();
    OnValueChanged.Raise(_text);
}

void InputField::OnTextInput(std::string_view text)
{
    if (_focused && IsInteractable()) Insert(text);
}

bool InputField::OnKey(const KeyEvent& key)
{
    if (!_focused || !IsInteractable()) return false;
    auto move = [&](int to) {
        _caret = std::clamp(to, 0, Length());
        if (!key.Shift) _anchor = _caret;
    };
    const bool selection = SelectionStart() != SelectionEnd();
    switch (key.Key) {
    // Without Shift, an arrow first collapses a selection to its near edge instead of stepping.
    case KeyCode::Left: move(selection && !key.Shift ? SelectionStart() : _caret - 1); return true;
    case KeyCode::Right: move(selection && !key.Shift ? SelectionEnd() : _caret + 1); return true;
    case KeyCode::Home: move(0); return true;
    case KeyCode::End: move(Length()); return true;
    case KeyCode::Backspace:
    case KeyCode::Delete:
        if (!selection) {
            if (key.Key == KeyCode::Backspace ? _caret == 0 : _caret == Length()) return true;
            // Selects the one code point beside the caret, so the same erase serves both cases.
            _anchor = key.Key == KeyCode::Backspace ? _caret - 1 : _caret + 1;
        }
        EraseSelection();
        Changed();
        return true;
    case KeyCode::Enter: {
        // The copy keeps the submitted text steady if a handler changes the field; OnEndEdit
        // follows with the text as it then stands.
        const std::string text = _text;
        OnSubmitText.Raise(text);
        DeactivateInputField();
        return true;
    }
    case KeyCode::A:
        if (!key.Ctrl) return false;
        _anchor = 0;
        _caret = Length();
        return true;
    case KeyCode::C:
    case KeyCode::X:
        if (!key.Ctrl) return false;
        if (selection) Clipboard::Current().SetText(SelectedText());
        if (selection && key.Key == KeyCode::X) {
            EraseSelection();
            Changed();
        }
        return true;
    case KeyCode::V:
        if (!key.Ctrl) return false;
        // Pasting goes through Insert, so line breaks are dropped and the limit holds.
        Insert(Clipboard::Current().GetText());
        return true;
    default: return false;
    }
}

void InputField::OnEnable()
{
    Selectable::OnEnable();
    ShowText();
    // OnDisable gives up typing but does not itself clear _focused, so a field still focused
    // claims it again.
    if (_focused) TakeTyping(true);
}

void InputField::OnDisable()
{
    // A hidden or closed field takes no typing, so Backspace is back again.
    TakeTyping(false);
    Selectable::OnDisable();
}

void InputField::OnDestroy() { TakeTyping(false); }

void InputField::TakeTyping(bool take)
{
    auto* runtime = Runtime::TryCurrent();
    if (!runtime) return;
    auto& typing = runtime->Global<UiInput>().TypingField;
    // Giving up clears the entry only while this field holds it, so a field closing late does not
    // cut off another that has taken over.
    if (take)
        typing = this;
    else if (typing == this)
        typing = nullptr;
}

Component* InputField::CloneTo(GameObject& clone) const
{
    auto* copy = clone.AddComponent<InputField>();
    CopySelectableTo(*copy);
    copy->TextComponent = TextComponent;
    copy->Placeholder = Placeholder;
    copy->CharacterLimit = CharacterLimit;
    copy->CaretColor = CaretColor;
    copy->SelectionColor = SelectionColor;
    // Focus, caret and selection are not carried over; the clone's label gets the text when
    // OnEnable calls ShowText.
    copy->_text = _text;
    return copy;
}

void InputField::RemapAfterClone(const CloneMap& map)
{
    Selectable::RemapAfterClone(map);
    TextComponent = map.Map(TextComponent);
    Placeholder = map.Map(Placeholder);
}

} // namespace Engine
