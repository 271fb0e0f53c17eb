#pragma once
// The scene's sound effects, crowd reactions and music, chosen by text identifiers.
// Three channels: effects (`playSound`), crowd reactions over the effects
// (`playSoundForCommentry`) and music (`playMusic`). The stored settings
// "SoundManager" and "MusicManager" must be 1 for effects and music to play.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/Signal.h"

struct SoundInfo {
    std::string soundId;
    std::shared_ptr<engine::AudioClip> soundClip;
};

struct MusicInfo {
    std::string musicId;
    std::shared_ptr<engine::AudioClip> musicClip;
};

class SoundManager : public engine::Component {
public:
    // The scene's sound manager: set when one wakes, empty once it is destroyed.
    static inline engine::Ref<SoundManager> instance;
    // Each effect asked for, whether or not sound is on (the captions may show it).
    static inline Signal<std::string_view> effectPlayed;

    engine::Ref<engine::AudioSource> playSound;
    engine::Ref<engine::AudioSource> playSoundForCommentry;
    std::vector<SoundInfo> soundInfos;
    engine::Ref<engine::AudioSource> playMusic;
    std::vector<MusicInfo> musicInfos;

    SoundManager();

    void Awake() override;
    void Start() override;

    void PlaySound(std::string_view soundId);
    void PlayCommentrySound(std::string_view soundId);
    // volume 0..1 (0.3 for the menu and crowd loops).
    void PlayMusic(std::string_view musicId, float volume);
    void SoundOff();
    void CommentaryOff();

    // Every effect and music identifier of the game, with its generated clip.
    static void FillDefaultClips(SoundManager& manager);
    static const std::vector<std::string>& EffectIds();
    static const std::vector<std::string>& MusicIds();

private:
    void PlayOn(engine::AudioSource* channel, std::string_view soundId);
};
