/*
 * Drives the profile, nickname, avatar, share and leaderboard screens through clicks, typed text
 * and the back action, and checks the window stack, the labels and what reached the users service.
 * The fixture lays out the window layer, and Build registers a users service, creates the screens
 * and initializes their presenters, so other services a test needs must be registered before it.
 * ScriptedUsers holds profile and nickname answers until the test releases them, which lets tests
 * close windows or start new loads in between. The service locator is shared by the whole process
 * and is cleared around each fixture.
 */
#include <gtest/gtest.h>

#include <deque>

#include "engine/input/Clipboard.h"
#include "engine/input/InputActions.h"
#include "engine/feedback/Animator.h"
#include "engine/ui/ScrollView.h"
#include "engine/render/FrameRenderer.h"
#include "engine/ui/CanvasScaler.h"
#include "framework/Core/AnimationSetAssetCache.h"
#include "framework/Core/AnimationSetAssets.h"
#include "framework/Core/FocusManager.h"
#include "framework/RPG/AccountActor.h"
#include "framework/RPG/RPGGameDatabase.h"
#include "framework/RPG/RPGTagsComponent.h"
#include "framework/UI/WindowManager.h"
#include "game/Cars/CarDesign.h"
#include "game/Cars/CarsService.h"
#include "game/Database/ZorvaneDatabase.h"
#include "game/Scenes/LeaderboardLayout.h"
#include "game/Scenes/ProfileUi.h"
#include "game/Races/RaceLeaderboardData.h"
#include "game/UI/Races/RaceLeaderboardEntryListPresenter.h"
#include "game/UI/Races/RaceLeaderboardEntryListView.h"
#include "game/UI/Races/RaceLeaderboardEntryPresenter.h"
#include "game/UI/Races/RaceLeaderboardEntryView.h"
#include "game/Services/Online/OnlineService.h"
#include "game/UI/EditNicknamePresenter.h"
#include "game/UI/EditNicknameView.h"
#include "game/UI/MessageInfoView.h"
#include "game/UI/ShareUserProfileView.h"
#include "game/UI/EditUserAvatarPresenter.h"
#include "game/UI/MessageInfoPresenter.h"
#include "game/UI/ShareUserProfilePresenter.h"
#include "game/UI/UserAvatarCatalogs.h"
#include "game/UI/UserAvatarPresenter.h"
#include "game/UI/UserAvatarView.h"
#include "game/UI/UserProfileWindowPresenter.h"
#include "game/UI/UserProfileWindowView.h"
#include "game/Users/OnlineUsersService.h"
#include "game/Users/UserProfile.h"
#include "tests/engine/ui/UiFixture.h"
#include "tests/game/Users/UsersTestSupport.h"
#include "tools/fake-backend/FakeBackend.h"

using namespace DragRacing;
using Korrin::Architecture::AppServiceLocator;
using Korrin::Architecture::ServiceLocatorScope;

namespace {

// Works only for a view that sits on the same object as its presenter; a view further down the
// tree is not found.
template <class V>
V* ViewOf(Engine::Component* presenter)
{
    return presenter->GetGameObject()->GetComponent<V>();
}

// A users service whose backend answers are held until the test releases them.
class ScriptedUsers final : public Users::IUsersService {
public:
    Engine::Event<const std::shared_ptr<Users::UserProfile>&>& LocalProfileChanged() override { return localChanged; }
    Engine::Event<>& FriendListChanged() override { return friendsChanged; }
    bool IsInitialized() const override { return true; }
    std::shared_ptr<Users::UserProfile> LocalProfile() const override { return local; }
    const FriendIds& FriendList() const override { return friends; }
    Engine::Async<void> InitializeAsync(std::stop_token) override { co_return; }
    Engine::Async<std::shared_ptr<Users::UserProfile>> RefreshLocalProfileAsync(std::stop_token) override { co_return local; }
    Engine::Async<std::shared_ptr<Users::UserProfile>> GetProfileAsync(std::uint64_t userId, std::stop_token) override
    {
        // Request and reply are appended together, so profileRequests[i] and profileReplies[i]
        // belong to the same call. Tests use this to answer an older request after a newer one.
        profileRequests.push_back(userId);
        profileReplies.emplace_back();
        return profileReplies.back().GetAsync();
    }
    Engine::Async<bool> TrySetNicknameAsync(std::string nickname, std::stop_token token) override
    {
        nicknames.push_back(nickname);
        nicknameReplies.emplace_back(token);
        // The request is recorded at once, but the caller's result passes through TakeNickname, so
        // the local profile changes before the caller learns that the name was accepted.
        return TakeNickname(nickname, nicknameReplies.back().GetAsync());
    }
    // As the service does: an accepted name goes onto the local profile.
    Engine::Async<bool> TakeNickname(std::string nickname, Engine::Async<bool> reply)
    {
        // The name is taken by value so that it lives in the coroutine while the reply is pending.
        // If the reply carries an exception, it is thrown here and the profile keeps its old name.
        const bool accepted = co_await reply;
        if (accepted) local->SetNickname(nickname);
        co_return accepted;
    }
    Engine::Async<bool> TrySetAvatarAsync(std::shared_ptr<Users::UserAvatar> avatar, std::stop_token) override
    {
        // Only the data text is kept, as \"face,border\", for example \"3,2\". The local profile's
        // avatar is not changed here, so a test can save several times from the same starting
        // avatar.
        avatars.push_back(avatar->ToAvatarData());
        co_return true;
    }
    Engine::Async<bool> TryUpdateCustomDataAsync(std::stop_token) override { co_return true; }
    bool IsFriend(std::uint64_t id) const override { return friends.contains(id); }
    // The event is raised only when the set really changed: adding an id twice or removing an
    // unknown one returns false and stays silent. The comma makes the expression true after the
    // raise.
    bool TryAddFriend(std::uint64_t id) override { return friends.insert(id).second && (friendsChanged.Raise(), true); }
    bool TryRemoveFriend(std::uint64_t id) override { return friends.erase(id) && (friendsChanged.Raise(), true); }
    Engine::Async<bool> TryUpdatePersonalBestAsync(Users::RaceLength, float) override { co_return true; }

