/*
 * Builds the profile windows (profile, nickname, avatar, share and message) and, on request, the
 * profile badge, all from shared pieces: AvatarWidget draws a face in a border, ProfileCard adds a
 * nickname and level, and AvatarList makes a scrolling picker. BuildProfileUi reads the avatar
 * catalogues once and passes them to the builders that show avatars. Each window builder creates
 * its panel and presenter first, then the controls, then hands these to the view, and calls
 * FinishWindow last. Presenters are linked to their children through _nestedPresenters, and
 * buttons call methods of the window presenter directly.
 */
#include "game/Scenes/ProfileUi.h"

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/feedback/Animator.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextLabel.h"
#include "framework/Architecture/AppServiceLocator.h"
#include "framework/UI/CloseAction.h"
#include "framework/UI/InteractableGroup.h"
#include "framework/UI/ListItemView.h"
#include "framework/UI/WindowManager.h"
#include "game/Scenes/LayoutKit.h"
#include "game/UI/CarDataPresenter.h"
#include "game/UI/CarDataView.h"
#include "game/UI/CarDesignView.h"
#include "game/UI/EditNicknamePresenter.h"
#include "game/UI/EditNicknameView.h"
#include "game/UI/EditUserAvatarPresenter.h"
#include "game/UI/EditUserAvatarView.h"
#include "game/UI/LocalUserProfilePresenter.h"
#include "game/UI/MainMenu/OpenLocalUserProfileWindow.h"
#include "game/UI/MessageInfoPresenter.h"
#include "game/UI/MessageInfoView.h"
#include "game/UI/ShareUserProfilePresenter.h"
#include "game/UI/ShareUserProfileView.h"
#include "game/UI/UserAvatarBorderListItemPresenter.h"
#include "game/UI/UserAvatarBorderListView.h"
#include "game/UI/UserAvatarCatalogs.h"
#include "game/UI/UserAvatarFaceListItemPresenter.h"
#include "game/UI/UserAvatarFaceListView.h"
#include "game/UI/UserAvatarView.h"
#include "game/UI/UserProfileView.h"
#include "game/UI/UserProfileWindowPresenter.h"
#include "game/UI/UserProfileWindowView.h"
#include "game/Users/IUsersService.h"
#include "game/Users/UserProfile.h"

