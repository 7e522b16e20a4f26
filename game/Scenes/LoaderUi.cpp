/*
 * Builds the interface a scene needs before its own screens are added, and the steps that finish
 * its start-up. The Loader's path makes the process-wide fader first, then the conflict window and
 * the canvas, and then appends the start-up tasks as children of the start-up object. On the
 * canvas, windows are built in an inactive pool, and the window manager is given that pool, the
 * stack for open windows and the layer behind them. The fader's ID joins the first step to the
 * last: the closing task names the fader that has been covering the screen.
 */
#include "game/Scenes/LoaderUi.h"

#include "engine/feedback/ScreenFadeOverlay.h"
#include "engine/input/InputActions.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/Architecture/AppServiceLocator.h"
#include "framework/Core/FocusManager.h"
#include "framework/Core/PrepareGameDatabase.h"
#include "framework/GameSpeed/InitializeGameSpeedService.h"
#include "framework/RPG/RPGGameDatabase.h"
#include "framework/UI/FadeOutTask.h"
#include "framework/UI/InitializePresenters.h"
#include "framework/UI/InitializeWindowManager.h"
#include "framework/UI/ScreenFader.h"
#include "framework/UI/WindowManager.h"
#include "game/Scenes/CloudSaveWindowsUi.h"
#include "game/Scenes/ControlsWindowLayout.h"
#include "game/Scenes/LayoutKit.h"
#include "game/Scenes/ProfileUi.h"
#include "game/Scenes/RedeemCodeWindowLayout.h"
#include "game/Scenes/SettingsWindowLayout.h"
#include "game/Scenes/AdWindowsLayout.h"
#include "game/UI/AdaptiveCanvasScaler.h"