    // Tests count on these values: user 7 is the local player, and the avatar starts with face 1
    // and border 1.
    std::shared_ptr<Users::UserProfile> local =
        std::make_shared<Users::UserProfile>(7, "Racer7", std::make_shared<Users::UserAvatar>(1, 1), 4);
    FriendIds friends;
    Engine::Event<const std::shared_ptr<Users::UserProfile>&> localChanged;
    Engine::Event<> friendsChanged;
    std::vector<std::uint64_t> profileRequests;
    // A deque leaves the earlier sources where they are when another is added, so pending replies
    // keep their place.
    std::deque<Engine::AsyncSource<std::shared_ptr<Users::UserProfile>>> profileReplies;
    std::vector<std::string> nicknames;
    std::deque<Engine::AsyncSource<bool>> nicknameReplies;
    std::vector<std::string> avatars;
};

// The Loader's window layer on a 1280x720 screen with the game's profile screens.
class ProfileScreens : public Testing::UiFixture {
protected:
    ProfileScreens()
    {
        // Whatever an earlier test registered must be gone before this fixture adds its own
        // services.
        AppServiceLocator::Instance().Clear();
        canvasObject->AddComponent<Engine::CanvasScaler>()->ReferenceResolution = {1920, 1080};
        back = Engine::InputActions::Current().BackAction;
        back->Enable();
        auto* focusObject = Engine::GameObject::Create("FocusManager");
        // The object stays inactive until the close action is assigned, so the focus manager first
        // becomes active with its action in place.
        focusObject->SetActive(false);
        focusObject->AddComponent<Korrin::Core::FocusManager>()->_closeAction = back;
        focusObject->SetActive(true);
        auto* stack = Engine::GameObject::Create("Windows", canvasObject);
        stack->AddComponent<Engine::RectTransform>()->Stretch();
        pool = Engine::GameObject::Create("WindowPool", canvasObject);
        pool->AddComponent<Engine::RectTransform>()->Stretch();
        // Windows waiting in the pool are inactive through their parent, whatever their own active
        // flag says, so they are neither shown nor clickable until they are opened.
        pool->SetActive(false);
        manager = Engine::GameObject::Create("WindowManager")->AddComponent<Korrin::UI::WindowManager>();
        manager->_windowStackParent = stack;
        manager->_windowPoolParent = pool;
        AppServiceLocator::Instance().Register<Korrin::UI::WindowManager>(manager, ServiceLocatorScope::Scene);
        rpg = Korrin::RPG::RPGGameDatabase::LoadFromContent();
    }
    ~ProfileScreens() override { AppServiceLocator::Instance().Clear(); }

    void Build(std::shared_ptr<Users::IUsersService> service)
    {
        // Registered before the screens exist, because the presenters get their services from the
        // locator when they are initialized below. The service may be null, as in the guest test.
        AppServiceLocator::Instance().Register<Users::IUsersService>(service, ServiceLocatorScope::Application);
        Scenes::BuildProfileUi(*canvasObject, *pool, rpg.get());
        // The true includes inactive objects. The pool lies under the canvas and is inactive, so
        // without it the closed windows would never be initialized.
        for (auto* presenter : canvasObject->GetComponentsInChildren<Korrin::Architecture::MVP::IPresenter>(true))
            presenter->InvokeInitialization(AppServiceLocator::Instance());
        profile = Window<UI::UserProfileWindowPresenter>();
        Step();
    }
    template <class T>
    T* Window() const
    {
        // Looks in the pool first and then across the canvas, which also holds the window stack,
        // so a window is found whether it is open or closed.
        return pool->GetComponentInChildren<T>(true) ? pool->GetComponentInChildren<T>(true) : canvasObject->GetComponentInChildren<T>(true);
    }
    // The first match under the root, inactive objects included, so a hit is not proof that the
    // object is shown; ClickOn checks that. Null when nothing has the name.
    Engine::GameObject* Named(Engine::Component* root, const char* name) const
    {
        for (auto* t : root->GetGameObject()->GetComponentsInChildren<Engine::RectTransform>(true))
            if (t->GetGameObject()->Name() == name) return t->GetGameObject();
        return nullptr;
    }
    void ClickOn(Engine::GameObject* object)
    {
        // When this fails it ends only the helper, not the test, so the name in the message helps
        // to tell which click went missing.
        ASSERT_TRUE(object && object->ActiveInHierarchy()) << (object ? object->Name() : "none");
        const auto r = object->GetComponent<Engine::RectTransform>()->WorldRect();
        Click(r.Center().x, r.Center().y);
    }
    void PressBack()
    {
        // Press and release each get a frame of their own, so the game sees the action go down and
        // then up.
        back->Press();
        Step();
        back->Release();
        Step();
    }
    std::vector<std::string> Stack() const
    {
        std::vector<std::string> names;
        // The stack holds windows by their interface, so each is cast to a component to reach its
        // object's name. The names come in stack order, the most recently opened window last.
        for (auto* w : manager->Stack()) names.push_back(dynamic_cast<Engine::Component*>(w)->GetGameObject()->Name());
        return names;
    }
    // Opens the local profile the way the player does, from the badge.
    void OpenLocalProfile(ScriptedUsers& users)
    {
        ClickOn(canvasObject->Find("ProfileBadge"));
        // The click must already have asked for user 7, because the next line answers the newest
        // request. The answer is a separate object with the same values as users.local, which lets
        // a test tell the loaded copy from the live profile.
        ASSERT_EQ(users.profileRequests.back(), 7u);
        users.profileReplies.back().SetResult(std::make_shared<Users::UserProfile>(7, "Racer7", std::make_shared<Users::UserAvatar>(1, 1), 4));
        Step();
    }
    void Type(const std::string& text, bool submit)
    {
        // The text and the Enter key go in separate frames, so the field already holds the text
        // when it is submitted.
        Frame({}, {}, text);
        if (submit) Frame({}, {Key(Engine::KeyCode::Enter)});
    }

    std::shared_ptr<Engine::InputAction> back;
    Engine::GameObject* pool = nullptr;
    Korrin::UI::WindowManager* manager = nullptr;
    // The profile UI is built with a raw pointer to this database, so the fixture keeps it alive
    // for the length of the test.
    std::shared_ptr<Korrin::RPG::RPGGameDatabase> rpg;
    UI::UserProfileWindowPresenter* profile = nullptr;
};

} // namespace