namespace DragRacing::Scenes {

namespace {

using Layout::CarPicture;

using Engine::GameObject;

using Layout::Box;
using Layout::CloseButton;
using Layout::FinishWindow;
using Layout::Label;
using Layout::WindowPanel;

// A profile card: avatar, nickname and level to its right.
template <class Presenter>
Presenter* ProfileCard(const char* name, GameObject* parent, float x, float y, float w, float h, const UI::UserAvatarCatalogs& catalogs)
{
    // Sizes follow from the card's height. For a 620 by 200 card the avatar is a 200 square
    // centred at x = -210, ending at -110; the text is 396 wide around x = 116, so it starts at
    // -82, 28 units to the right of the avatar.
    auto* root = Box(name, parent, x, y, w, h);
    auto* view = root->AddComponent<UI::UserProfileView>();
    auto* avatar = AvatarWidget(root, -w / 2 + h / 2, 0, h, catalogs);
    view->_avatarPresenter = avatar;
    const float textX = h / 2 + 16, textW = w - h - 24;
    view->_nickname = Label("Nickname", root, textX, h * 0.16f, textW, h * 0.4f, "", h * 0.26f, Style::Text, Engine::TextAlignment::Left);
    // The caption's left edge lines up with the nickname's. It is 100 wide and the level value
    // starts 120 from that edge, which leaves a 20-unit gap.
    Label("LevelCaption", root, textX - textW / 2 + 50, -h * 0.2f, 100, h * 0.3f, "Level", h * 0.16f, Style::DimText, Engine::TextAlignment::Left);
    view->_level = Label("Level", root, textX + 60, -h * 0.2f, textW - 120, h * 0.3f, "", h * 0.2f, Style::Text, Engine::TextAlignment::Left);
    // AvatarWidget puts its view and presenter on the same object, so the view can be fetched
    // through the returned presenter.
    view->_nestedViews = {Engine::Ref<Korrin::Architecture::MVP::View>(avatar->GetGameObject()->GetComponent<UI::UserAvatarView>())};
    auto* presenter = root->AddComponent<Presenter>();
    presenter->_nestedPresenters = {Engine::Ref<Korrin::Architecture::MVP::Presenter>(avatar)};
    return presenter;
}

// A general message box whose title and text start empty; both labels are given to the view to be
// filled in.
UI::MessageInfoPresenter* BuildMessageWindow(GameObject& pool)
{
    UI::MessageInfoPresenter* window = nullptr;
    auto* panel = WindowPanel("MessageInfoWindow", pool, 720, 340, "", window);
    auto* view = panel->AddComponent<UI::MessageInfoView>();
    // Uses the label WindowPanel made instead of adding a second one. The lookup is by name and
    // unchecked, so the panel must have a "Title" child even when the title passed in is empty.
    view->_title = panel->Find("Title")->GetComponent<Engine::TextLabel>();
    view->_text = Label("Text", panel, 0, 10, 640, 120, "", 30);
    view->_text->Style.Wrap = true;
    Korrin::UI::CloseAction* close = nullptr;
    CloseButton(panel, 0, -110, close, "OK");
    view->_closeAction = close;
    FinishWindow(panel, window);
    return window;
}

// The window has a close button but no save button; the hint points the player to the Enter key,
// so the input field handed to the view is the way to save.
void BuildNicknameWindow(GameObject& pool)
{
    UI::EditNicknamePresenter* window = nullptr;
    auto* panel = WindowPanel("EditNicknameWindow", pool, 760, 360, "Edit nickname", window);
    auto* view = panel->AddComponent<UI::EditNicknameView>();
    auto* field = Layout::InputField("NicknameField", panel, 0, 20, 600, 80, "Your nickname", 34);
    auto* fieldObject = field->GetGameObject();
    Label("Hint", panel, 0, -50, 600, 40, "Press Enter to save", 24, Style::DimText);
    Korrin::UI::CloseAction* close = nullptr;
    CloseButton(panel, 0, -120, close);
    view->_inputField = field;
    view->_closeAction = close;
    // This takes the field's game object, while _inputField above takes the component.
    view->_firstSelected = fieldObject;
    FinishWindow(panel, window);
}

// A horizontal scrolling list of avatar rows made from one row template.
template <class ListView, class ListPresenter, class Row>
ListPresenter* AvatarList(const char* name, GameObject* panel, float y, size_t count, const UI::UserAvatarCatalogs& catalogs)
{
    // The root is 152 high: a 128 row plus the layout's padding of 12 above and 12 below.
    constexpr float RowSize = 128, Spacing = 16, Width = 1040;
    auto* root = Box(name, panel, 0, y, Width, RowSize + 24);
    Layout::Rounded(root, Style::Sunken);
    auto* scroll = root->AddComponent<Engine::ScrollView>();
    scroll->Vertical = false;
    auto* content = GameObject::Create("Content", root);
    auto* contentRect = content->AddComponent<Engine::RectTransform>();
    // Pinned to the left edge and stretched over the root's full height. The left pivot makes
    // extra width grow to the right, so the first row stays at the start.
    contentRect->AnchorMin = {0, 0};
    contentRect->AnchorMax = {0, 1};
    contentRect->Pivot = {0, 0.5f};
    // Each row takes 144 units (128 + 16), plus one closing gap. Ten rows need 10 * 144 + 16 =
    // 1456 and scroll; seven need 1024 and are widened to 1040, as is an empty list, so the
    // content is never narrower than the visible area.
    contentRect->SizeDelta = {std::max(Width, count * (RowSize + Spacing) + Spacing), 0};
    auto* layout = content->AddComponent<Engine::HorizontalLayoutGroup>();
    layout->Spacing = Spacing;
    layout->Padding = {Spacing, Spacing, 12, 12};
    layout->Alignment = Engine::ChildAlignment::MiddleLeft;
    // The layout only positions the rows; with control and expansion off they keep the template's
    // 128 by 128 size.
    layout->ChildControlWidth = layout->ChildControlHeight = false;
    layout->ChildForceExpandWidth = layout->ChildForceExpandHeight = false;
    scroll->Content = contentRect;

    // The row template waits switched off beside the list.
    auto* rowObject = Box("RowTemplate", root, 0, 0, RowSize, RowSize);
    auto* rowImage = Layout::Rounded(rowObject, Style::Raised);
    auto* selected = Box("Selected", rowObject, 0, 0, RowSize, RowSize);
    // Not a touch target, so the highlight doesn't get in the way of the row image that the button
    // uses.
    Layout::Rounded(selected, Style::Highlight)->RaycastTarget = false;
    // The avatar comes after the highlight and so is drawn over it. At 112 in a 128 row, it leaves
    // the highlight visible as an 8-unit frame when the row is selected.
    auto* avatar = AvatarWidget(rowObject, 0, 0, RowSize - 16, catalogs);
    // Centred at (42, -42), the 40-unit lock plate sits in the row's bottom-right corner, 2 units
    // in from both edges.
    auto* lock = Box("Lock", rowObject, RowSize / 2 - 22, -RowSize / 2 + 22, 40, 40);
    Layout::Rounded(lock, Style::Sunken)->RaycastTarget = false;
    Layout::Number("LockText", lock, 0, 0, 40, 40, "L", 26, Style::Currency);
    auto* button = rowObject->AddComponent<Engine::Button>();
    button->TargetGraphic = rowImage;
    auto* rowView = rowObject->AddComponent<Korrin::UI::ListItemView>();
    rowView->_selected = selected;
    rowView->_button = button;
    auto* row = rowObject->AddComponent<Row>();
    row->_avatarPresenter = avatar;
    row->_lock = lock;
    row->_nestedPresenters = {Engine::Ref<Korrin::Architecture::MVP::Presenter>(avatar)};
    // Switched off only after it is fully wired, because the list view below takes this object as
    // its row template.
    rowObject->SetActive(false);

    auto* view = root->AddComponent<ListView>();
    view->_scrollRect = scroll;
    view->_layoutGroup = layout;
    view->_itemTemplate = row;
    view->_itemsParent = content;
    auto* presenter = root->AddComponent<ListPresenter>();
    // At most one item is selected. With the flag below, tapping a second face releases the first
    // instead of being refused because the limit is reached.
    presenter->_interactions = Korrin::UI::Interations::Select;
    presenter->_selectedItemsLimit = 1;
    presenter->_deselectFirstIfLimitIsReached = true;
    return presenter;
}

// A large preview above two pickers, one for faces and one for borders. The window presenter gets
// both catalogues and, as nested presenters, the preview avatar and the two lists.
void BuildAvatarWindow(GameObject& pool, const UI::UserAvatarCatalogs& catalogs)
{
    UI::EditUserAvatarPresenter* window = nullptr;
    auto* panel = WindowPanel("EditUserAvatarWindow", pool, 1120, 820, "Choose your avatar", window);
    auto* view = panel->AddComponent<UI::EditUserAvatarView>();
    auto* preview = Box("Preview", panel, 0, 230, 220, 220);
    // Reuses the profile view for the avatar alone; its nickname and level labels stay unset here.
    auto* previewView = preview->AddComponent<UI::UserProfileView>();
    auto* previewAvatar = AvatarWidget(preview, 0, 0, 220, catalogs);
    previewView->_avatarPresenter = previewAvatar;
    Label("FacesCaption", panel, -420, 80, 200, 40, "Faces", 28, Style::DimText, Engine::TextAlignment::Left);
    // The count only sets the width of the scrolling content. A missing catalogue counts as zero,
    // which still gives a list of normal size without rows.
    auto* faces = AvatarList<UI::UserAvatarFaceListView, UI::UserAvatarFaceListPresenter, UI::UserAvatarFaceListItemPresenter>(
        "Faces", panel, -10, catalogs.Faces ? catalogs.Faces->_entries.size() : 0, catalogs);
    Label("BordersCaption", panel, -420, -110, 200, 40, "Borders", 28, Style::DimText, Engine::TextAlignment::Left);
    auto* borders = AvatarList<UI::UserAvatarBorderListView, UI::UserAvatarBorderListPresenter, UI::UserAvatarBorderListItemPresenter>(
        "Borders", panel, -200, catalogs.Borders ? catalogs.Borders->_borders.size() : 0, catalogs);
    Korrin::UI::CloseAction* close = nullptr;
    CloseButton(panel, 0, -350, close);
    Label("Hint", panel, 0, -300, 900, 36, "Locked items can be tried on; they are kept once you own their pack.", 22, Style::DimText);
    view->_previewProfile = previewView;
    view->_faceListPresenter = faces;
    view->_borderListPresenter = borders;
    // Each list's view and presenter share one object, so the views are reached through the
    // presenters AvatarList returned.
    view->_nestedViews = {Engine::Ref<Korrin::Architecture::MVP::View>(faces->GetGameObject()->GetComponent<UI::UserAvatarFaceListView>()),
                          Engine::Ref<Korrin::Architecture::MVP::View>(borders->GetGameObject()->GetComponent<UI::UserAvatarBorderListView>())};
    window->_faceCatalog = catalogs.Faces;
    window->_borderCatalog = catalogs.Borders;
    window->_nestedPresenters = {Engine::Ref<Korrin::Architecture::MVP::Presenter>(previewAvatar),
                                 Engine::Ref<Korrin::Architecture::MVP::Presenter>(faces),
                                 Engine::Ref<Korrin::Architecture::MVP::Presenter>(borders)};
    FinishWindow(panel, window);
}

// Shows the profile card, a QR code and the link. The link line and the main button call two
// different presenter methods, CopyShareLink and ShareProfile.
void BuildShareWindow(GameObject& pool, const UI::UserAvatarCatalogs& catalogs)
{
    UI::ShareUserProfilePresenter* window = nullptr;
    auto* panel = WindowPanel("ShareUserProfileWindow", pool, 860, 900, "Share your profile", window);
    auto* view = panel->AddComponent<UI::ShareUserProfileView>();
    auto* card = ProfileCard<UI::UserProfilePresenter>("ProfileCard", panel, 0, 280, 620, 150, catalogs);
    // The plate is 380 and the code image 360, which keeps a 10-unit margin in the Paper colour
    // around the code.
    auto* qrRoot = Box("QrCode", panel, 0, -30, 380, 380);
    qrRoot->AddComponent<Engine::Image>()->Color = Style::Paper;
    auto* qrImage = Box("QrImage", qrRoot, 0, 0, 360, 360)->AddComponent<Engine::Image>();
    // The link is a button so that it can be tapped, but it is restyled with a sunken background
    // and small, regular text to read as a text line. Its own label is what the view fills with
    // the address.
    auto* link = Layout::Button("ShareLink", panel, 0, -270, 760, 56, "");
    link->GetGameObject()->GetComponent<Engine::Image>()->Color = Style::Sunken;
    auto* linkText = link->GetGameObject()->Find("Label")->GetComponent<Engine::TextLabel>();
    linkText->Style.FontSize = Style::SmallSize;
    linkText->Style.Bold = false;
    Layout::OnClick(link, window, &UI::ShareUserProfilePresenter::CopyShareLink);
    Layout::OnClick(Layout::Button("ShareButton", panel, -120, -370, 220, 64, "Copy link", Layout::ButtonKind::Main), window, &UI::ShareUserProfilePresenter::ShareProfile);
    Korrin::UI::CloseAction* close = nullptr;
    CloseButton(panel, 120, -370, close);
    view->_profilePresenter = card;
    view->_shareUrlText = linkText;
    view->_qrCodeRoot = qrRoot;
    view->_qrCodeImage = qrImage;
    window->_nestedPresenters = {Engine::Ref<Korrin::Architecture::MVP::Presenter>(card)};
    // The logo is optional: if the sprite doesn't load, the field keeps its default and the window
    // is still built.
    if (auto logo = Engine::Assets::Current().LoadSprite("art/ui/qr_logo", 96)) window->_qrBrandLogoTexture = logo->Source;
    FinishWindow(panel, window);
}


// Content, loading and error are three separate roots in the same part of the panel. All start
// hidden and are handed to the view, so which one shows is decided after the window is built, not
// here.
UI::UserProfileWindowPresenter* BuildProfileWindow(GameObject& pool, const UI::UserAvatarCatalogs& catalogs)
{
    UI::UserProfileWindowPresenter* window = nullptr;
    auto* panel = WindowPanel("UserProfileWindow", pool, 1200, 760, "Driver profile", window);
    auto* view = panel->AddComponent<UI::UserProfileWindowView>();

    auto* content = Box("Content", panel, 0, 40, 1120, 560);
    auto* card = ProfileCard<UI::UserProfilePresenter>("ProfileCard", content, -220, 160, 620, 200, catalogs);
    Label("BestCaption", content, -330, -10, 400, 40, "Quarter mile best", 28, Style::DimText, Engine::TextAlignment::Left);
    auto* best = Layout::Number("QuarterMileBest", content, -330, -70, 400, 70, "---", Style::NumberSize, Style::Text,
                                Engine::TextAlignment::Left);
    auto* carObject = Box("CarCard", content, 340, 60, 380, 260);
    Layout::Rounded(carObject, Style::Raised);
    auto* carView = carObject->AddComponent<UI::CarDataView>();
    Label("CarCaption", carObject, 0, 100, 340, 36, "Car", 24, Style::DimText);
    carView->_title = Label("CarTitle", carObject, 0, 40, 340, 56, "", 36);
    carView->_tier = Label("CarTier", carObject, -80, -40, 120, 80, "", Style::NumberSize, Style::Currency);
    carView->_powerIndex = Label("CarPowerIndex", carObject, 70, -40, 200, 60, "", 34);
    carView->_carDesign = CarPicture("CarPicture", carObject, 0, -90, 300, 150);
    // The card's presenter nests the picture's presenter, which is taken back from the view field
    // set just above.
    auto* carCard = carObject->AddComponent<UI::CarDataPresenter>();
    carCard->_nestedPresenters = {Engine::Ref<Korrin::Architecture::MVP::Presenter>(carView->_carDesign.Get())};
    // Hidden at first, separately from the content root, so showing the content doesn't by itself
    // reveal an empty car card.
    carObject->SetActive(false);

    auto* loading = Box("Loading", panel, 0, 40, 600, 100);
    Label("LoadingText", loading, 0, 0, 600, 80, "Loading profile...", 34, Style::DimText);
    auto* error = Box("Error", panel, 0, 40, 900, 260);
    auto* errorText = Label("ErrorText", error, 0, 50, 880, 80, "", 32, Style::Error);
    // The button is a child of the error root and so appears and disappears with the error text.
    Layout::OnClick(Layout::Button("RetryButton", error, 0, -60, 220, 64, "Retry", Layout::ButtonKind::Main), window, &UI::UserProfileWindowPresenter::RetryLoadProfile);

    auto* qrRoot = Box("QrCode", panel, 0, 0, 200, 200);
    auto* qrImage = Box("QrImage", qrRoot, 0, 0, 200, 200)->AddComponent<Engine::Image>();
    // The code sits in the middle of the panel, over the content area, so it has to start hidden.
    qrRoot->SetActive(false);

    using W = UI::UserProfileWindowPresenter;
    // The avatar, add-friend and remove-friend buttons share one spot at x = -170, so no two of
    // them may be visible together. The view receives each button's game object to switch it on or
    // off.
    auto* editNickname = Layout::Button("EditNicknameButton", panel, -440, -300, 250, 64, "Nickname");
    auto* editAvatar = Layout::Button("EditAvatarButton", panel, -170, -300, 250, 64, "Avatar");
    auto* share = Layout::Button("ShareButton", panel, 100, -300, 250, 64, "Share");
    auto* addFriend = Layout::Button("AddFriendButton", panel, -170, -300, 250, 64, "Add friend", Layout::ButtonKind::Main);
    auto* removeFriend = Layout::Button("RemoveFriendButton", panel, -170, -300, 250, 64, "Remove friend");
    Layout::OnClick(editNickname, window, &W::EditNickname);
    Layout::OnClick(editAvatar, window, &W::EditAvatar);
    Layout::OnClick(share, window, &W::ShareProfile);
    Layout::OnClick(addFriend, window, &W::AddToFriendList);
    Layout::OnClick(removeFriend, window, &W::RemoveFromFriendList);
    Korrin::UI::CloseAction* close = nullptr;
    CloseButton(panel, 440, -300, close);

    view->_profilePresenter = card;
    view->_editNicknameButton = editNickname->GetGameObject();
    view->_editAvatarButton = editAvatar->GetGameObject();
    view->_shareButton = share->GetGameObject();
    view->_addFriendButton = addFriend->GetGameObject();
    view->_removeFriendButton = removeFriend->GetGameObject();
    view->_contentRoot = content;
    view->_loadingRoot = loading;
    view->_errorRoot = error;
    view->_errorText = errorText;
    view->_qrCodeRoot = qrRoot;
    view->_qrCodeImage = qrImage;
    view->_carDataPresenter = carCard;
    // The view takes a list of best-time labels; this window supplies a single one, for the
    // quarter mile.
    view->_personalBestTimes = {Engine::Ref<Engine::TextLabel>(best)};
    window->_nestedPresenters = {Engine::Ref<Korrin::Architecture::MVP::Presenter>(card),
                                 Engine::Ref<Korrin::Architecture::MVP::Presenter>(carCard)};
    // The roots are hidden before FinishWindow, so the window starts with none of its three states
    // on screen.
    content->SetActive(false);
    loading->SetActive(false);
    error->SetActive(false);
    FinishWindow(panel, window);
    return window;
}

// The entry to the player's own profile: a badge in the top-left corner.
void BuildProfileBadge(GameObject& canvas, const UI::UserAvatarCatalogs& catalogs)
{
    // The object's name matters: BuildMenu looks up "ProfileBadge" on the canvas and moves it into
    // the hub window. Renaming it here would leave the badge outside the hub.
    auto* badge = ProfileCard<UI::LocalUserProfilePresenter>("ProfileBadge", &canvas, 0, 0, 420, 110, catalogs);
    auto* rect = badge->GetGameObject()->GetComponent<Engine::RectTransform>();
    // ProfileCard places the card by its centre. Moving both anchors and the pivot to the top-left
    // corner makes the next line measure from there: 24 units in from the left and 24 down from
    // the top.
    rect->AnchorMin = rect->AnchorMax = rect->Pivot = {0, 1};
    rect->AnchoredPosition = {24, -24};
    auto* background = Layout::Rounded(badge->GetGameObject(), Style::Sunken);
    auto* button = badge->GetGameObject()->AddComponent<Engine::Button>();
    button->TargetGraphic = background;
    // Before a sign-in succeeded there is no profile to open: the opener says so.
    auto* opener = badge->GetGameObject()->AddComponent<UI::OpenLocalUserProfileWindow>();
    // The handler holds a Ref and checks it on each click, so a click does nothing if the opener
    // no longer exists.
    button->OnClick.Subscribe([opener = Engine::Ref<UI::OpenLocalUserProfileWindow>(opener)] {
        if (auto* open = opener.Get()) open->Open();
    });
    badge->GetGameObject()->SetSiblingIndex(0); // under the windows
}

} // namespace

// A square avatar that scales with its size argument. At 220 the face is about 180 wide and sits
// 6.6 units below the centre. The border is created first, so the face is drawn over it.
UI::UserAvatarPresenter* AvatarWidget(GameObject* parent, float x, float y, float size, const UI::UserAvatarCatalogs& catalogs)
{
    auto* root = Box("Avatar", parent, x, y, size, size);
    auto* border = Box("Border", root, 0, 0, size, size)->AddComponent<Engine::Image>();
    // Neither image takes touches, so an avatar inside a list row or the badge leaves the tap to
    // the button around it.
    border->RaycastTarget = false;
    auto* faceObject = Box("Face", root, 0, -size * 0.03f, size * 0.82f, size * 0.82f);
    auto* face = faceObject->AddComponent<Engine::Image>();
    face->RaycastTarget = false;
    face->PreserveAspect = true;
    auto* animator = faceObject->AddComponent<Engine::Animator>();
    // The animator drives the same image the view holds as its face, so still and animated faces
    // share one picture.
    animator->TargetImage = face;
    auto* view = root->AddComponent<UI::UserAvatarView>();
    view->_faceImage = face;
    view->_faceAnimator = animator;
    view->_borderImage = border;
    // The catalogues are split: the view gets the borders and the two defaults, the presenter gets
    // the faces as its animation catalogue.
    view->_borderCatalog = catalogs.Borders;
    view->_defaultFace = catalogs.DefaultFace;
    view->_defaultBorder = catalogs.DefaultBorder;
    auto* presenter = root->AddComponent<UI::UserAvatarPresenter>();
    presenter->_animationCatalog = catalogs.Faces;
    return presenter;
}

// Bad or unreadable avatar content must not stop the scene from being built, so a standard
// exception ends here as a log entry. Anything not derived from std::exception still passes
// through.
UI::UserAvatarCatalogs ReadAvatarCatalogs(const Korrin::RPG::RPGGameDatabase* tags)
{
    try {
        return UI::UserAvatarCatalogs::LoadFromContent(tags);
    } catch (const std::exception& error) {
        // Empty catalogues: every avatar shows the default face and border.
        Engine::Log::Error(std::string("[Profile] ") + UI::UserAvatarCatalogs::ContentFile + ": " + error.what());
        // BuildAvatarWindow checks each catalogue before counting its entries, which lets it work
        // with this empty result.
        return {};
    }
}

// The windows go into the pool and the badge straight onto the canvas. The menu scene relies on
// the badge being there, while other callers can leave it out with the flag.
void BuildProfileUi(GameObject& canvas, GameObject& windowPool, const Korrin::RPG::RPGGameDatabase* tags, bool badge)
{
    // Read once so that all the windows show the same faces and borders. The struct is local to
    // this call, so a builder may keep its members but not a reference to the struct.
    const UI::UserAvatarCatalogs catalogs = ReadAvatarCatalogs(tags);
    BuildProfileWindow(windowPool, catalogs);
    BuildNicknameWindow(windowPool);
    BuildAvatarWindow(windowPool, catalogs);
    BuildShareWindow(windowPool, catalogs);
    BuildMessageWindow(windowPool);
    if (badge) BuildProfileBadge(canvas, catalogs);
}

} // namespace DragRacing::Scenes
