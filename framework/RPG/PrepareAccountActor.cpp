/*
 * Builds, initialises, loads and then registers the account actor, in that order. Both exits
 * report Done(true), so start-up continues even without an account.
 */
#include "framework/RPG/PrepareAccountActor.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"
#include "framework/Architecture/AppServiceLocator.h"

namespace Korrin::RPG {

Engine::Routine PrepareAccountActor::IE_ActivationAsync()
{
    AccountActor* created = _accountActorTemplate ? _accountActorTemplate() : nullptr;
    if (!created || !created->GetGameObject()) {
        // A configuration fault; start-up goes on without an account.
        Engine::Log::Error("[PrepareAccountActor] " + GetGameObject()->Path() + " has no account actor template.");
        Done(true);
        co_return;
    }
    // Loading may take several frames, in which the actor can be destroyed. The reference notices
    // that, so after the wait it is used instead of the raw pointer.
    Engine::Ref<AccountActor> actor(created);
    Engine::Runtime::Current().DontDestroyOnLoad(created->GetGameObject());
    created->Initialize();

    co_await IE_TryApplySavedData(created);

    if (actor)
        Architecture::AppServiceLocator::Instance().Register<AccountActor>(actor.Get(), Architecture::ServiceLocatorScope::Application);
    Done(true);
}

} // namespace Korrin::RPG
