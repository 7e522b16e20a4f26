// The saved state of an actor's components: a blob that applies yields a blob that applies to
// the same state and the same bytes; a damaged one changes nothing. Reading holds no more than a
// small multiple of the blob.
#include <cmath>
#include <optional>

#include "engine/core/GameObject.h"
#include "framework/Core/Actor.h"
#include "framework/Core/BaseActorComponent.h"
#include "framework/Core/ISerializableActorComponent.h"
#include "framework/Core/TransformComponent.h"
#include "fuzz/FuzzSupport.h"

namespace {

using Korrin::Core::Actor;

// Keeps its saved bytes as they came.
class Kept : public Korrin::Core::BaseActorComponent, public Korrin::Core::ISerializableActorComponent {
public:
    std::string SerializationID() const override { return BaseActorComponent::SerializationID(); }
    void SetSerializedData(const std::vector<std::uint8_t>& data) override { bytes = data; }
    std::optional<std::vector<std::uint8_t>> GetSerializedData() override
    {
        if (bytes.empty()) return std::nullopt;
        return bytes;
    }
    std::vector<std::uint8_t> bytes;
};

template <class T>
T* AddPart(Actor* actor, const std::string& id)
{
    auto* part = Engine::GameObject::Create(id, actor->GetGameObject())->AddComponent<T>();
    part->_uniqueActorComponentID = id;
    part->Reset();
    actor->_actorComponents.emplace_back(part);
    return part;
}

Actor* MakeActor(bool withTransform)
{
    auto* actor = Engine::GameObject::Create("Actor")->AddComponent<Actor>();
    AddPart<Kept>(actor, "A");
    AddPart<Kept>(actor, "B");
    if (withTransform) {
        auto* transform = actor->GetGameObject()->AddComponent<Korrin::Core::TransformComponent>();
        transform->_uniqueActorComponentID = "Transform";
        actor->_actorComponents.emplace_back(transform);
    }
    return actor;
}

std::vector<std::uint8_t> Apply(const std::vector<std::uint8_t>& blob, bool withTransform, bool metered = false)
{
    Actor* actor = MakeActor(withTransform);
    std::vector<std::uint8_t> saved;
    {
        // Only the reading and applying: making the actor's objects costs what it costs.
        std::optional<Fuzz::AllocationMeter> meter;
        if (metered) meter.emplace();
        actor->SetSaveData("actor", blob);
        actor->Initialize();
        if (meter) meter->RequireWithin(blob.size(), 8, 16 * 1024, "actor saved state");
    }
    saved = actor->GetSaveData();
    if (withTransform) {
        auto* transform = actor->GetComponentFromLocator<Korrin::Core::TransformComponent>();
        auto p = transform ? transform->Position() : Engine::Vector3{};
        Fuzz::Require(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z), "a saved position that is no number");
    }
    Engine::Object::DestroyImmediate(actor->GetGameObject());
    return saved;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Fuzz::QuietSetUp();
    auto blob = Fuzz::Bytes(data, size);
    auto first = Apply(blob, false, true);
    auto second = Apply(first, false);
    Fuzz::Require(second == first, "an actor's saved state changed on a round trip");
    (void)Apply(blob, true);
    return 0;
}