TEST_F(ProfileScreens, TheNicknameIsSentTrimmedOnceAndARefusalKeepsTheTypedText)
{
    auto users = std::make_shared<ScriptedUsers>();
    Build(users);
    OpenLocalProfile(*users);
    EXPECT_EQ(ViewOf<UI::UserProfileWindowView>(profile)->_contentRoot->ActiveSelf(), true);
    ClickOn(Named(profile, "EditNicknameButton"));
    ASSERT_EQ(Stack(), (std::vector<std::string>{"UserProfileWindow", "EditNicknameWindow"}));
    auto* nickname = Window<UI::EditNicknamePresenter>();
    Step(2); // focused for typing one frame after showing
    auto* field = ViewOf<UI::EditNicknameView>(nickname)->_inputField.Get();
    EXPECT_TRUE(field->IsFocused());
    EXPECT_EQ(field->Text(), "Racer7");

    // The current name with spaces around it: closed, nothing sent.
    Frame({}, {Key(Engine::KeyCode::End)});
    // The End key put the caret behind the name, so the field now reads as the old name plus two
    // spaces. Trimmed, that equals the current name, which is why the window closes without a
    // request.
    Type("  ", true);
    EXPECT_TRUE(users->nicknames.empty());
    EXPECT_EQ(Stack(), (std::vector<std::string>{"UserProfileWindow"}));

    ClickOn(Named(profile, "EditNicknameButton"));
    Step(2);
    // The name is cleared without closing the field, so what is typed next is the whole text and
    // not an addition to the old name.
    field->SetText("");
    ASSERT_TRUE(field->IsFocused());
    Type("  Speedy  ", false);
    ASSERT_EQ(field->Text(), "  Speedy  ");
    Frame({}, {Key(Engine::KeyCode::Enter)});
    Frame({}, {Key(Engine::KeyCode::Enter)}); // a second submit while the first runs
    // One entry shows two things at once: the spaces were trimmed before sending, and the second
    // Enter did not start another request.
    ASSERT_EQ(users->nicknames, (std::vector<std::string>{"Speedy"}));
    EXPECT_FALSE(field->Interactable());
    users->nicknameReplies.back().SetResult(false);
    Step();
    EXPECT_EQ(Stack(), (std::vector<std::string>{"UserProfileWindow", "EditNicknameWindow", "MessageInfoWindow"}));
    auto* message = Window<UI::MessageInfoPresenter>();
    EXPECT_EQ(ViewOf<UI::MessageInfoView>(message)->_text->Text, "Failed! The nickname may not be unique, or a server error occurred.");
    EXPECT_EQ(ViewOf<UI::MessageInfoView>(message)->_title->Text, "Edit nickname");
    // Back closes only the topmost window, here the message. The nickname window under it must be
    // usable again and still hold the text as typed, spaces included.
    PressBack();
    EXPECT_EQ(Stack(), (std::vector<std::string>{"UserProfileWindow", "EditNicknameWindow"}));
    EXPECT_TRUE(field->Interactable());
    EXPECT_EQ(field->Text(), "  Speedy  ");

    // Accepted: the window closes and the card follows the profile.
    ClickOn(field->GetGameObject());
    Frame({}, {Key(Engine::KeyCode::Enter)});
    ASSERT_EQ(users->nicknames.size(), 2u);
    // The live profile gets its new name before the reply is released; TakeNickname then sets the
    // same name again, which must do no harm.
    users->local->SetNickname("Speedy");
    users->nicknameReplies.back().SetResult(true);
    Step(2);
    EXPECT_EQ(Stack(), (std::vector<std::string>{"UserProfileWindow"}));
    EXPECT_EQ(ViewOf<UI::UserProfileWindowView>(profile)->_profilePresenter->GetGameObject()->Find("Nickname")->GetComponent<Engine::TextLabel>()->Text, "Speedy");
}

// The request outlives its window: closing the window must not undo a name the backend accepts
// later, and the late answer must not close the window that is on top by then.
TEST_F(ProfileScreens, ANicknameAcceptedAfterTheWindowClosedReachesTheProfileAndClosesNothing)
{
    auto users = std::make_shared<ScriptedUsers>();
    Build(users);
    OpenLocalProfile(*users);
    ClickOn(Named(profile, "EditNicknameButton"));
    Step(2);
    ViewOf<UI::EditNicknameView>(Window<UI::EditNicknamePresenter>())->_inputField->SetText("");
    Type("Late", true);
    PressBack(); // the player closes the window while the backend thinks
    ASSERT_EQ(Stack(), (std::vector<std::string>{"UserProfileWindow"}));
    users->nicknameReplies.back().SetResult(true);
    // A few frames give the held reply time to run through the coroutines before the stack is
    // checked.
    Step(3);
    EXPECT_EQ(Stack(), (std::vector<std::string>{"UserProfileWindow"})); // the profile window stays
    EXPECT_FALSE(Window<UI::EditNicknamePresenter>()->IsSubmitting());
    EXPECT_EQ(users->local->Nickname(), "Late");
    auto label = [](Engine::GameObject* card) { return card->Find("Nickname")->GetComponent<Engine::TextLabel>()->Text; };
    EXPECT_EQ(label(ViewOf<UI::UserProfileWindowView>(profile)->_profilePresenter->GetGameObject()), "Late");
    // The card and the badge are separate widgets, and both must follow the local profile although
    // the window that sent the name is gone.
    EXPECT_EQ(label(canvasObject->Find("ProfileBadge")), "Late");

    // A refusal after the window closed shows no message either.
    ClickOn(Named(profile, "EditNicknameButton"));
    Step(2);
    ViewOf<UI::EditNicknameView>(Window<UI::EditNicknamePresenter>())->_inputField->SetText("");
    Type("Later", true);
    PressBack();
    users->nicknameReplies.back().SetResult(false);
    Step(3);
    EXPECT_EQ(Stack(), (std::vector<std::string>{"UserProfileWindow"}));
    // The refused \"Later\" never reaches the profile, since TakeNickname writes the name only on
    // a true reply.
    EXPECT_EQ(users->local->Nickname(), "Late");
}

