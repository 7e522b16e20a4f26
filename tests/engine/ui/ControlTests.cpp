/*
 * Drives toggles, a slider, input fields, a localized label and a cloned row, and checks their
 * values, notifications and graphics together. Input is usually scripted: a Frame call passes
 * pointer events, keys and typed text through one frame, and subscribed callbacks record what the
 * control reports. The Backspace test instead queues SDL events and hands them to SdlInput at the
 * start of a frame. The clipboard, string table and back action are reached through Current, so
 * controls and tests share them.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "engine/input/Clipboard.h"
#include "engine/input/InputActions.h"
#include "engine/input/SdlInput.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/Slider.h"
#include "engine/ui/StringTable.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "tests/engine/ui/UiFixture.h"

using namespace Engine;

namespace {
class UiControls : public Testing::UiFixture {};
} // namespace

TEST_F(UiControls, ToggleGroupKeepsOneOn)
{
    auto* group = GameObject::Create("Tabs", canvasObject)->AddComponent<ToggleGroup>();
    std::vector<Toggle*> tabs;
    std::vector<std::pair<int, bool>> changes;
    for (int i = 0; i < 3; ++i) {
        auto* image = Make<Image>("Tab", nullptr, static_cast<float>(i) * 100, 0, 90, 40);
        auto* tab = image->GetGameObject()->AddComponent<Toggle>();
        auto* check = Make<Image>("Check", image->GetGameObject(), 0, 0, 10, 10);
        tab->CheckGraphic = check;
        tab->SetGroup(group);
        tab->OnValueChanged.Subscribe([&changes, i](bool on) { changes.emplace_back(i, on); });
        tabs.push_back(tab);
    }
    Click(10, 10);
    Click(110, 10);
    EXPECT_FALSE(tabs[0]->IsOn());
    EXPECT_TRUE(tabs[1]->IsOn());
    EXPECT_TRUE(tabs[1]->CheckGraphic->Enabled());
    EXPECT_FALSE(tabs[0]->CheckGraphic->Enabled());
    Click(110, 10);  // the one on stays on
    EXPECT_TRUE(tabs[1]->IsOn());
    // The old tab reports off before the new one reports on, and the third click adds nothing
    // because no value changed.
    EXPECT_EQ(changes, (std::vector<std::pair<int, bool>>{{0, true}, {0, false}, {1, true}}));
    group->AllowSwitchOff = true;
    Click(110, 10);
    EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(UiControls, SliderFollowsThePointerAndArrowKeys)
{
    auto* track = Make<Image>("Volume", nullptr, 100, 0, 200, 20);
    auto* slider = track->GetGameObject()->AddComponent<Slider>();
    auto* fill = Make<Image>("Fill", track->GetGameObject(), 0, 0, 0, 0);
    slider->FillRect = fill->GetGameObject()->GetComponent<RectTransform>();
    slider->MinValue = 0;
    slider->MaxValue = 10;
    slider->WholeNumbers = true;
    std::vector<float> seen;
    slider->OnValueChanged.Subscribe([&](float v) { seen.push_back(v); });
    // The track spans x 100 to 300 for values 0 to 10, so 20 px is one unit: x 150 is 2.5 and x
    // 162 is 3.1. The whole gesture is expected to report one change, to 3.
    Frame({Down(150, 10)});
    Frame({Move(162, 10)});
    Frame({Up(162, 10)});
    EXPECT_EQ(seen, (std::vector<float>{3}));  // 2.5 rounds to even, then 3.1
    EXPECT_EQ(seen.size(), 1u);
    // With whole numbers an arrow key moves by 1, from 3 to 4. The fill then covers 4/10 of the
    // 200 px track, which is 80.
    Frame({}, {Key(KeyCode::Right)});
    EXPECT_FLOAT_EQ(slider->Value(), 4);
    EXPECT_EQ(fill->GetGameObject()->GetComponent<RectTransform>()->WorldRect(), Rect(100, 0, 80, 20));
    // 20 is clamped to MaxValue, and the silent setter leaves the record at the two earlier
    // changes, 3 and 4.
    slider->SetValueWithoutNotify(20);
    EXPECT_FLOAT_EQ(slider->Value(), 10);
    EXPECT_EQ(seen.size(), 2u);
}

TEST_F(UiControls, InputFieldEditsAtTheCaretPastesAndSubmits)
{
    auto* box = Make<Image>("Nickname", nullptr, 0, 0, 300, 40);
    auto* field = box->GetGameObject()->AddComponent<InputField>();
    auto* label = Make<TextLabel>("Text", box->GetGameObject(), 0, 0, 300, 40);
    auto* placeholder = Make<TextLabel>("Placeholder", box->GetGameObject(), 0, 0, 300, 40);
    field->TextComponent = label;
    field->Placeholder = placeholder;
    field->CharacterLimit = 8;
    std::vector<std::string> changes, submits;
    field->OnValueChanged.Subscribe([&](const std::string& t) { changes.push_back(t); });
    field->OnSubmitText.Subscribe([&](const std::string& t) { submits.push_back(t); });

    field->SetTextWithoutNotify("Ré");
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(label->Text, "Ré");
    EXPECT_FALSE(placeholder->Enabled());

    Click(10, 10);
    ASSERT_TRUE(field->IsFocused());
    EXPECT_EQ(events->CurrentSelected(), box->GetGameObject());
    // The keys act before the typed text: End drops the selection that focusing made, Left steps
    // over é as one character, then x goes in between R and é.
    Frame({}, {Key(KeyCode::End), Key(KeyCode::Left)}, "x");
    EXPECT_EQ(field->Text(), "Rxé");
    Frame({}, {Key(KeyCode::Home), Key(KeyCode::Right, false, true), Key(KeyCode::C, true)});
    EXPECT_EQ(Clipboard::Current().GetText(), "R");
    Clipboard::Current().SetText("line\nbreak");
    // Rxé holds 3 of the 8 characters, so 5 of the pasted ones fit once the line break is gone:
    // lineb. The limit counts characters, as é alone takes two bytes.
    Frame({}, {Key(KeyCode::End), Key(KeyCode::V, true)});
    EXPECT_EQ(field->Text(), "Rxélineb");  // one line, cut at the limit
    Frame({}, {Key(KeyCode::Backspace), Key(KeyCode::Home), Key(KeyCode::Delete)});
    EXPECT_EQ(field->Text(), "xéline");
    EXPECT_EQ(field->CaretPosition(), 0);

    // The caret is drawn while editing.
    Draw();
    bool caret = false;
    for (const auto& c : list) caret = caret || (c.Kind == DrawKind::Solid && c.Color == field->CaretColor);
    EXPECT_TRUE(caret);

    Frame({}, {Key(KeyCode::Enter)});
    EXPECT_EQ(submits, (std::vector<std::string>{"xéline"}));
    EXPECT_FALSE(field->IsFocused());
    // Four edits: the typed x, the paste, Backspace and Delete. Moving the caret, copying and
    // submitting don't count as changes.
    EXPECT_EQ(changes.size(), 4u);
}

// Keys pressed on the desktop, handed to the SDL input as a frame's drain does: Backspace erases
// in a field that takes typing and is back everywhere else; Escape is back even while typing.
TEST_F(UiControls, BackspaceErasesInAFocusedFieldAndIsBackOtherwise)
{
    SdlInput input(Runtime());
    std::vector<SDL_Event> queued;
    // After the input's own frame start, which clears the frame's UI input.
    auto drain = Runtime().OnFrameBegin.SubscribeScoped([&] {
        for (const auto& e : queued) input.Handle(e);
        queued.clear();
    });
    auto& back = *InputActions::Current().BackAction;
    back.Enable();
    int backs = 0;
    back.OnPerformed.Subscribe([&] { ++backs; });
    // Sends the key down in one frame and up in the next, so one call is one full key press. The
    // drain empties the queue, which keeps a later Step from sending the event again.
    const auto press = [&](SDL_Keycode key) {
        for (bool down : {true, false}) {
            SDL_Event e{};
            e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
            e.key.type = e.type;
            e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
            e.key.keysym.sym = key;
            queued.push_back(e);
            Step();
        }
    };

    auto* box = Make<Image>("Code", nullptr, 0, 0, 300, 40);
    auto* field = box->GetGameObject()->AddComponent<InputField>();
    field->TextComponent = Make<TextLabel>("Text", box->GetGameObject(), 0, 0, 300, 40);
    field->SetTextWithoutNotify("WELCOMX");
    field->ActivateInputField(); // the SDL drain replaces scripted pointers
    ASSERT_TRUE(field->IsFocused());
    press(SDLK_END);                // editing starts with everything selected
    press(SDLK_BACKSPACE);
    EXPECT_EQ(field->Text(), "WELCOM");
    EXPECT_EQ(backs, 0);
    press(SDLK_ESCAPE);
    EXPECT_EQ(backs, 1);

    // Editing ended: Backspace is back again.
    press(SDLK_RETURN);
    ASSERT_FALSE(field->IsFocused());
    press(SDLK_BACKSPACE);
    EXPECT_EQ(backs, 2);
    EXPECT_EQ(field->Text(), "WELCOM");

    // A focused field whose window closed takes no typing either.
    field->ActivateInputField();
    ASSERT_TRUE(field->IsFocused());
    press(SDLK_END);
    press(SDLK_BACKSPACE);
    EXPECT_EQ(backs, 2);
    // While the object is inactive Backspace counts as back and leaves the text at WELCO. Focus
    // and caret survive, so after reactivation the same key erases again without a new
    // ActivateInputField, giving WELC.
    box->GetGameObject()->SetActive(false);
    press(SDLK_BACKSPACE);
    EXPECT_EQ(backs, 3);
    box->GetGameObject()->SetActive(true);
    press(SDLK_BACKSPACE);
    EXPECT_EQ(backs, 3);
    EXPECT_EQ(field->Text(), "WELC");
}

TEST_F(UiControls, LocalizedTextShowsNamedVariablesAndFollowsChanges)
{
    auto& table = StringTable::Current();
    table.Set("race.result", "{name} won in {time:0.00} s, {place} place, {detail}");
    table.Set("race.detail", "{gap} ahead");
    auto* label = Make<TextLabel>("Result", nullptr, 0, 0, 300, 40);
    auto* localized = label->GetGameObject()->AddComponent<LocalizedText>();
    auto string = std::make_shared<LocalizedString>("race.result");
    auto name = std::make_shared<StringVariable>("Ada");
    auto place = std::make_shared<IntVariable>(1);
    auto detail = std::make_shared<LocalizedString>("race.detail");
    detail->Add("gap", std::make_shared<StringVariable>("a car length"));
    string->Add("name", name);
    string->Add("time", std::make_shared<FloatVariable>(9.876f));
    string->Add("place", place);
    // A localized string can itself be a variable of another one, so its own gap is filled in
    // before it takes the place of {detail}.
    string->Add("detail", detail);
    localized->SetStringReference(string);
    EXPECT_EQ(label->Text, "Ada won in 9.88 s, 1 place, a car length ahead");

    // Nothing refreshes the label by hand: a change to a variable, to one nested inside detail, or
    // to a table entry has to travel up to it.
    place->SetValue(2);
    detail->Find<StringVariable>("gap")->SetValue("0.1 s");
    EXPECT_EQ(label->Text, "Ada won in 9.88 s, 2 place, 0.1 s ahead");
    table.Set("race.detail", "{gap} vorne");
    EXPECT_EQ(label->Text, "Ada won in 9.88 s, 2 place, 0.1 s vorne");

    auto missing = std::make_shared<LocalizedString>("menu.missing");
    localized->SetStringReference(missing);
    EXPECT_EQ(label->Text, "menu.missing");
    // The first string is no longer tied to the label, so it is asked directly. A placeholder
    // without a variable stays in the text as written.
    string->Remove("name");
    EXPECT_EQ(string->GetLocalizedString(), "{name} won in 9.88 s, 2 place, 0.1 s vorne");
}

TEST_F(UiControls, ClonedRowKeepsItsLayoutAndPointsAtItsOwnParts)
{
    auto* image = Make<Image>("RowTemplate", nullptr, 10, 20, 200, 40);
    image->Color = {0, 1, 0, 1};
    auto* button = image->GetGameObject()->AddComponent<Button>();
    button->TargetGraphic = image;
    Make<TextLabel>("Name", image->GetGameObject(), 0, 0, 100, 40)->Text = "Ada";

    auto* clone = GameObject::Instantiate(image->GetGameObject(), canvasObject);
    auto* cloneButton = clone->GetComponent<Button>();
    ASSERT_NE(cloneButton, nullptr);
    // The template's button points at the template's image. The copy must point at its own, or its
    // state would colour the wrong row.
    EXPECT_EQ(cloneButton->TargetGraphic.Get(), clone->GetComponent<Image>());
    EXPECT_EQ(clone->GetComponent<Image>()->Color, Color(0, 1, 0, 1));
    EXPECT_EQ(clone->GetComponent<RectTransform>()->WorldRect(), Rect(10, 20, 200, 40));
    EXPECT_EQ(clone->Find("Name")->GetComponent<TextLabel>()->Text, "Ada");
}
