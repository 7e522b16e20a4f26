/*
 * Runs an actor's life cycle and its saved state. Initialize builds the component tables, prepares
 * the components, applies the bytes kept by SetSaveData, initializes the components and registers
 * the actor with the scene's locator; Deinitialize takes the components and that registration down
 * again. GetSaveData writes the serializable components in the layout that ReadBlob reads back.
 * SetSaveData only stores its bytes, so it has to come before the Initialize that should use them.
 */
#include "framework/Core/Actor.h"

#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/BinaryReader.h"
#include "engine/io/BinaryWriter.h"
#include "framework/Architecture/IPoolableObject.h"
#include "framework/Architecture/IServiceLocatorStoredTypes.h"
#include "framework/Core/ActorLocator.h"
#include "framework/Core/PhysicalBody.h"
#include "framework/Core/Scene.h"

namespace Korrin::Core {

namespace {
struct SavedEntry {
    std::string id;
    std::vector<std::uint8_t> data;
};

// The whole blob is read before anything is applied, so a damaged one changes nothing.
std::vector<SavedEntry> ReadBlob(const std::vector<std::uint8_t>& blob)
{
    // The layout is a version, an entry count, then for each entry an id, a data length and that
    // many bytes. GetSaveData must keep to the same order.
    Engine::BinaryReader reader(blob);
    reader.ReadInt32(); // version, read for the layout only
    std::int32_t count = reader.ReadCount(5); // each entry holds at least an id length and a data length
    std::vector<SavedEntry> entries;
    entries.reserve(static_cast<size_t>(count));
    for (std::int32_t i = 0; i < count; ++i) {
        SavedEntry entry;
        entry.id = reader.ReadString();
        std::int32_t length = reader.ReadInt32();
        if (length < 0) throw std::runtime_error("negative data length for '" + entry.id + "'");
        if (length > 0) entry.data = reader.ReadBytes(static_cast<size_t>(length));
        entries.push_back(std::move(entry));
    }
    return entries;
}
} // namespace

std::uint64_t Actor::RuntimeID() const
{
    if (RuntimeIDProvider) return RuntimeIDProvider->RuntimeID();
    // The cast through int64 keeps the sign, so an instance id of -1 becomes 0xFFFFFFFFFFFFFFFF.
    return static_cast<std::uint64_t>(static_cast<std::int64_t>(GetGameObject()->InstanceId()));
}

// A poolable actor is deinitialized before it goes back to its pool; for other actors OnDestroy
// does that when the object is destroyed.
void Actor::DestroyOrReturnToPool()
{
    if (auto* poolable = dynamic_cast<Architecture::IPoolableObject*>(this)) {
        Deinitialize();
        poolable->ReturnToObjectPool();
        return;
    }
    Destroy();
}

void Actor::Destroy() { Engine::Object::Destroy(GetGameObject()); }

void Actor::Preinitialize()
{
    // Both tables start empty, so an actor initialized again doesn't keep entries from its last
    // run.
    _componentLocator.Clear();
    _serializableComponents.clear();
    for (auto& ref : _actorComponents)
        if (BaseActorComponent* component = ref.Get()) {
            component->SetActor(this); // a component listed here belongs to this actor, wherever it sits
            RegisterComponent(component);
        }
}

void Actor::RegisterComponent(BaseActorComponent* component)
{
    auto entry = Architecture::ServiceLocator::MakeEntry(component);
    // With several base classes the BaseActorComponent part may not sit at the start of the
    // object; dynamic_cast to void* gives the address of the complete object.
    entry.pointer = dynamic_cast<void*>(component); // what a Get of the concrete class expects
    _componentLocator.Register(std::type_index(typeid(*component)), std::move(entry));
    if (auto* stored = dynamic_cast<Architecture::IServiceLocatorStoredTypes*>(component))
        for (auto& type : stored->StoredTypes()) _componentLocator.Register(type.type, type.entry);
    if (auto* serializable = dynamic_cast<ISerializableActorComponent*>(component)) {
        // Ids have to be unique within an actor: of two components with the same id, only the
        // first is saved and restored.
        std::string id = serializable->SerializationID();
        if (!FindSerializable(id)) _serializableComponents.push_back({id, component, serializable});
    }
}

ISerializableActorComponent* Actor::FindSerializable(const std::string& id) const
{
    for (const auto& entry : _serializableComponents)
        if (entry.id == id) return entry.owner ? entry.component : nullptr;
    return nullptr;
}

void Actor::Initialize()
{
    if (_initialized) return;
    // Each pass covers the whole list before the next begins. A component therefore has its saved
    // state by the time its Initialize runs, and by InitializeDependencies the others in the list
    // have had their Initialize call.
    Preinitialize();
    for (auto& ref : _actorComponents)
        if (auto* c = ref.Get()) c->Preinitialize();
    ApplySaveDataToComponents();
    for (auto& ref : _actorComponents)
        if (auto* c = ref.Get()) c->Initialize();
    for (auto& ref : _actorComponents) {
        auto* c = ref.Get();
        if (!c) continue;
        c->InitializeDependencies();
        // The Ref is tested again because the component may have been destroyed during the call
        // above.
        if (ref && !c->Initialized()) c->SetInitialized(true);
    }
    if (Scene* scene = Scene::Instance()) {
        // The handle is kept so that Deinitialize unregisters from this same locator, even if
        // another scene is current by then.
        _actorLocator = scene->ActorLocatorHandle();
        scene->ActorLocator().Register(this);
    }
    _initialized = true;
}

void Actor::Deinitialize()
{
    DisablePhysicalVolume();
    for (auto& ref : _actorComponents) {
        auto* c = ref.Get();
        // Components that never finished initializing, or were already taken down, are skipped, so
        // a second call doesn't deinitialize them twice.
        if (!c || !c->Initialized()) continue;
        c->Deinitialize();
        if (ref) c->MarkNotInitialized();
    }
    if (auto locator = _actorLocator.lock()) locator->Unregister(this);
    _initialized = false;
}

void Actor::ApplySaveDataToComponents()
{
    if (!_saveData) return;
    // Damaged saved state is logged and dropped: the actor goes on with its defaults rather than
    // stopping half-way, and a retry doesn't meet the same blob again.
    std::vector<SavedEntry> entries;
    try {
        entries = ReadBlob(*_saveData);
    } catch (const std::exception& error) {
        Engine::Log::Warning("[Actor] " + GetGameObject()->Path() + ": saved state is damaged and was ignored (" +
                             error.what() + ").");
        _saveData.reset();
        return;
    }
    // The bytes are used once; a later Initialize without new data doesn't apply them again.
    _saveData.reset();
    for (const auto& entry : entries) {
        // A length of 0 means the component had nothing to save, so it keeps its present state.
        if (entry.data.empty()) continue;
        ISerializableActorComponent* component = FindSerializable(entry.id);
        if (!component) continue;
        // Errors are caught for each entry, so one component's bad data doesn't stop the others
        // from being restored.
        try {
            component->SetSerializedData(entry.data);
        } catch (const std::exception& error) {
            Engine::Log::Warning("[Actor] " + GetGameObject()->Path() + ": saved state of '" + entry.id +
                                 "' is damaged and was ignored (" + error.what() + ").");
        }
    }
}

void Actor::SetSaveData(const std::string& /*actorId*/, std::vector<std::uint8_t> bytes) { _saveData = std::move(bytes); }

std::vector<std::uint8_t> Actor::GetSaveData()
{
    Engine::BinaryWriter writer;
    writer.WriteInt32(SerializeVersion);
    writer.WriteInt32(static_cast<std::int32_t>(_serializableComponents.size()));
    for (const auto& entry : _serializableComponents) {
        writer.WriteString(entry.id);
        std::optional<std::vector<std::uint8_t>> data;
        if (entry.owner) data = entry.component->GetSerializedData();
        // An entry is written even for a destroyed component, because the count above covers the
        // whole list: three entries with one component gone still give three ids, one of them with
        // length 0.
        if (!data || data->empty()) {
            writer.WriteInt32(0);
            continue;
        }
        writer.WriteInt32(static_cast<std::int32_t>(data->size()));
        writer.WriteBytes(*data);
    }
    return writer.Take();
}

void Actor::EnablePhysicalVolume()
{
    if (auto* body = _physicalBody.Get()) body->SetState(true);
    OnPhysicalVolumeStateChanged.Raise(this, true);
}

void Actor::DisablePhysicalVolume()
{
    if (auto* body = _physicalBody.Get()) body->SetState(false);
    OnPhysicalVolumeStateChanged.Raise(this, false);
}

void Actor::OnDestroy() { Deinitialize(); }

} // namespace Korrin::Core