TEST_F(ProfileScreens, ANameOfOnlyWhiteSpaceIsEmptyWhateverSpacesTheKeyboardTyped)
{
    auto users = std::make_shared<ScriptedUsers>();
    Build(users);
    OpenLocalProfile(*users);
    auto* nickname = Window<UI::EditNicknamePresenter>();
    // These spaces lie outside ASCII, so trimming that knew only the blank and the tab would take
    // such a name for a real one.
    const std::string noBreak = "\u00A0", ideographic = "\u3000", thin = "\u2009";
    for (const std::string& blank : {noBreak + " " + ideographic, thin + "\t" + noBreak}) {
        SCOPED_TRACE(blank);
        ClickOn(Named(profile, "EditNicknameButton"));
        Step(2);
        // The text is handed to the presenter directly, so the input field has no part in which
        // characters arrive.
        nickname->SubmitNickname(blank);
        Step();
        ASSERT_EQ(Stack(), (std::vector<std::string>{"UserProfileWindow", "EditNicknameWindow", "MessageInfoWindow"}));
        EXPECT_EQ(ViewOf<UI::MessageInfoView>(Window<UI::MessageInfoPresenter>())->_text->Text, "Nickname cannot be empty.");
        // The first press closes the message, the second the nickname window. Both must go, or the
        // edit button of the next round would be covered.
        PressBack();
        PressBack();
    }
    // Around a real name they are trimmed, and letters beyond ASCII stay.
    ClickOn(Named(profile, "EditNicknameButton"));
    Step(2);
    nickname->SubmitNickname(ideographic + "Zo\u00EB" + noBreak);
    EXPECT_EQ(users->nicknames, (std::vector<std::string>{"Zo\u00EB"}));
}

TEST_F(ProfileScreens, ABackendErrorIsToldApartFromARefusal)
{
    auto users = std::make_shared<ScriptedUsers>();
    Build(users);
    OpenLocalProfile(*users);
    ClickOn(Named(profile, "EditNicknameButton"));
    Step(2);
    auto* field = ViewOf<UI::EditNicknameView>(Window<UI::EditNicknamePresenter>())->_inputField.Get();
    field->SetText("");
    Type("Speedy", true);
    ASSERT_EQ(users->nicknames.size(), 1u);
    // Earlier log lines are dropped, so the line found below must come from this failure.
    Logs().Clear();
    // An exception stands for a request that broke, while false stands for a refusal. The two lead
    // to different messages, and only the exception is logged with its cause.
    users->nicknameReplies.back().SetException(std::make_exception_ptr(std::runtime_error("no connection")));
    Step();
    EXPECT_TRUE(Logs().Contains("[EditNickname] Failed to update nickname. error=no connection"));
    ASSERT_EQ(Stack(), (std::vector<std::string>{"UserProfileWindow", "EditNicknameWindow", "MessageInfoWindow"}));
    EXPECT_EQ(ViewOf<UI::MessageInfoView>(Window<UI::MessageInfoPresenter>())->_text->Text, "Failed to update nickname.");
    // The field was locked while the request ran; after an error it has to open again so that the
    // player can retry.
    EXPECT_TRUE(field->Interactable());
}

TEST_F(ProfileScreens, TheAvatarWindowSavesOnlyOwnedChangedParts)
{
    // Faces 6 and 7 and border 4 are pack-bound; without an account every pack is locked.
    struct Case {
        int face, border;
        std::vector<std::string> sent;
    };
    // Sent holds \"face,border\", starting from 1,1. A locked part falls back to the saved one:
    // face 7 with border 3 becomes \"1,3\". With face 6 and border 1 the fallback gives 1,1 again,
    // which is no change, so nothing is sent.
    const std::vector<Case> cases = {
        {1, 1, {}},         // untouched
        {3, 2, {"3,2"}},    // free face and border
        {6, 1, {}},         // locked face only
        {7, 3, {"1,3"}},    // locked face, free border: old face, new border
        {2, 4, {"2,1"}},    // free face, locked border
        {-1, -1, {}},       // a face chosen and then the initial one again
    };
    auto users = std::make_shared<ScriptedUsers>();
    Build(users);
    OpenLocalProfile(*users);
    for (const auto& c : cases) {
        // The cases share one service, so the record of the case before has to be emptied for the
        // comparison at the end.
        users->avatars.clear();
        ClickOn(Named(profile, "EditAvatarButton"));
        auto* window = Window<UI::EditUserAvatarPresenter>();
        ASSERT_EQ(window->FacesDataModel()->Items.size(), 8u);
        EXPECT_TRUE(window->FacesDataModel()->Items[6]->Data.IsLocked);
        EXPECT_FALSE(window->FacesDataModel()->Items[5]->Data.IsLocked);
        // The rows are read anew on each call, in list order, so a row's index is also the face or
        // border id used in the cases.
        auto rows = [&](const char* list) {
            std::vector<Engine::GameObject*> found;
            for (auto* child : Named(window, list)->Find("Content")->Children()) found.push_back(child);
            return found;
        };
        if (c.face >= 0) {
            auto faceRows = rows("Faces");
            auto* scroll = Named(window, "Faces")->GetComponent<Engine::ScrollView>();
            // A click needs the row in view. Rows are 144 units apart, so the content is shifted
            // until the wanted row starts 400 units in: for face 7 that is -1008 + 400 = -608, and
            // 1008 - 608 = 400.
            scroll->Content->AnchoredPosition = {-c.face * 144.0f + 400, scroll->Content->AnchoredPosition.y};
            Step();
            ClickOn(faceRows[static_cast<size_t>(c.face)]);
            ClickOn(rows("Borders")[static_cast<size_t>(c.border)]);
            // The preview follows the choice even when a part is locked; the lock counts only when
            // the avatar is saved.
            EXPECT_EQ(window->PreviewAvatar()->ToAvatarData(), std::to_string(c.face) + "," + std::to_string(c.border));
        } else {
            // Face 4 is a real change until face 1 is chosen again. The comparison is with the
            // starting avatar, so passing through another face leaves nothing to send.
            ClickOn(rows("Faces")[4]);
            ClickOn(rows("Faces")[1]);
        }
        // Leaving the window is what saves; there is no separate confirm step in this flow.
        PressBack();
        Step();
        EXPECT_EQ(users->avatars, c.sent) << c.face << "," << c.border;
        ASSERT_EQ(Stack(), (std::vector<std::string>{"UserProfileWindow"}));
    }
}

