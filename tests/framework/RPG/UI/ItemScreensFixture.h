/*
 * Builds item widgets from live game objects for the item UI tests, together with the strings,
 * entities and tag those widgets show. The constructor fills the current string table, so the keys
 * that MakeItemWidget and MakeEntity write resolve to text. A widget comes back as a struct of
 * pointers, which lets a test drive the presenter and read the labels directly.
 * InitializePresenters passes the shared service locator to the presenters, and the destructor
 * empties that locator again.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/StringTable.h"
#include "engine/ui/TextLabel.h"
#include "framework/Architecture/AppServiceLocator.h"
#include "framework/Architecture/MVP/IPresenter.h"
#include "framework/RPG/UI/ItemEntityPresenter.h"
#include "framework/RPG/UI/ItemEntityView.h"
#include "framework/RPG/UI/ItemPresenter.h"
#include "framework/RPG/UI/ItemTagEntityPresenter.h"
#include "framework/RPG/UI/ItemTagEntityView.h"
#include "framework/RPG/UI/ItemView.h"
#include "tests/engine/ui/UiFixture.h"

namespace Testing {

// The parts of one item widget, as a scene builder lays it out.
struct ItemWidget {
    // Raw pointers into the scene; the struct frees nothing, so they are of use only while the
    // objects live.
    Engine::GameObject* root = nullptr;
    Korrin::RPG::UI::ItemPresenter* presenter = nullptr;
    Korrin::RPG::UI::ItemView* view = nullptr;
    Korrin::RPG::UI::ItemEntityPresenter* entity = nullptr;
    Engine::Image* rarity = nullptr;
    Engine::TextLabel* amount = nullptr;
    Engine::TextLabel* title = nullptr;
    Engine::TextLabel* description = nullptr;
    Engine::Image* icon = nullptr;
    Engine::GameObject* tagMarker = nullptr;
};

class ItemScreensFixture : public UiFixture {
protected:
    ItemScreensFixture()
    {
        Engine::StringTable::Current().Set("ITEM_MISSING", "-");
        Engine::StringTable::Current().Set("ITEM_COIN", "Coin");
        Engine::StringTable::Current().Set("ITEM_COIN_INFO", "Spend it in the shop");
        bonusTag = std::make_shared<Korrin::RPG::Items::ItemTagEntity>();
        // MakeItemWidget gives this one tag object to the marker of each widget, so widgets built
        // in the same test share it.
        bonusTag->_id = 7;
    }
    // The locator is reached through Instance(), so without this Clear the services one test
    // registers would still be there for the next.
    ~ItemScreensFixture() override { Korrin::Architecture::AppServiceLocator::Instance().Clear(); }

    // Rarity image, amount label, and the definition part with title, description, icon and a
    // "bonus" tag marker.
    ItemWidget MakeItemWidget(Engine::GameObject* parent, const std::string& name = "Item")
    {
        using namespace Korrin::RPG::UI;
        ItemWidget w;
        // A null parent puts the widget straight under the canvas.
        w.root = Engine::GameObject::Create(name, parent ? parent : canvasObject);
        Place(w.root, 0, 0, 200, 80);
        w.rarity = Make<Engine::Image>("Rarity", w.root, 0, 0, 200, 80);
        w.amount = Make<Engine::TextLabel>("Amount", w.root, 100, 0, 100, 30);
        auto* entityObject = Engine::GameObject::Create("Entity", w.root);
        Place(entityObject, 0, 0, 100, 80);
        auto* entityView = entityObject->AddComponent<ItemEntityView>();
        // This is a key, not the text: the constructor maps it to a dash.
        entityView->_missingText = "ITEM_MISSING";
        w.title = Make<Engine::TextLabel>("Title", entityObject, 0, 50, 100, 30);
        // The localized text sits on the label's own object, so a test can read the resolved
        // string from the label.
        entityView->_title = w.title->GetGameObject()->AddComponent<Engine::LocalizedText>();
        w.description = Make<Engine::TextLabel>("Description", entityObject, 0, 30, 100, 20);
        entityView->_description = w.description->GetGameObject()->AddComponent<Engine::LocalizedText>();
        w.icon = Make<Engine::Image>("Icon", entityObject, 0, 0, 30, 30);
        entityView->_image = w.icon;
        w.entity = entityObject->AddComponent<ItemEntityPresenter>();
        w.tagMarker = Engine::GameObject::Create("Bonus", entityObject);
        Place(w.tagMarker, 80, 60, 20, 20);
        w.tagMarker->AddComponent<Engine::Image>();
        w.tagMarker->AddComponent<ItemTagEntityView>();
        auto* tag = w.tagMarker->AddComponent<ItemTagEntityPresenter>();
        tag->_itemTag = bonusTag;
        w.entity->_itemTagPresenters = {tag};
        w.view = w.root->AddComponent<ItemView>();
        w.view->_itemEntityPresenter = w.entity;
        w.view->_rarity = w.rarity;
        w.view->_amount = w.amount;
        // No line here hands the view to the presenter; the two are tied only by sharing the root
        // object.
        w.presenter = w.root->AddComponent<ItemPresenter>();
        return w;
    }

    // As the start-up task does for a screen: every presenter under the object, once.
    static void InitializePresenters(Engine::GameObject* root)
    {
        // Nothing records which presenters have been initialized, so a second call on the same
        // root would invoke them again.
        for (auto* presenter : root->GetComponentsInChildren<Korrin::Architecture::MVP::IPresenter>(true))
            presenter->InvokeInitialization(Korrin::Architecture::AppServiceLocator::Instance());
    }

    std::shared_ptr<Korrin::RPG::Items::ItemEntity> MakeEntity(std::string format = "{0:0}")
    {
        auto entity = std::make_shared<Korrin::RPG::Items::ItemEntity>();
        // Ids start at 1 and grow within a fixture, so they tell entities apart even though the
        // title and description keys are the same for each.
        entity->_id = ++_lastId;
        entity->Title = "ITEM_COIN";
        entity->Description = "ITEM_COIN_INFO";
        entity->AmountFormat = std::move(format);
        return entity;
    }

    std::shared_ptr<Korrin::RPG::Items::ItemTagEntity> bonusTag;

private:
    int _lastId = 0;
};

} // namespace Testing
