#pragma once

#include <deque>
#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "framework/Core/BaseActorComponent.h"
#include "framework/Core/SocketTransformComponent.h"
#include "framework/RPG/CueEventCommand.h"

namespace Korrin::RPG {

class RPGCuesObjectPool;
class RPGGameDatabase;

// Turns an actor's cue events into pooled cue objects and broadcasts every event to them,
// strictly in order: while a cue object is being made, later events wait in the queue.
class RPGCuesComponent : public Core::BaseActorComponent {
public:
    Engine::Event<std::shared_ptr<RPGTagEntity>, RPGCueEvent, std::shared_ptr<RPGCueParameters>> OnCueEventInvoked;

    void Reset() override;
    void Preinitialize() override;

    void HandleGameplayCue(std::shared_ptr<RPGTagEntity> tag, RPGCueEvent event, std::shared_ptr<RPGCueParameters> parameters);
    void InvokeCueEvent(std::shared_ptr<RPGTagEntity> tag, RPGCueEvent event, std::shared_ptr<RPGCueParameters> parameters);

    bool IsWorking() const { return _working; }
    std::size_t QueuedCommands() const { return _commandQueue.size(); }

    // Set by the scene builder.
    Engine::Ref<Core::SocketTransformComponent> _socketTransformModule;

private:
    void HandleCommand(CueEventCommand command);
    void HandleNextCommand();
    void CreateCue(CueEventCommand command);
    void FinishCreation(const CueEventCommand& command);
    std::string ActorName() const;

    std::deque<CueEventCommand> _commandQueue;
    bool _working = false;
    Engine::Ref<RPGCuesObjectPool> _rpgCuesObjectPool;
    std::shared_ptr<RPGGameDatabase> _rpgGameDatabase;
};

} // namespace Korrin::RPG
