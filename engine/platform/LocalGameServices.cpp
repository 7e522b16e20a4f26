/*
 * Answers a sign-in with a status fixed at the call and raised later; an error overrides SignedIn.
 */
#include "engine/platform/LocalGameServices.h"

#include "engine/core/Runtime.h"

namespace Engine {

void LocalGameServices::SignIn()
{
    ++SignInRequests;
    GameServicesStatus status{SignInError, SignedIn && !SignInError};
    Runtime::Current().Post([this, status] { StatusChanged.Raise(status); });
}

} // namespace Engine
