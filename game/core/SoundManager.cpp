/*
 * Plays effects, crowd reactions and music by looking up a text id in the clip lists and handing
 * the clip to that kind's channel. The stored settings are read at each play request, so a change
 * counts from the next request, while sound already playing needs SoundOff, CommentaryOff or
 * another PlayMusic call to stop. FillDefaultClips fills the lists, and an id missing from them
 * plays nothing.
 */
#include "game/core/SoundManager.h"

#include "engine/audio/AudioClips.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/Constants.h"
#include "game/core/PrefKeys.h"

SoundManager::SoundManager() {
    Expose("SoundOff", &SoundManager::SoundOff);
    Expose("CommentaryOff", &SoundManager::CommentaryOff);
}

void SoundManager::Awake() { instance = this; }

void SoundManager::Start() { PlayMusic("main_menu", 0.3f); }

// Both effect channels come through here, so the "SoundManager" setting gates crowd reactions as
// well as effects.
void SoundManager::PlayOn(engine::AudioSource* channel, std::string_view soundId) {
    if (Constants::GetPref(PrefKeys::SoundManager) != 1) return;
    for (const SoundInfo& info : soundInfos) {
        if (info.soundId != soundId) continue;
        if (!channel) {
            engine::log::Warning("SoundManager on '" + name() + "' has no channel for '" + info.soundId + "'");
            return;
        }
        // The search goes on after a match, so with duplicate ids the last entry's clip is the one
        // left on the channel.
        channel->SetClip(info.soundClip);
        channel->Play();
    }
}

void SoundManager::PlaySound(std::string_view soundId) {
    // Emitted before the setting is checked, so listeners hear of the effect even when sound is
    // off.
    effectPlayed.Emit(soundId);
    PlayOn(playSound.get(), soundId);
}

void SoundManager::PlayCommentrySound(std::string_view soundId) {
    effectPlayed.Emit(soundId);
    PlayOn(playSoundForCommentry.get(), soundId);
}

void SoundManager::PlayMusic(std::string_view musicId, float volume) {
    engine::AudioSource* channel = playMusic.get();
    if (Constants::GetPref(PrefKeys::MusicManager) != 1) {
        // With music switched off, a request for any track also silences the one playing, and the
        // id is not looked up.
        if (channel) channel->Stop();
        return;
    }
    for (const MusicInfo& info : musicInfos) {
        if (info.musicId != musicId) continue;
        if (!channel) {
            engine::log::Warning("SoundManager on '" + name() + "' has no music channel for '" + info.musicId + "'");
            return;
        }
        channel->SetClip(info.musicClip);
        channel->Play();
        channel->SetVolume(volume);
    }
}

void SoundManager::SoundOff() {
    if (playSound) playSound->Stop();
}

void SoundManager::CommentaryOff() {
    if (playSoundForCommentry) playSoundForCommentry->Stop();
}

const std::vector<std::string>& SoundManager::EffectIds() {
    static const std::vector<std::string> ids = {"ball_pitch",     "bat_swipe",          "bowler",
                                                 "button_clicked", "check_point",        "coins",
                                                 "cheerleader",    "crowd_clapping",     "crowd_out1",
                                                 "crowd_out2",     "crowd_six",          "good",
                                                 "perfect",        "hit_ball",           "leaderboard_completed",
                                                 "missed_shot",    "opponent_selection", "wicket_break"};
    return ids;
}

const std::vector<std::string>& SoundManager::MusicIds() {
    static const std::vector<std::string> ids = {"main_menu", "crowd"};
    return ids;
}

// Replaces both lists rather than adding to them, so a second call leaves no duplicates. A clip
// that fails to load gets no entry, and its id then stays silent without a warning.
void SoundManager::FillDefaultClips(SoundManager& manager) {
    manager.soundInfos.clear();
    for (const auto& id : EffectIds())
        if (auto clip = engine::AudioClips::Load(id)) manager.soundInfos.push_back({id, clip});
    manager.musicInfos.clear();
    for (const auto& id : MusicIds())
        if (auto clip = engine::AudioClips::Load(id)) manager.musicInfos.push_back({id, clip});
}
