#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "framework/Architecture/ServiceLocator.h"
#include "framework/Core/BaseActorComponent.h"
#include "framework/Core/IActorRuntimeIDProvider.h"
#include "framework/Core/ISerializableActorComponent.h"

namespace Korrin::Core {

class ActorLocator;
class PhysicalBody;

// A gameplay object made of an ordered list of actor components. Initialize builds the private
// component locator, runs the component passes in list order, applies saved state and registers
// the actor with the current Scene's actor locator; Deinitialize undoes it (also on destroy).
class Actor : public Engine::Component {
public:
    static constexpr std::int32_t SerializeVersion = 0;

    Engine::Event<Actor*, bool> OnPhysicalVolumeStateChanged; // on every switch of the body, on or off

    // The provider's id when set, else the instance id of the actor's object, widened with its sign.
    std::uint64_t RuntimeID() const;

    template <class T>
    T* GetComponentFromLocator(const std::string& id = "") const
    {
        return _componentLocator.Get<T>(id).get();
    }

    virtual void DestroyOrReturnToPool();
    virtual void Destroy();
    virtual void Preinitialize();
    virtual void Initialize();
    virtual void Deinitialize();
    virtual void ApplySaveDataToComponents();
    // Keeps the bytes for the next Initialize; the actor id is not used.
    virtual void SetSaveData(const std::string& actorId, std::vector<std::uint8_t> bytes);
    virtual std::vector<std::uint8_t> GetSaveData();

    void EnablePhysicalVolume();
    void DisablePhysicalVolume();
    Core::PhysicalBody* PhysicalBody() const { return _physicalBody.Get(); }

    bool IsInitialized() const { return _initialized; }
    bool HasPendingSaveData() const { return _saveData.has_value(); }
    const std::vector<Engine::Ref<BaseActorComponent>>& ActorComponents() const { return _actorComponents; }

    // Set by the scene builder.
    std::shared_ptr<IActorRuntimeIDProvider> RuntimeIDProvider;
    std::vector<Engine::Ref<BaseActorComponent>> _actorComponents; // also the initialisation order
    bool HasNetworkingStateAuthority = true;
    bool RegisterPhysicalBodyToActorLocator = false;
    Engine::Ref<Core::PhysicalBody> _physicalBody;

protected:
    void OnDestroy() override;

    Architecture::ServiceLocator _componentLocator;

private:
    struct SerializableEntry {
        std::string id;
        Engine::Ref<Engine::Component> owner;
        ISerializableActorComponent* component = nullptr;
    };
    void RegisterComponent(BaseActorComponent* component);
    ISerializableActorComponent* FindSerializable(const std::string& id) const;

    std::weak_ptr<ActorLocator> _actorLocator;
    std::vector<SerializableEntry> _serializableComponents; // in registration order
    std::optional<std::vector<std::uint8_t>> _saveData;
    bool _initialized = false;
};

} // namespace Korrin::Core
