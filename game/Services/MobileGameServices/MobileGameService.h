/*
 * Declares the object that shares ownership of the cloud save and keeps the platform's status
 * subscription for as long as it lives.
 */
#pragma once

#include <functional>
#include <memory>

#include "engine/core/IDisposable.h"
#include "engine/core/ScopedSubscription.h"
#include "engine/platform/IGameServices.h"
#include "game/Saves/ICloudSaveConnection.h"
#include "game/Services/MobileGameServices/CloudSaveService.h"

namespace DragRacing::Services::MobileGameServices {

// The game's handle on the platform's game services: holds the cloud save and offers sign-in.
class MobileGameService final : public Saves::ICloudSaveProvider, public Engine::IDisposable {
public:
    using CloudSave = MobileGameServices::CloudSaveService;

    explicit MobileGameService(std::shared_ptr<CloudSave> cloudSaveService);

    std::shared_ptr<CloudSave> CloudSaveService() const { return _cloudSaveService; }
    // Hands out the same object as CloudSaveService(), seen through the interface the save code
    // uses.
    std::shared_ptr<Saves::ICloudSaveConnection> CloudSaveConnection() const override { return _cloudSaveService; }

    void Authenticate(std::function<void(bool)> callback);
    void Dispose() override;

    static inline bool DEBUG = false;

private:
    void HandleStatus(const Engine::GameServicesStatus& status);

    std::shared_ptr<MobileGameServices::CloudSaveService> _cloudSaveService;
    std::function<void(bool)> _authCallback;
    std::shared_ptr<Engine::IGameServices> _gameServices;
    // Declared last and so destroyed first: the handler captures this object, and the subscription
    // ends while the callback and the platform services still exist.
    Engine::ScopedSubscription _status;
};

} // namespace DragRacing::Services::MobileGameServices
