/*
 * Loaded data waits here as a pending position and rotation until Initialize writes it to the
 * transform, so SetSerializedData has to run before Initialize to take effect. Loading and saving
 * share one layout: an int32 version, three floats of position, then three of Euler angles.
 */
#include "framework/Core/TransformComponent.h"

#include <cmath>
#include <stdexcept>

#include "engine/io/BinaryReader.h"
#include "engine/io/BinaryWriter.h"

namespace Korrin::Core {

namespace {
Engine::Vector3 ReadFiniteVector(Engine::BinaryReader& reader)
{
    Engine::Vector3 v;
    v.x = reader.ReadSingle();
    v.y = reader.ReadSingle();
    v.z = reader.ReadSingle();
    if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z)) throw std::runtime_error("not a finite vector");
    return v;
}
} // namespace

Engine::Transform& TransformComponent::CachedTransform() const
{
    if (auto* object = _cachedTransform.Get()) return object->Transform();
    return Transform();
}

void TransformComponent::Initialize()
{
    BaseActorComponent::Initialize();
    // Each pending value is used once and cleared below, so a later Initialize leaves the
    // transform where it has moved since.
    if (_savedPosition) CachedTransform().SetPosition(*_savedPosition);
    if (_savedRotation) CachedTransform().SetRotation(*_savedRotation);
    _savedPosition.reset();
    _savedRotation.reset();
}

void TransformComponent::SetSerializedData(const std::vector<std::uint8_t>& data)
{
    Engine::BinaryReader reader(data);
    reader.ReadInt32(); // version 0 is the only one
    // Both vectors are read before either is stored, so a throw on a NaN or an infinity leaves the
    // earlier pending values as they were.
    Engine::Vector3 position = ReadFiniteVector(reader);
    Engine::Vector3 angles = ReadFiniteVector(reader);
    _savedPosition = position;
    _savedRotation = Engine::Quaternion::Euler(angles);
}

std::optional<std::vector<std::uint8_t>> TransformComponent::GetSerializedData()
{
    Engine::BinaryWriter writer;
    writer.WriteInt32(SerializeVersion);
    Engine::Vector3 position = Position();
    Engine::Vector3 angles = Rotation().EulerAngles();
    for (float v : {position.x, position.y, position.z, angles.x, angles.y, angles.z}) writer.WriteSingle(v);
    return writer.Take();
}

} // namespace Korrin::Core
