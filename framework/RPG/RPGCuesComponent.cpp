/*
 * Runs the cue commands of one actor one at a time. HandleGameplayCue passes a command straight to
 * HandleCommand or appends it to _commandQueue, depending on _working and on whether commands
 * already wait. Events other than OnActive go directly to OnCueEventInvoked; OnActive sets
 * _working and asks the pool for an object, which arrives through a callback. FinishCreation
 * clears _working, raises OnActive and resumes the queue, so a living component must reach it from
 * CreateCue or later events stay queued.
 */
#include "framework/RPG/RPGCuesComponent.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "framework/Core/Actor.h"
#include "framework/RPG/RPGCuesObjectPool.h"
#include "framework/RPG/RPGGameDatabase.h"

namespace Korrin::RPG {

namespace {
const char* ToString(RPGCueEvent event)
{
    switch (event) {
    case RPGCueEvent::OnActive: return "OnActive";
    case RPGCueEvent::WhileActive: return "WhileActive";
    case RPGCueEvent::Execute: return "Execute";
    case RPGCueEvent::Removed: return "Removed";
    }
    return "Unknown";
}

std::string TagName(const std::shared_ptr<RPGTagEntity>& tag)
{
    return tag ? tag->Name : std::string("null");
}
} // namespace

void RPGCuesComponent::Reset()
{
    BaseActorComponent::Reset();
    if (Core::Actor* actor = Actor())
        _socketTransformModule = actor->GetGameObject()->GetComponentInChildren<Core::SocketTransformComponent>(true);
}

void RPGCuesComponent::Preinitialize()
{
    BaseActorComponent::Preinitialize();
    _rpgGameDatabase = GetReference<RPGGameDatabase>(Scope::Application);
    _rpgCuesObjectPool = GetReference<RPGCuesObjectPool>(Scope::Scene).get();
}

std::string RPGCuesComponent::ActorName() const
{
    const Core::Actor* actor = Actor();
    return actor && actor->GetGameObject() ? actor->GetGameObject()->Name() : std::string("null");
}

void RPGCuesComponent::HandleGameplayCue(std::shared_ptr<RPGTagEntity> tag, RPGCueEvent event, std::shared_ptr<RPGCueParameters> parameters)
{
    CueEventCommand command{std::move(tag), event, std::move(parameters)};
    // Both tests are needed: an empty queue alone does not mean idle, since the command being
    // worked on has already left it.
    if (_commandQueue.empty() && !_working) {
        HandleCommand(std::move(command));
        return;
    }
    if (_log) LogInfo(Engine::Format("Add Command {0} {1} {2}", ActorName(), TagName(command.Tag), ToString(command.Evnt)));
    _commandQueue.push_back(std::move(command));
}

void RPGCuesComponent::InvokeCueEvent(std::shared_ptr<RPGTagEntity> tag, RPGCueEvent event, std::shared_ptr<RPGCueParameters> parameters)
{
    OnCueEventInvoked.Raise(std::move(tag), event, std::move(parameters));
}

void RPGCuesComponent::HandleCommand(CueEventCommand command)
{
    if (_log) LogInfo(Engine::Format("Handle Command {0} {1} {2}", ActorName(), TagName(command.Tag), ToString(command.Evnt)));
    if (command.Evnt != RPGCueEvent::OnActive) {
        InvokeCueEvent(command.Tag, command.Evnt, command.Parameters);
        HandleNextCommand();
        return;
    }
    _working = true;
    CreateCue(std::move(command));
}

void RPGCuesComponent::HandleNextCommand()
{
    if (_working || _commandQueue.empty()) return;
    // The command leaves the queue before it is handled, because HandleCommand can re-enter this
    // method and would otherwise take the same front element again.
    CueEventCommand next = std::move(_commandQueue.front());
    _commandQueue.pop_front();
    HandleCommand(std::move(next));
}

void RPGCuesComponent::CreateCue(CueEventCommand command)
{
    // A missing database or a null tag is treated like a missing record, so it ends in the warning
    // below.
    std::shared_ptr<RPGCueEntity> entity = _rpgGameDatabase && command.Tag ? _rpgGameDatabase->GetCueByTagEntityID(command.Tag->ID()) : nullptr;
    RPGCuesObjectPool* pool = _rpgCuesObjectPool.Get();
    if (!entity || !pool) {
        // Nothing to show, but the command still ends so later cue events are not held up.
        LogWarning(Engine::Format("Actor:{0} has no {1} for the cue {2}.", ActorName(), entity ? "cue object pool" : "cue record", TagName(command.Tag)));
        FinishCreation(command);
        return;
    }
    // The callback reads Context through this pointer, so an event sent without parameters gets a
    // default set here.
    if (!command.Parameters) command.Parameters = std::make_shared<RPGCueParameters>();
    auto& parameters = *command.Parameters;
    Engine::Vector3 position = parameters.Location;
    Engine::Quaternion rotation = parameters.Rotation;
    Engine::GameObject* parent = nullptr;
    if (entity->Socket && _socketTransformModule) {
        if (Engine::Transform* socket = _socketTransformModule->GetTransform(entity->Socket.get())) {
            // With state authority the socket pose also overwrites the shared parameters, so
            // OnActive listeners see where the cue was placed. Without it the pose already in the
            // parameters is used.
            if (HasStateAuthority()) {
                parameters.Location = position = socket->Position();
                parameters.Rotation = rotation = socket->Rotation();
            }
            if (entity->SnapToSocket) parent = &socket->Owner();
        }
    }

    // The component may be gone when the pool answers, so the callback holds a Ref and resolves it
    // again instead of capturing this.
    Engine::Ref<RPGCuesComponent> self(this);
    const bool parented = parent != nullptr;
    pool->GetObjectAsync(entity, parent, [self, command, position, rotation, parented](RPGCueNotify* cue) {
        RPGCuesComponent* component = self.Get();
        if (!component) return;
        if (cue) {
            auto& transform = cue->GetGameObject()->Transform();
            if (parented) {
                // Zero offset and identity rotation put a snapped object exactly on its socket; an
                // unparented one gets the world pose captured above.
                transform.SetLocalPosition(Engine::Vector3());
                transform.SetLocalRotation(Engine::Quaternion::Identity());
            } else {
                transform.SetPosition(position);
                transform.SetRotation(rotation);
            }
            // Initialize runs before FinishCreation raises OnActive, so the new object is set up
            // by the time that event goes out.
            cue->Initialize(component, command.Tag, command.Parameters->Context);
        }
        component->FinishCreation(command);
    });
}

void RPGCuesComponent::FinishCreation(const CueEventCommand& command)
{
    _working = false;
    InvokeCueEvent(command.Tag, RPGCueEvent::OnActive, command.Parameters);
    HandleNextCommand();
}

} // namespace Korrin::RPG