TEST_F(ProfileScreens, AFaceIsOwnedThroughThePackTagTheAccountHoldsOrAPackWithoutOne)
{
    rpg->InitializeCache();
    AppServiceLocator::Instance().Register(rpg, ServiceLocatorScope::Application);
    auto* accountObject = Engine::GameObject::Create("AccountActor");
    auto* actor = accountObject->AddComponent<Korrin::RPG::AccountActor>();
    auto* tags = accountObject->AddComponent<Korrin::RPG::RPGTagsComponent>();
    // The tags component is listed before Initialize, so the actor knows it when it sets up its
    // components. The actor is registered before Build, so the screens can find the account.
    actor->_actorComponents = {Engine::Ref<Korrin::Core::BaseActorComponent>(tags)};
    actor->Initialize();
    AppServiceLocator::Instance().Register<Korrin::RPG::AccountActor>(actor, ServiceLocatorScope::Application);
    auto users = std::make_shared<ScriptedUsers>();
    Build(users);
    OpenLocalProfile(*users);
    auto* window = Window<UI::EditUserAvatarPresenter>();
    // The account holds face 6's pack; face 7's pack carries no tag, so it binds nothing.
    auto& faces = window->_faceCatalog->_entries;
    // The list is a reference into the window's own catalog, so the edit below changes what the
    // window reads when it opens. Face 7 is the highest index used, hence at least eight entries.
    ASSERT_GE(faces.size(), 8u);
    ASSERT_TRUE(faces[6].RequiredPack && faces[6].RequiredPack->ID);
    tags->AddTag(faces[6].RequiredPack->ID);
    // The pack is copied before its tag is removed, so other holders of the same pack still see it
    // tagged.
    auto untagged = std::make_shared<Cars::CarPackData>(*faces[7].RequiredPack);
    untagged->ID = nullptr;
    faces[7].RequiredPack = untagged;

    for (int face : {6, 7}) {
        SCOPED_TRACE(face);
        users->avatars.clear();
        ClickOn(Named(profile, "EditAvatarButton"));
        // Read after the window was opened, so it shows the lock state with the new tag and the
        // changed pack.
        EXPECT_FALSE(window->FacesDataModel()->Items[static_cast<size_t>(face)]->Data.IsLocked);
        auto* scroll = Named(window, "Faces")->GetComponent<Engine::ScrollView>();
        scroll->Content->AnchoredPosition = {-face * 144.0f + 400, scroll->Content->AnchoredPosition.y};
        Step();
        ClickOn(Named(window, "Faces")->Find("Content")->Child(static_cast<size_t>(face)));
        ClickOn(Named(window, "Borders")->Find("Content")->Child(4)); // still locked: the account lacks its pack
        PressBack();
        Step();
        // The owned face is saved while the locked border falls back to 1, which gives \"6,1\" and
        // then \"7,1\".
        EXPECT_EQ(users->avatars, (std::vector<std::string>{std::to_string(face) + ",1"}));
        // The next round has to start from face 1 again, so that the chosen face is the only
        // change.
        users->local->Avatar()->SetFaceId(1);
    }
}

TEST_F(ProfileScreens, AnAvatarIdBeyondTheListsSelectsNothingAndShowsTheDefaults)
{
    auto users = std::make_shared<ScriptedUsers>();
    // 40 is beyond the eight faces and -3 is below zero, so both ends of the range are covered.
    // The ids are set before Build, so the badge and the card meet them as well.
    users->local->Avatar()->SetFaceId(40);
    users->local->Avatar()->SetBorderId(-3);
    Build(users);
    OpenLocalProfile(*users);
    ClickOn(Named(profile, "EditAvatarButton"));
    auto* window = Window<UI::EditUserAvatarPresenter>();
    EXPECT_TRUE(window->FacesDataModel()->SelectedIndices.empty());
    EXPECT_TRUE(window->BordersDataModel()->SelectedIndices.empty());
    PressBack();
    // Nothing was selected, so closing the window has no change to save and must not overwrite the
    // odd ids.
    EXPECT_TRUE(users->avatars.empty());
}

TEST_F(ProfileScreens, OnlyTheLastOfTwoQuickLoadsIsShownAndAFailureRetriesTheSameId)
{
    auto users = std::make_shared<ScriptedUsers>();
    // User 12 is a friend from the start, so the loaded profile must offer removal and not adding.
    users->friends.insert(12);
    Build(users);
    manager->Open(profile, true);
    profile->SetUserId(11, true);
    profile->SetUserId(12, true);
    auto first = std::make_shared<Users::UserProfile>(11, "First", nullptr, 1);
    auto second = std::make_shared<Users::UserProfile>(12, "Second", nullptr, 2);
    second->PersonalBest[Users::RaceLength::QuarterMile] = 12.3456f;
    // The replies are released in reverse order. The answer for user 11 comes last but belongs to
    // a load that was replaced, so showing whichever arrives last would put up the wrong player.
    users->profileReplies[1].SetResult(second);
    users->profileReplies[0].SetResult(first);
    Step();
    EXPECT_EQ(profile->DisplayedProfile(), second);
    auto* view = ViewOf<UI::UserProfileWindowView>(profile);
    // Times are rounded to three places, so 12.3456 reads 12.346.
    EXPECT_EQ(view->_personalBestTimes[0]->Text, "12.346");
    EXPECT_TRUE(view->_removeFriendButton->ActiveSelf());
    EXPECT_FALSE(view->_editNicknameButton->ActiveSelf());
    ClickOn(view->_removeFriendButton.Get());
    EXPECT_TRUE(view->_addFriendButton->ActiveSelf()); // through the friend list change

    profile->SetUserId(13, true);
    users->profileReplies.back().SetException(std::make_exception_ptr(std::runtime_error("no connection")));
    Step();
    EXPECT_TRUE(view->_errorRoot->ActiveSelf());
    EXPECT_FALSE(view->_contentRoot->ActiveSelf());
    EXPECT_EQ(view->_errorText->Text, "Failed to load profile. Please try again.");
    EXPECT_TRUE(Logs().Contains("[UserProfileWindow] Failed to load profile. userId=13 error=no connection"));
    ClickOn(Named(profile, "RetryButton"));
    // Retry has to ask for 13 again, the id that failed, and show the loading state instead of the
    // error.
    EXPECT_EQ(users->profileRequests.back(), 13u);
    EXPECT_TRUE(view->_loadingRoot->ActiveSelf());
    // An empty answer ends the retry, so that no load is left waiting when the test finishes.
    users->profileReplies.back().SetResult(nullptr);
    Step();
}

