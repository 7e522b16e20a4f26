/*
 * Sets up the game's sound: the list of effects with their clips and volumes, the players for
 * music and effects, the start-up tasks and the click sound of buttons. Each effect is known by
 * one shared SoundIdentifier, which ties an entry in the list to the code that plays it. The music
 * player is made once and outlives scene changes, while the sound player belongs to a scene and is
 * found by SoundPlayerId. Sources go through AddRoutedSource, which sends them to the "Music" or
 * "Sound" mixer group.
 */
#include "game/Scenes/GameAudio.h"

#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/platform/PlatformServices.h"
#include "engine/ui/Button.h"
#include "framework/Audio/AudioMixerSource.h"
#include "framework/Audio/InitializeMusicPlayer.h"
#include "framework/Audio/InitializeSoundPlayers.h"
#include "framework/Audio/LinkedToAudioMixerSource.h"
#include "framework/Audio/MusicPlayer.h"
#include "framework/Audio/PlayMusic.h"
#include "framework/Audio/PlaySound.h"
#include "framework/Audio/SoundPlayer.h"

namespace DragRacing::Scenes {

using Korrin::Audio::SoundIdentifier;

namespace {

// Each call makes a new identifier, so two calls with the same text give two different objects.
// The accessors below therefore call it once each and keep the result.
std::shared_ptr<SoundIdentifier> Named(const char* comment)
{
    auto identifier = std::make_shared<SoundIdentifier>();
    identifier->_comment = comment;
    return identifier;
}

// The inner braces form a list of clips, here with a single one, that carries its own volume.
Korrin::Audio::SoundData Sound(const std::shared_ptr<SoundIdentifier>& identifier, const char* key, float volume)
{
    return {identifier, {Korrin::Audio::AudioClipSettings{AssetUtils::AssetReference(key), volume}}};
}

std::shared_ptr<Korrin::Audio::SoundList> Sounds()
{
    auto list = std::make_shared<Korrin::Audio::SoundList>();
    list->Sounds = {
        Sound(GameAudio::ButtonClick(), "audio/effects/button_click", 0.6f),
        Sound(GameAudio::CountdownBeep(), "audio/effects/countdown_beep", 0.7f),
        Sound(GameAudio::CountdownGo(), "audio/effects/countdown_go", 0.8f),
        Sound(GameAudio::GearShift(), "audio/effects/gear_shift", 0.8f),
        Sound(GameAudio::Nitro(), "audio/effects/nitro", 0.8f),
        Sound(GameAudio::TyreScreech(), "audio/effects/tyre_screech", 0.5f),
        Sound(GameAudio::WinSting(), "audio/effects/win_sting", 0.9f),
        Sound(GameAudio::LoseSting(), "audio/effects/lose_sting", 0.9f),
    };
    return list;
}

// Plays the object's sound on each click of its button; travels with the button when it is cloned.
class ClickSound final : public Engine::Component {
protected:
    // Subscribes while the object is enabled and lets go in OnDisable, so switching a button off
    // and on again does not make it sound twice per click. The sound is looked up at the click, so
    // the PlaySound may be added before or after this component.
    void OnEnable() override
    {
        auto* button = GetGameObject()->GetComponent<Engine::Button>();
        if (!button) return;
        _clicked = button->OnClick.SubscribeScoped([this] {
            if (auto* sound = GetGameObject()->GetComponent<Korrin::Audio::PlaySound>()) sound->Play();
        });
    }
    void OnDisable() override { _clicked.Reset(); }
    // The clone gets a fresh component without the subscription, which is tied to this object; it
    // subscribes to its own button when it is enabled.
    Engine::Component* CloneTo(Engine::GameObject& clone) const override { return clone.AddComponent<ClickSound>(); }

private:
    Engine::ScopedSubscription _clicked;
};

} // namespace

// Defines one accessor per sound. The static inside is created on the first call and then reused,
// so the sound list and the callers hold the same identifier.
#define ZORVANE_SOUND(name, comment)                                                                                   \
    const std::shared_ptr<SoundIdentifier>& GameAudio::name()                                                          \
    {                                                                                                                  \
        static const auto identifier = Named(comment);                                                                 \
        return identifier;                                                                                             \
    }
ZORVANE_SOUND(ButtonClick, "a tap on any button")
ZORVANE_SOUND(CountdownBeep, "3, 2, 1 of the start countdown")
ZORVANE_SOUND(CountdownGo, "GO")
ZORVANE_SOUND(GearShift, "the player's gear change")
ZORVANE_SOUND(Nitro, "the player's nitro fires")
ZORVANE_SOUND(TyreScreech, "the player's wheels spin")
ZORVANE_SOUND(WinSting, "the player won the race")
ZORVANE_SOUND(LoseSting, "the player lost the race")
#undef ZORVANE_SOUND

void GameAudio::AddRoutedSource(Engine::GameObject* object, const std::string& group)
{
    auto* source = object->AddComponent<Engine::AudioSource>();
    source->SetOutputAudioMixerGroup(std::make_shared<Engine::AudioMixerGroup>(group));
    object->AddComponent<Korrin::Audio::LinkedToAudioMixerSource>()->_audioSource = source;
}

// May be called from each scene: the mixer and the player are checked separately and made only if
// missing. The mixer comes first, and is created even when a music player is already there.
void GameAudio::CreateMusicPlayer()
{
    auto& runtime = Engine::Runtime::Current();
    if (!Korrin::Audio::AudioMixerSource::IsCreated()) {
        auto* mixer = Engine::GameObject::Create("AudioMixerSource");
        mixer->AddComponent<Korrin::Audio::AudioMixerSource>()->_audioMixer = Engine::PlatformServices::Current().AudioMixer();
        runtime.DontDestroyOnLoad(mixer);
    }
    if (runtime.FindObjectOfType<Korrin::Audio::MusicPlayer>(true)) return;
    auto* object = Engine::GameObject::Create("MusicPlayer");
    AddRoutedSource(object, "Music");
    // AddRoutedSource returns nothing, so the source it added is fetched back from the object.
    auto* source = object->GetComponent<Engine::AudioSource>();
    source->SetLoop(true);
    auto* player = object->AddComponent<Korrin::Audio::MusicPlayer>();
    player->_audioSource = source;
    // The curve runs from 0 to 1 over this duration, so the silent point at 0.5 comes after 1 of
    // the 2.
    player->_blendDuration = 2;
    // Down to silence at the middle, where the tracks switch, and back up.
    player->_blendVolumeCurve = Engine::Curve{{0, 1}, {0.5f, 0}, {1, 1}};
    // Keeps the music playing across scene loads; the check above then finds this player and does
    // not make a second one.
    runtime.DontDestroyOnLoad(object);
}

Korrin::Audio::SoundPlayer* GameAudio::CreateSoundPlayer()
{
    auto* object = Engine::GameObject::Create("SoundPlayer");
    // Woken only once its list is set: it reads the list when it wakes.
    object->SetActive(false);
    AddRoutedSource(object, "Sound");
    auto* player = object->AddComponent<Korrin::Audio::SoundPlayer>();
    // Registered for the scene and not kept on load, so each scene needs its own call. The id must
    // be the one AddClickSound uses, and both fields are set before the object wakes.
    player->ServiceLocatorScope = Korrin::Architecture::ServiceLocatorScope::Scene;
    player->ServiceLocatorId = SoundPlayerId;
    player->_audioSource = object->GetComponent<Engine::AudioSource>();
    player->_soundList = Sounds();
    object->SetActive(true);
    return player;
}

// Adds the tasks as children of the start-up object, with the two player tasks ahead of PlayMusic,
// which needs a music player to be ready.
void GameAudio::AddStartUpTasks(Engine::GameObject* startUp, const char* music)
{
    Engine::GameObject::Create("InitializeMusicPlayer", startUp)->AddComponent<Korrin::Audio::InitializeMusicPlayer>();
    Engine::GameObject::Create("InitializeSoundPlayers", startUp)->AddComponent<Korrin::Audio::InitializeSoundPlayers>();
    Engine::GameObject::Create("PlayMusic", startUp)->AddComponent<Korrin::Audio::PlayMusic>()->_clips = {AssetUtils::AssetReference(music)};
}

// The button must already be on its object, since ClickSound gives up if it finds none when
// enabled. Call it once per button: a second call would add another ClickSound and play the sound
// twice.
void GameAudio::AddClickSound(Engine::Button* button)
{
    auto* sound = button->GetGameObject()->AddComponent<Korrin::Audio::PlaySound>();
    sound->_serviceLocatorId = SoundPlayerId;
    sound->_soundIdentifier = ButtonClick();
    button->GetGameObject()->AddComponent<ClickSound>();
}

} // namespace DragRacing::Scenes
