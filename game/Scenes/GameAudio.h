#pragma once

#include <memory>
#include <string>

#include "framework/Audio/SoundIdentifier.h"

namespace Engine {
class Button;
class GameObject;
} // namespace Engine

namespace Korrin::Audio {
class SoundPlayer;
}

namespace DragRacing::Scenes {

// The game's sounds as scene content: the named effects, the persistent music player, the
// scenes' sound players and the click of every button.
struct GameAudio {
    static constexpr const char* SoundPlayerId = "UI";
    static constexpr const char* MenuMusic = "audio/music/menu_loop";
    static constexpr const char* RaceMusic = "audio/music/race_loop";

    static const std::shared_ptr<Korrin::Audio::SoundIdentifier>& ButtonClick();
    static const std::shared_ptr<Korrin::Audio::SoundIdentifier>& CountdownBeep();
    static const std::shared_ptr<Korrin::Audio::SoundIdentifier>& CountdownGo();
    static const std::shared_ptr<Korrin::Audio::SoundIdentifier>& GearShift();
    static const std::shared_ptr<Korrin::Audio::SoundIdentifier>& Nitro();
    static const std::shared_ptr<Korrin::Audio::SoundIdentifier>& TyreScreech();
    static const std::shared_ptr<Korrin::Audio::SoundIdentifier>& WinSting();
    static const std::shared_ptr<Korrin::Audio::SoundIdentifier>& LoseSting();

    // Once per process: the music player and the mixer singleton on persistent objects.
    static void CreateMusicPlayer();
    // The scene's sound player, registered under SoundPlayerId by InitializeSoundPlayers.
    static Korrin::Audio::SoundPlayer* CreateSoundPlayer();
    // The button plays the click through the scene's sound player.
    static void AddClickSound(Engine::Button* button);
    // A scene's start-up end: the music player registered, the scene's sound players
    // registered, and the scene's track faded in.
    static void AddStartUpTasks(Engine::GameObject* startUp, const char* music);
    // A source on the object feeding the mixer group of that name once it starts.
    static void AddRoutedSource(Engine::GameObject* object, const std::string& group);
};

} // namespace DragRacing::Scenes