TEST_F(ProfileScreens, ALeaderboardRowsCarStaysWhenTheLoadedProfileIsNotToReplaceIt)
{
    auto database = ZorvaneDatabase::LoadFromContent();
    database->InitializeCache();
    // Registered before Build, so the presenters can find the cars service when they are
    // initialized.
    AppServiceLocator::Instance().Register(std::make_shared<Cars::CarsService>(database), ServiceLocatorScope::Application);
    auto users = std::make_shared<ScriptedUsers>();
    Build(users);
    manager->Open(profile, true);
    profile->SetCar(1, 420, std::make_shared<Cars::CarDesign>());
    // The flag says whether the loaded profile decides the car. With false the car set just before
    // stays, although this profile has none; with true, further down, the missing car empties the
    // card.
    profile->SetUserId(12, false); // the row has its car
    users->profileReplies.back().SetResult(std::make_shared<Users::UserProfile>(12, "Rival", nullptr, 3)); // no car on record
    Step();
    auto* card = ViewOf<UI::UserProfileWindowView>(profile)->_carDataPresenter.Get();
    ASSERT_NE(card->Data(), nullptr);
    EXPECT_EQ(card->Data()->PowerIndex(), 420);

    profile->SetUserId(13, true); // a row without a car: the record decides, and it has none
    users->profileReplies.back().SetResult(std::make_shared<Users::UserProfile>(13, "Other", nullptr, 1));
    Step();
    EXPECT_EQ(card->Data(), nullptr);
}

// Leaderboard rows: whose row it is by colour, the rank and time as read, the car behind the time
// when its record reads; a tap opens that player's profile with the row's car.
TEST_F(ProfileScreens, LeaderboardRowsShowWhoseTheyAreAndOpenThePlayersProfileWithTheCar)
{
    auto database = ZorvaneDatabase::LoadFromContent();
    database->InitializeCache();
    auto carsService = std::make_shared<Cars::CarsService>(database);
    AppServiceLocator::Instance().Register(carsService, ServiceLocatorScope::Application);
    auto users = std::make_shared<ScriptedUsers>();
    // Of the four players below, 7 is the local one and 8 the friend; 9 and 10 are neither, so
    // each row colour is met.
    users->friends = {8};
    Build(users);
    auto* board = Engine::GameObject::Create("Board", canvasObject);
    board->AddComponent<Engine::RectTransform>();
    auto* list = Scenes::BuildLeaderboardList(board, 0, 0, 900, 400, database);
    // The list is created after Build has initialized the presenters under the canvas, so it needs
    // its own initialization before it is shown.
    list->InvokeInitialization(AppServiceLocator::Instance());
    list->ShowView();

    auto car = carsService->CreareCarData(3); // a tier-B model
    car->SetPowerIndex(420);
    using Score = UI::RaceLeaderboardEntryPresenter::LeaderboardScore;
    std::vector<Score> scores(4);
    const std::uint64_t players[] = {7, 8, 9, 10};
    for (std::size_t i = 0; i < scores.size(); ++i) {
        scores[i].rank = i + 1;
        scores[i].playerId = players[i];
        scores[i].player.id = players[i];
        scores[i].player.nickname = "Racer" + std::to_string(players[i]);
        // Scores are whole milliseconds: row 0 has 12345 and reads 12.345, and each following row
        // is one second slower.
        scores[i].bestScore = 12'345 + 1000 * i;
    }
    scores[0].data = Races::RaceLeaderboardData::Serialize(car.get());
    // Row 2 has bytes that do not read as a record, while rows 1 and 3 have none. Both kinds must
    // show the row without a car and not fail.
    scores[2].data = std::vector<std::uint8_t>{1, 2, 3}; // not a record
    list->SetItems(std::make_shared<Korrin::UI::ListDataModel<Score>>(scores, std::vector<Score>{}));
    Step();
    auto* rows = list->GetGameObject()->GetComponent<UI::RaceLeaderboardEntryListView>();
    ASSERT_EQ(rows->RowCount(), 4u);
    // Only the model's rows are drawn: the row they are copied from stays hidden.
    std::size_t shown = 0;
    // Each active view adds one to the sum. A visible template row would make it five.
    for (auto* object : board->GetComponentsInChildren<UI::RaceLeaderboardEntryView>()) shown += object->GetGameObject()->ActiveInHierarchy();
    EXPECT_EQ(shown, 4u);
    struct Case {
        const char* rank;
        const char* time;
        bool car;
        // A pointer to the colour field, not a colour: the expected value is read from the same
        // view, so the test holds when the palette changes.
        Engine::Color UI::RaceLeaderboardEntryView::*colour;
    };
    const Case cases[] = {{"1.", "12.345", true, &UI::RaceLeaderboardEntryView::_me},
                          {"2.", "13.345", false, &UI::RaceLeaderboardEntryView::_friends},
                          {"3.", "14.345", false, &UI::RaceLeaderboardEntryView::_others},
                          {"4.", "15.345", false, &UI::RaceLeaderboardEntryView::_others}};
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        auto* row = rows->RowAt(i)->GetGameObject();
        auto* view = row->GetComponent<UI::RaceLeaderboardEntryView>();
        EXPECT_EQ(view->_rank->Text, cases[i].rank);
        EXPECT_EQ(view->_score->Text, cases[i].time);
        EXPECT_EQ(row->Find("Player/Nickname")->GetComponent<Engine::TextLabel>()->Text, scores[i].player.nickname);
        EXPECT_EQ(view->_background->Color, view->*cases[i].colour);
        EXPECT_EQ(view->_tierAndPowerindex->ActiveSelf(), cases[i].car);
    }
    auto* first = rows->RowAt(0)->GetGameObject();
    EXPECT_EQ(first->Find("TierAndPowerIndex/PowerIndex")->GetComponent<Engine::TextLabel>()->Text, "420");
    // The tier badge comes from the car in the record: B is lit for this model, and D stands for a
    // tier that must stay dark.
    EXPECT_TRUE(first->Find("TierAndPowerIndex/Tier/B")->ActiveSelf());
    EXPECT_FALSE(first->Find("TierAndPowerIndex/Tier/D")->ActiveSelf());

    Engine::Canvas::ForceUpdateCanvases(); // the rows stand where they are drawn
    ClickOn(first);
    Step();
    ASSERT_TRUE(manager->IsOpened(profile));
    EXPECT_EQ(profile->LastRequestedUserId(), 7u);
    // The loaded profile carries no car, so a card still showing 420 can only have it from the
    // row.
    users->profileReplies.back().SetResult(std::make_shared<Users::UserProfile>(7, "Racer7", nullptr, 4));
    Step();
    auto* card = ViewOf<UI::UserProfileWindowView>(profile)->_carDataPresenter.Get();
    ASSERT_NE(card->Data(), nullptr);
    EXPECT_EQ(card->Data()->PowerIndex(), 420) << "the row's car, not the profile's";
}

