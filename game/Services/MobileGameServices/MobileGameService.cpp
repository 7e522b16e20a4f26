/*
 * Wraps the platform's sign-in, where the answer to a request comes later as a status event.
 * Authenticate answers at once when it can; otherwise it keeps the callback, and HandleStatus
 * calls it on the next status.
 */
#include "game/Services/MobileGameServices/MobileGameService.h"

#include "engine/core/Log.h"
#include "engine/platform/PlatformServices.h"

namespace DragRacing::Services::MobileGameServices {

MobileGameService::MobileGameService(std::shared_ptr<MobileGameServices::CloudSaveService> cloudSaveService)
    : _cloudSaveService(std::move(cloudSaveService)), _gameServices(Engine::PlatformServices::Current().GameServices())
{
    if (_gameServices)
        _status = _gameServices->StatusChanged.SubscribeScoped([this](const Engine::GameServicesStatus& status) { HandleStatus(status); });
}

void MobileGameService::Authenticate(std::function<void(bool)> callback)
{
    if (!_gameServices || !_gameServices->IsAvailable()) {
        if (DEBUG) Engine::Log::Info("[MobileGameService] Authenticate failed. GameService is not available");
        if (callback) callback(false);
        return;
    }
    if (_gameServices->IsSignedIn()) {
        if (callback) callback(true);
        return;
    }
    // Stored before SignIn, so a status raised from inside that call already finds the callback.
    _authCallback = std::move(callback);
    Engine::Log::Info("[MobileGameService] Call Authenticate()");
    _gameServices->SignIn();
}

void MobileGameService::HandleStatus(const Engine::GameServicesStatus& status)
{
    bool outcome = status.SignedIn;
    if (status.Error) {
        Engine::Log::Warning("Failed login with error : " + *status.Error);
        outcome = false;
    }
    // Taken out before the call: the callback may call Authenticate again, and the callback stored
    // by that call must not be cleared here.
    auto callback = std::move(_authCallback);
    _authCallback = nullptr;
    if (callback) callback(outcome);
}

void MobileGameService::Dispose()
{
    // A later status no longer reaches this object, and a waiting callback is dropped without
    // being called.
    _status = {};
    _authCallback = nullptr;
    if (_cloudSaveService) _cloudSaveService->Dispose();
}

} // namespace DragRacing::Services::MobileGameServices
