#include "engine/audio/SdlMixerBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <map>
#include <set>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr int kOneShotChannels = 8;
constexpr int kVoiceTag = 1;
constexpr int kOneShotTag = 2;

int MixVolume(float volume) { return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f); }

// The process-wide mixer: SDL2_mixer has one output, whatever the number of worlds.
struct Device {
    int users = 0;
    bool failed = false;
    std::string failure;
    std::vector<bool> voiceInUse;  // reserved channels 0..n-1
    std::map<std::string, Mix_Chunk*> chunks;
    std::set<std::string> unplayable;

    bool Acquire(std::string& whyNot) {
        if (users > 0) {
            ++users;
            return true;
        }
        if (failed) {
            whyNot = failure;
            return false;
        }
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) < 0) return Fail("SDL audio: " + std::string(SDL_GetError()), whyNot);
        if ((Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0)
            log::Warning("SDL2_mixer has no Ogg Vorbis support (" + std::string(Mix_GetError()) + ")");
        if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) < 0) {
            std::string reason = "SDL2_mixer: " + std::string(Mix_GetError());
            Mix_Quit();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return Fail(reason, whyNot);
        }
        voiceInUse.clear();
        Layout();
        users = 1;
        return true;
    }

    bool Fail(std::string reason, std::string& whyNot) {
        failed = true;
        failure = std::move(reason);
        whyNot = failure;
        return false;
    }

    void Release() {
        if (users == 0 || --users > 0) return;
        Mix_HaltChannel(-1);
        for (auto& [path, chunk] : chunks) Mix_FreeChunk(chunk);
        chunks.clear();
        unplayable.clear();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    // Voices take the first channels (reserved, so Mix_PlayChannel(-1) never picks
    // them); the one-shot pool comes after.
    void Layout() {
        const int voices = static_cast<int>(voiceInUse.size());
        Mix_AllocateChannels(voices + kOneShotChannels);
        Mix_ReserveChannels(voices);
        if (voices > 0) Mix_GroupChannels(0, voices - 1, kVoiceTag);
        Mix_GroupChannels(voices, voices + kOneShotChannels - 1, kOneShotTag);
    }

    int OpenVoice() {
        for (size_t i = 0; i < voiceInUse.size(); ++i)
            if (!voiceInUse[i]) {
                voiceInUse[i] = true;
                return static_cast<int>(i);
            }
        voiceInUse.push_back(true);
        Layout();
        return static_cast<int>(voiceInUse.size() - 1);
    }

    void CloseVoice(int channel) {
        if (channel < 0 || channel >= static_cast<int>(voiceInUse.size())) return;
        Mix_HaltChannel(channel);
        voiceInUse[channel] = false;
    }

    Mix_Chunk* Chunk(const AudioClip& clip) {
        const std::string path = clip.file().string();
        if (auto it = chunks.find(path); it != chunks.end()) return it->second;
        if (unplayable.count(path)) return nullptr;
        Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
        if (!chunk) {
            log::Error("Cannot play audio clip '" + clip.name() + "' (" + path + "): " + Mix_GetError());
            unplayable.insert(path);
            return nullptr;
        }
        chunks.emplace(path, chunk);
        return chunk;
    }
};

Device& TheDevice() {
    static Device device;
    return device;
}

}  // namespace

std::unique_ptr<SdlMixerBackend> SdlMixerBackend::Open(std::string& whyNot) {
    if (!TheDevice().Acquire(whyNot)) return nullptr;
    return std::unique_ptr<SdlMixerBackend>(new SdlMixerBackend());
}

SdlMixerBackend::~SdlMixerBackend() {
    for (int channel : voices_) TheDevice().CloseVoice(channel);
    TheDevice().Release();
}

std::string SdlMixerBackend::DriverName() {
    const char* name = SDL_GetCurrentAudioDriver();
    return name ? name : "";
}

int SdlMixerBackend::OpenVoice() {
    const int channel = TheDevice().OpenVoice();
    voices_.push_back(channel);
    return channel;
}

void SdlMixerBackend::CloseVoice(int voice) {
    auto it = std::find(voices_.begin(), voices_.end(), voice);
    if (it == voices_.end()) return;
    voices_.erase(it);
    TheDevice().CloseVoice(voice);
}

void SdlMixerBackend::Play(int voice, const AudioClip& clip, float volume, bool loop, double) {
    Mix_Chunk* chunk = TheDevice().Chunk(clip);
    if (!chunk) return;
    Mix_HaltChannel(voice);
    Mix_Volume(voice, MixVolume(volume));
    if (Mix_PlayChannel(voice, chunk, loop ? -1 : 0) < 0)
        log::Error("Cannot play audio clip '" + clip.name() + "': " + Mix_GetError());
}

void SdlMixerBackend::PlayOneShot(const AudioClip& clip, float volume, double) {
    Mix_Chunk* chunk = TheDevice().Chunk(clip);
    if (!chunk) return;
    int channel = Mix_GroupAvailable(kOneShotTag);
    if (channel < 0) channel = Mix_GroupOldest(kOneShotTag);
    if (channel < 0) return;
    Mix_HaltChannel(channel);
    Mix_Volume(channel, MixVolume(volume));
    Mix_PlayChannel(channel, chunk, 0);
}

void SdlMixerBackend::Stop(int voice) { Mix_HaltChannel(voice); }

void SdlMixerBackend::SetVolume(int voice, float volume) { Mix_Volume(voice, MixVolume(volume)); }

void SdlMixerBackend::SetPaused(bool paused) {
    if (paused)
        Mix_Pause(-1);
    else
        Mix_Resume(-1);
}

bool SdlMixerBackend::IsPlaying(int voice, double) const { return Mix_Playing(voice) != 0; }

}  // namespace engine