TEST_F(ProfileScreens, TheBadgeWithoutAUsersServiceShowsTheGuest)
{
    // The service is registered as null, so the badge has no profile to read and must fall back on
    // its own text.
    Build(nullptr);
    auto* badge = canvasObject->Find("ProfileBadge");
    EXPECT_EQ(badge->Find("Nickname")->GetComponent<Engine::TextLabel>()->Text, "Guest");
}

TEST(ProfileBestTime, Formats)
{
    // Zero and negative times mean no record. NaN needs its own row because it compares false with
    // any number, so a plain \"not above zero\" check written as time <= 0 would let it through.
    const std::vector<std::pair<float, std::string>> cases = {
        {12.3456f, "12.346"}, {0, "---"}, {-1, "---"}, {9.0f, "9.000"}, {std::numeric_limits<float>::quiet_NaN(), "---"}};
    for (const auto& [time, text] : cases) EXPECT_EQ(UI::UserProfileWindowView::FormatBestTime(time), text) << time;
}

TEST_F(ProfileScreens, SharingCopiesTheLinkAndThePlaceholderHasNone)
{
    auto users = std::make_shared<ScriptedUsers>();
    Build(users);
    OpenLocalProfile(*users);
    ClickOn(Named(profile, "ShareButton"));
    auto* share = Window<UI::ShareUserProfilePresenter>();
    EXPECT_EQ(share->DisplayedProfile(), users->local); // the live local profile, not the loaded copy
    EXPECT_EQ(share->ShareUrl(), "zorvane://drivercard?userid=7");
    auto* qr = ViewOf<UI::ShareUserProfileView>(share)->_qrCodeImage.Get();
    ASSERT_TRUE(qr->Texture);
    EXPECT_EQ(qr->Texture->Width(), 512);
    // Held weakly, so the test can see the image go without keeping it alive itself.
    std::weak_ptr<Engine::Texture> oldImage = qr->Texture;
    ClickOn(Named(share, "ShareButton"));
    EXPECT_EQ(Engine::Clipboard::Current().GetText(), "zorvane://drivercard?userid=7");
    EXPECT_EQ(ViewOf<UI::MessageInfoView>(Window<UI::MessageInfoPresenter>())->_text->Text, "Profile link copied to clipboard.");
    PressBack();

    // The backend's record is replaced by a placeholder: no link, no image, nothing copied.
    Engine::Clipboard::Current().SetText("");
    // User id 0 marks the placeholder, which has no link to share.
    users->local = std::make_shared<Users::UserProfile>(0, "Guest", nullptr, 0);
    share->SetProfile(users->local);
    // No frame has passed since SetProfile, so the image must be released in that call itself.
    EXPECT_TRUE(oldImage.expired());
    EXPECT_EQ(share->ShareUrl(), "");
    EXPECT_FALSE(ViewOf<UI::ShareUserProfileView>(share)->_qrCodeRoot->ActiveSelf());
    // Called directly and with the clipboard emptied before, so text found there afterwards could
    // only come from this call.
    share->CopyShareLink();
    EXPECT_EQ(Engine::Clipboard::Current().GetText(), "");
    EXPECT_TRUE(Logs().Contains("[ShareUserProfile] ShareProfile failed because share URL could not be created."));
}

TEST_F(ProfileScreens, AQuickFaceChangeAppliesOnlyTheLastLoadAndReleasesEveryReference)
{
    auto catalogs = UI::UserAvatarCatalogs::LoadFromContent(rpg.get());
    auto& assets = AssetUtils::AnimationSetAssets::Current();
    // The delay keeps a load running while the face changes, which is the state this test is
    // about.
    assets.FakeDelayFrames = 3;
    auto& table = AssetUtils::AnimationSetAssetCache::Table();
    auto* object = Engine::GameObject::Create("Avatar", canvasObject);
    Place(object, 0, 0, 128, 128);
    auto* face = Make<Engine::Image>("Face", object, 0, 0, 128, 128);
    auto* animator = face->GetGameObject()->AddComponent<Engine::Animator>();
    auto* view = object->AddComponent<UI::UserAvatarView>();
    view->_faceImage = face;
    view->_faceAnimator = animator;
    auto* widget = object->AddComponent<UI::UserAvatarPresenter>();
    widget->_animationCatalog = catalogs.Faces;
    widget->InvokeInitialization(AppServiceLocator::Instance());

    auto avatar = std::make_shared<Users::UserAvatar>(1, 0);
    widget->BindAvatar(avatar);
    Step();
    avatar->SetFaceId(2);
    Step();
    avatar->SetFaceId(1);
    // The count reads -1 when no reference is left. Face 2 was asked for and dropped before it
    // arrived, so its reference must already be back, while face 1 is held once by the new load.
    EXPECT_EQ(table.RefCount("Avatars/Face02"), -1); // its stopped load gave its reference back
    EXPECT_EQ(table.RefCount("Avatars/Face01"), 1);
    // Asked for while the face is still loading, so the presenter has to remember the animation
    // until there is a controller to play it.
    widget->PlayAnimation(UI::UserAvatarAnimationType::Smile);
    // Six frames are more than the delay of three, so the last load is done and a stopped one
    // would have had time to arrive wrongly.
    Step(6);
    ASSERT_TRUE(widget->LoadedController());
    EXPECT_EQ(widget->LoadedController()->Name, "Avatars/Face01");
    EXPECT_EQ(table.RefCount("Avatars/Face01"), 1);
    EXPECT_EQ(table.RefCount("Avatars/Face02"), -1);
    EXPECT_EQ(animator->CurrentState(), "Smile");      // the smile asked for before the face arrived
    Step(300);
    EXPECT_EQ(animator->CurrentState(), "Idle"); // played once, then back

    // Switching off gives the reference back and switching on loads again. A count of 2 afterwards
    // would mean that the first reference was never returned.
    object->SetActive(false);
    object->SetActive(true);
    Step(5);
    EXPECT_EQ(table.RefCount("Avatars/Face01"), 1);
    Engine::GameObject::Destroy(object);
    // The object's end is handled by the next frame, so the counts are read after a step.
    Step();
    EXPECT_EQ(table.RefCount("Avatars/Face01"), -1);
    EXPECT_EQ(table.RefCount("Avatars/Face02"), -1);
}