namespace DragRacing::Scenes {

namespace {

using Engine::GameObject;

// Used for the lookup, for the fader itself and for the fade-out task; if they differed, the task
// would name a fader that isn't there.
constexpr const char* ScreenFaderID = "Screen";
constexpr int ScreenFadeChannel = 0;

// Made once per process: it outlives every scene, covered until start-up uncovers it.
void CreateScreenFader()
{
    auto& locator = Korrin::Architecture::AppServiceLocator::Instance();
    // A second call finds the fader already registered and leaves it alone, so its current fade
    // isn't reset to covered.
    if (locator.Get<Korrin::UI::BaseFader>(Korrin::Architecture::ServiceLocatorScope::Application, ScreenFaderID)) return;
    auto* root = GameObject::Create("ScreenFader");
    auto* canvas = root->AddComponent<Engine::Canvas>();
    canvas->SortingOrder = 1000; // above every screen
    auto* overlayObject = Layout::Filled("Overlay", root);
    overlayObject->AddComponent<Engine::Image>()->Color = Style::Fade;
    overlayObject->AddComponent<Engine::CanvasGroup>()->Alpha = 1;
    auto* overlay = overlayObject->AddComponent<Engine::ScreenFadeOverlay>();
    overlay->Channel = ScreenFadeChannel;
    auto* fader = root->AddComponent<Korrin::UI::Feedbacks::ScreenFader>();
    fader->_id = ScreenFaderID;
    fader->_fade = overlay;
    fader->_fadeInDuration = 0.3f;
    fader->_fadeOutDuration = 0.3f;
    Engine::Runtime::Current().DontDestroyOnLoad(root);
}

// The RPG database the start-up reads before this UI is built (for the avatar packs' tags).
const Korrin::RPG::RPGGameDatabase* RpgDatabase(GameObject& startUp)
{
    // Gives null when the step is absent, has no such task, or holds no database or one of another
    // type. The pointer is borrowed: the task's own member keeps the database, so the caller must
    // not delete it.
    if (auto* step = startUp.Find("PrepareRPGGameDatabase"))
        if (auto* task = step->GetComponent<Korrin::Core::PrepareGameDatabase>())
            return dynamic_cast<const Korrin::RPG::RPGGameDatabase*>(task->_gameDatabase.get());
    return nullptr;
}

} // namespace

GameObject* BuildSceneCanvas(const Korrin::RPG::RPGGameDatabase* tags, bool menu)
{
    auto* canvasObject = GameObject::Create("Canvas");
    canvasObject->AddComponent<Engine::Canvas>();
    auto* scaler = canvasObject->AddComponent<Engine::CanvasScaler>();
    scaler->ReferenceResolution = {1920, 1080};
    canvasObject->AddComponent<AdaptiveCanvasScaler>();
    auto* background = Layout::Background(canvasObject);
    GameObject::Create("EventSystem")->AddComponent<Engine::EventSystem>();

    auto* focus = GameObject::Create("FocusManager")->AddComponent<Korrin::Core::FocusManager>();
    focus->_closeAction = Engine::InputActions::Current().BackAction;

    // The menu's settings button sits below the windows, so the close layer covers it while
    // one is open.
    if (menu) BuildSettingsButton(*canvasObject);
    // Creation order matters among these siblings: later ones draw over earlier ones, so the stack
    // has to come after the settings button.
    auto* stack = Layout::Filled("Windows", canvasObject);
    auto* closeLayer = Layout::Filled("CloseLayer", stack);
    closeLayer->AddComponent<Engine::Image>()->Color = Style::Overlay;
    // A click beside a window goes through the focus manager, which also holds the back action, so
    // both ways of closing meet in one place.
    closeLayer->AddComponent<Engine::Button>()->OnClick.Subscribe([] { Korrin::Core::FocusManager::Close(); });
    closeLayer->SetActive(false);
    auto* pool = Layout::Filled("WindowPool", canvasObject);
    // The pool is off before the first window is added, so nothing built under it shows, even for
    // a moment.
    pool->SetActive(false);
    BuildSettingsWindow(*pool);
    BuildControlsWindow(*pool);
    BuildRedeemCodeWindow(*pool);
    BuildConsentWindow(*pool);
    BuildHouseAdWindow(*pool);
    BuildCloudSaveSettingsWindow(*pool);
    auto* windows = GameObject::Create("WindowManager")->AddComponent<Korrin::UI::WindowManager>();
    windows->_windowStackParent = stack;
    windows->_windowPoolParent = pool;
    windows->_closeLayer = closeLayer;
    // The tags may be null here, as the Loader passes on whatever its database lookup gave.
    BuildProfileUi(*canvasObject, *pool, tags, menu);
    background->SetSiblingIndex(0); // under everything
    return canvasObject;
}

namespace {

// Each task gets a child object of its own, appended after those already in the group. The
// object's name is what a lookup such as the one for the RPG database searches by.
template <class T>
T* AddTask(GameObject& group, const char* name)
{
    return GameObject::Create(name, &group)->AddComponent<T>();
}

} // namespace

void BuildLoaderUi(GameObject& startUp)
{
    CreateScreenFader();
    CreateCloudSaveConflictWindow();
    // The database step must already be a child of the start-up object at this point, or the
    // profile widgets are built without its tags. The false leaves out what only the menu's canvas
    // carries.
    BuildSceneCanvas(RpgDatabase(startUp), false);
    AddTask<Korrin::UI::InitializePresenters>(startUp, "InitializePresenters");
    AddTask<Korrin::UI::InitializeWindowManager>(startUp, "InitializeWindowManager");
    // Added last, so the screen is uncovered only after the presenters and the window manager have
    // had their steps.
    AddSceneStartUpEnd(startUp);
}

void AddSceneStartUpEnd(GameObject& startUp)
{
    auto* speed = AddTask<Korrin::GameSpeed::InitializeGameSpeedService>(startUp, "InitializeGameSpeedService");
    speed->_speedValues = {1.0f, 1.5f, 2.0f};
    // Index 0 picks 1.0 from the list, the one listed speed that lies within the limits below; 1.5
    // and 2.0 stay out of reach until the maximum rises.
    speed->_initialSpeedIndex = 0;
    speed->_minSpeed = 1.0f;
    speed->_maxSpeed = 1.0f; // raised by modifiers
    AddTask<Korrin::UI::FadeOutTask>(startUp, "FadeOutTask")->_faderID = ScreenFaderID;
}

} // namespace DragRacing::Scenes
