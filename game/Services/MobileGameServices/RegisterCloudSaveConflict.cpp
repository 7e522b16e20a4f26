/*
 * Publishes the conflict window application-wide, where the cloud save's resolver and the start-up
 * wait look it up; a window set on the task wins over the search through the scene.
 */
#include "game/Services/MobileGameServices/RegisterCloudSaveConflict.h"

#include "engine/core/Runtime.h"
#include "framework/Architecture/AppServiceLocator.h"

namespace DragRacing::Services::MobileGameServices {

void RegisterCloudSaveConflict::Activate()
{
    auto* presenter = _cloudSaveConflictPresenter;
    if (!presenter) presenter = Engine::Runtime::Current().FindObjectOfType<ICloudSaveConflictPresenter>(true);
    Korrin::Architecture::AppServiceLocator::Instance().Register<ICloudSaveConflictPresenter>(
        presenter, Korrin::Architecture::ServiceLocatorScope::Application);
    Done(true);
}

} // namespace DragRacing::Services::MobileGameServices