TEST_F(ProfileScreens, AFaceLoadStoppedWhileTheAssetSystemStartsReleasesNoOneElsesReference)
{
    auto catalogs = UI::UserAvatarCatalogs::LoadFromContent(rpg.get());
    auto& assets = AssetUtils::AnimationSetAssets::Current();
    // Here the asset system itself takes three frames to start, so a load can be stopped before it
    // has taken any reference.
    assets.FakeInitializationFrames = 3;
    auto& table = AssetUtils::AnimationSetAssetCache::Table();
    // Both widgets show face 1, so they share one entry in the table and a wrong release by one
    // would hit the other.
    auto widgetOn = [&](const char* name) {
        auto* object = Engine::GameObject::Create(name, canvasObject);
        Place(object, 0, 0, 128, 128);
        auto* face = Make<Engine::Image>("Face", object, 0, 0, 128, 128);
        auto* view = object->AddComponent<UI::UserAvatarView>();
        view->_faceImage = face;
        view->_faceAnimator = face->GetGameObject()->AddComponent<Engine::Animator>();
        auto* widget = object->AddComponent<UI::UserAvatarPresenter>();
        widget->_animationCatalog = catalogs.Faces;
        widget->InvokeInitialization(AppServiceLocator::Instance());
        widget->BindAvatar(std::make_shared<Users::UserAvatar>(1, 0));
        return widget;
    };
    auto* first = widgetOn("First");
    first->GetGameObject()->SetActive(false); // its load stops before the asset system is up
    Step(5);
    auto* second = widgetOn("Second");
    Step(3);
    ASSERT_TRUE(second->LoadedController());
    // Only the second widget holds the face; the stopped load of the first must not have added a
    // reference.
    EXPECT_EQ(table.RefCount("Avatars/Face01"), 1);

    first->GetGameObject()->SetActive(true); // starts again: nothing of its own to give back
    // The count goes up at once, from 1 to 2. If the first widget gave back a reference for its
    // stopped load, the second widget's would be lost here.
    EXPECT_EQ(table.RefCount("Avatars/Face01"), 2);
    Step(3);
    EXPECT_EQ(table.RefCount("Avatars/Face01"), 2);
    Engine::GameObject::Destroy(first->GetGameObject());
    Step();
    EXPECT_EQ(table.RefCount("Avatars/Face01"), 1); // the second widget's face stays loaded
    ASSERT_TRUE(second->LoadedController());
}

// With the fake backend's own profile: a picture for a person to look at, kept in the build folder.
TEST_F(ProfileScreens, TheProfileWindowOfTheFakeBackendsPlayer)
{
    Tools::FakeBackend backend;
    ASSERT_TRUE(backend.Start());
    auto online = Services::Online::OnlineService::Create(backend.ServerUrl(), "zorvane", std::nullopt);
    AppServiceLocator::Instance().Register<Services::Online::OnlineService>(online, ServiceLocatorScope::Application);
    auto users = std::make_shared<Users::OnlineUsersService>(std::make_shared<UsersTesting::TestLevelProvider>(6), nullptr);
    users->InitializeAsync(std::stop_token());
    // The id stays 0 until the backend has answered, so the wait ends with a real profile; the
    // frame limit makes a missing answer fail the test.
    ASSERT_TRUE(Driver().StepUntil([&] { return users->LocalProfile()->UserId() != 0; }, 900));
    Engine::FrameRenderer frames(Runtime());
    Build(users);
    ClickOn(canvasObject->Find("ProfileBadge"));
    ASSERT_TRUE(Driver().StepUntil([&] { return profile->DisplayedProfile() != nullptr; }, 900));
    Step(3);
    // Compares pointers: the window must show the service's own profile object, so that later
    // changes to it are followed.
    EXPECT_EQ(profile->DisplayedProfile(), users->LocalProfile());
    // Looks the label up in the drawn frame, which shows that the name was really rendered and not
    // just set on the component.
    const auto* nickname = frames.LastFrame().FindBySource(
        ViewOf<UI::UserProfileWindowView>(profile)->_profilePresenter->GetGameObject()->Find("Nickname")->GetComponent<Engine::TextLabel>());
    ASSERT_TRUE(nickname);
    EXPECT_EQ(nickname->Text, users->LocalProfile()->Nickname());
    ASSERT_TRUE(frames.SaveScreenshot("profile_window.png"));
    // The avatar's border ring is drawn where the card's avatar is.
    auto pixels = frames.Rasterize();
    const auto avatarRect = ViewOf<UI::UserProfileWindowView>(profile)->_profilePresenter->GetGameObject()->Find("Avatar")->GetComponent<Engine::RectTransform>()->WorldRect();
    // The sample lies two pixels inside the edge, halfway across, where the ring runs; the centre
    // would hit the face instead.
    const auto ring = pixels->GetPixel(static_cast<int>(avatarRect.Center().x), static_cast<int>(avatarRect.yMin() + 2));
    // The sum of the three channels tells a drawn ring from a nearly black pixel without fixing
    // its colour.
    EXPECT_GT(ring.r + ring.g + ring.b, 0.3f);
}
