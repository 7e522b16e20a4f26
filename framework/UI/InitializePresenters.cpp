/*
 * Walks the root canvases, initialises each presenter found below them and, if it also gives a
 * scope and an id, registers it under its concrete type. The two steps alternate, so a presenter
 * that looks up another while initialising can't count on one that comes later in the walk.
 */
#include "framework/UI/InitializePresenters.h"

#include <typeindex>

#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "framework/Architecture/AppServiceLocator.h"
#include "framework/Architecture/IServiceLocatorStoreData.h"
#include "framework/Architecture/MVP/IPresenter.h"

namespace Korrin::UI {

void InitializePresenters::Activate()
{
    BaseTask::Activate();
    auto& locator = Architecture::AppServiceLocator::Instance();
    for (Engine::Canvas* canvas : Engine::Runtime::Current().FindObjectsOfType<Engine::Canvas>()) {
        // A nested canvas is already covered by the walk from its root, so taking it too would
        // initialise its presenters twice.
        if (!canvas->IsRootCanvas()) continue;
        for (auto* presenter : canvas->GetGameObject()->GetComponentsInChildren<Architecture::MVP::IPresenter>(true)) {
            presenter->InvokeInitialization(locator);
            auto* store = dynamic_cast<Architecture::IServiceLocatorStoreData*>(presenter);
            auto* object = dynamic_cast<Engine::Object*>(presenter);
            if (!store || !object) continue;
            // A scene object: held weakly, so it reads as none once its scene has gone.
            Architecture::ServiceLocator::Entry entry;
            // The cast to void* gives the address of the complete object, matching the concrete
            // type used as the key; the interface pointer may differ from it.
            entry.pointer = dynamic_cast<void*>(presenter);
            entry.sceneObject = object->Handle();
            locator.Register(std::type_index(typeid(*presenter)), entry, store->Scope(), store->ServiceLocatorID());
        }
    }
    Done(true);
}

} // namespace Korrin::UI
