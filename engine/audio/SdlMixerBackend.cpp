#include "engine/audio/SdlMixerBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <set>

#include "engine/core/BoundedCache.h"
#include "engine/core/Log.h"
#include "engine/core/MemoryLedger.h"
#include "engine/platform/SharedLibrary.h"

namespace engine {
namespace {

// SDL2_mixer and its decoders (some thirty libraries) load with the first sound device, never
// in a silent run.
struct MixerFunctions {
    decltype(&::Mix_AllocateChannels) AllocateChannels = nullptr;
    decltype(&::Mix_CloseAudio) CloseAudio = nullptr;
    decltype(&::Mix_FreeChunk) FreeChunk = nullptr;
    decltype(&::Mix_GetChunk) GetChunk = nullptr;
    decltype(&::Mix_GroupAvailable) GroupAvailable = nullptr;
    decltype(&::Mix_GroupChannels) GroupChannels = nullptr;
    decltype(&::Mix_GroupOldest) GroupOldest = nullptr;
    decltype(&::Mix_HaltChannel) HaltChannel = nullptr;
    decltype(&::Mix_Init) Init = nullptr;
    decltype(&::Mix_LoadWAV_RW) LoadWAV_RW = nullptr;
    decltype(&::Mix_OpenAudio) OpenAudio = nullptr;
    decltype(&::Mix_Pause) Pause = nullptr;
    decltype(&::Mix_PlayChannel) PlayChannel = nullptr;
    decltype(&::Mix_Playing) Playing = nullptr;
    decltype(&::Mix_Quit) Quit = nullptr;
    decltype(&::Mix_ReserveChannels) ReserveChannels = nullptr;
    decltype(&::Mix_Resume) Resume = nullptr;
    decltype(&::Mix_Volume) Volume = nullptr;
};

SharedLibrary& MixerLibrary() {
    static SharedLibrary library("libSDL2_mixer-2.0.so.0");
    return library;
}

// The mixer's functions; call only once MixerLoaded() said yes.
const MixerFunctions& Mixer() {
    static const MixerFunctions functions = [] {
        MixerFunctions m;
        SharedLibrary& library = MixerLibrary();
        library.Bind(m.AllocateChannels, "Mix_AllocateChannels");
        library.Bind(m.CloseAudio, "Mix_CloseAudio");
        library.Bind(m.FreeChunk, "Mix_FreeChunk");
        library.Bind(m.GetChunk, "Mix_GetChunk");
        library.Bind(m.GroupAvailable, "Mix_GroupAvailable");
        library.Bind(m.GroupChannels, "Mix_GroupChannels");
        library.Bind(m.GroupOldest, "Mix_GroupOldest");
        library.Bind(m.HaltChannel, "Mix_HaltChannel");
        library.Bind(m.Init, "Mix_Init");
        library.Bind(m.LoadWAV_RW, "Mix_LoadWAV_RW");
        library.Bind(m.OpenAudio, "Mix_OpenAudio");
        library.Bind(m.Pause, "Mix_Pause");
        library.Bind(m.PlayChannel, "Mix_PlayChannel");
        library.Bind(m.Playing, "Mix_Playing");
        library.Bind(m.Quit, "Mix_Quit");
        library.Bind(m.ReserveChannels, "Mix_ReserveChannels");
        library.Bind(m.Resume, "Mix_Resume");
        library.Bind(m.Volume, "Mix_Volume");
        return m;
    }();
    return functions;
}

bool MixerLoaded(std::string& whyNot) {
    Mixer();
    if (MixerLibrary().ok()) return true;
    whyNot = "SDL2_mixer: " + MixerLibrary().error();
    return false;
}

constexpr int kOneShotChannels = 8;
constexpr int kVoiceTag = 1;
constexpr int kOneShotTag = 2;

// Decodes a clip file. The file is closed here: SDL2_mixer leaves it open when it cannot
// read it as a sound.
Mix_Chunk* Decode(const std::string& path) {
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    if (!file) return nullptr;
    Mix_Chunk* chunk = Mixer().LoadWAV_RW(file, 0);
    SDL_RWclose(file);
    return chunk;
}

struct ChunkFree {
    void operator()(Mix_Chunk* chunk) const { Mixer().FreeChunk(chunk); }
};
using ChunkPtr = std::unique_ptr<Mix_Chunk, ChunkFree>;

// Decoded sound kept for replaying (at 44.1 kHz stereo, about 35 s of it: the music loops and
// the most recent effects and commentary); past it the clips heard longest ago and not playing
// are decoded again, on a loader thread, when next wanted.
constexpr size_t kDecodedBudgetBytes = 6u << 20;

int MixVolume(float volume) { return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f); }

// A voice waiting for its clip to be decoded.
struct PendingPlay {
    std::string path;
    std::string clipName;
    int volume;
    bool loop;
};

// The process-wide mixer: SDL2_mixer has one output, whatever the number of worlds.
// Decoding a music track takes tens of milliseconds, so a voice's clip that is not decoded
// yet is decoded on a loader thread and starts when it is ready; `lock` guards what the
// loaders share with the game's thread (chunks, unplayable, loading, pending).
struct Device {
    std::mutex lock;
    int users = 0;
    bool failed = false;
    std::string failure;
    std::vector<bool> voiceInUse;                                     // reserved channels 0..n-1
    BoundedCache<std::string, ChunkPtr> chunks{kDecodedBudgetBytes};  // by file
    std::set<std::string> unplayable;
    std::set<std::string> loading;
    std::map<int, PendingPlay> pending;  // by voice
    // SDL's own threads, not std::thread: SDL keeps per-thread state (its error text) that it
    // frees only for threads it started.
    struct Loader {
        SDL_Thread* thread;
        std::shared_ptr<std::atomic<bool>> done;
    };
    struct LoadJob {
        Device* device;
        std::string path;
        std::string clipName;
        std::shared_ptr<std::atomic<bool>> done;
    };
    std::vector<Loader> loaders;

    bool Acquire(std::string& whyNot) {
        if (users > 0) {
            ++users;
            return true;
        }
        if (failed) {
            whyNot = failure;
            return false;
        }
        std::string notLoaded;
        if (!MixerLoaded(notLoaded)) return Fail(notLoaded, whyNot);
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) < 0) return Fail("SDL audio: " + std::string(SDL_GetError()), whyNot);
        if ((Mixer().Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0)
            log::Warning("SDL2_mixer has no Ogg Vorbis support (" + std::string(Mix_GetError()) + ")");
        if (Mixer().OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) < 0) {
            std::string reason = "SDL2_mixer: " + std::string(Mix_GetError());
            Mixer().Quit();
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
        for (Loader& l : loaders) SDL_WaitThread(l.thread, nullptr);
        loaders.clear();
        pending.clear();
        loading.clear();
        Mixer().HaltChannel(-1);
        chunks.Clear();
        MemoryLedger::Set("decoded audio", 0, 0);
        unplayable.clear();
        Mixer().CloseAudio();
        Mixer().Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    // Voices take the first channels (reserved, so Mixer().PlayChannel(-1) never picks
    // them); the one-shot pool comes after.
    void Layout() {
        const int voices = static_cast<int>(voiceInUse.size());
        Mixer().AllocateChannels(voices + kOneShotChannels);
        Mixer().ReserveChannels(voices);
        if (voices > 0) Mixer().GroupChannels(0, voices - 1, kVoiceTag);
        Mixer().GroupChannels(voices, voices + kOneShotChannels - 1, kOneShotTag);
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
        {
            std::lock_guard<std::mutex> guard(lock);
            pending.erase(channel);
        }
        Mixer().HaltChannel(channel);
        voiceInUse[channel] = false;
    }

    // Decoded now, on the caller's thread (short effects), and started with `lock` held so the
    // clip cannot be let go between being found and starting.
    void PlayOneShot(const AudioClip& clip, int volume) {
        const std::string path = clip.file().string();
        {
            std::lock_guard<std::mutex> guard(lock);
            if (Mix_Chunk* kept = Find(path)) return StartOneShot(kept, volume);
            if (unplayable.count(path)) return;
        }
        Mix_Chunk* decoded = Decode(path);
        std::lock_guard<std::mutex> guard(lock);
        if (Mix_Chunk* chunk = Keep(path, clip.name(), decoded)) StartOneShot(chunk, volume);
    }

    static void StartOneShot(Mix_Chunk* chunk, int volume) {
        int channel = Mixer().GroupAvailable(kOneShotTag);
        if (channel < 0) channel = Mixer().GroupOldest(kOneShotTag);
        if (channel < 0) return;
        Mixer().HaltChannel(channel);
        Mixer().Volume(channel, volume);
        Mixer().PlayChannel(channel, chunk, 0);
    }

    // With `lock` held: files the loaders and the game's thread decoded at once keep one chunk.
    Mix_Chunk* Keep(const std::string& path, const std::string& clipName, Mix_Chunk* chunk) {
        if (!chunk) {
            if (unplayable.insert(path).second)
                log::Error("Cannot play audio clip '" + clipName + "' (" + path + "): " + Mix_GetError());
            return nullptr;
        }
        if (Mix_Chunk* kept = Find(path)) {
            Mixer().FreeChunk(chunk);
            return kept;
        }
        const size_t bytes = chunk->alen;
        Mix_Chunk* kept =
            chunks.Insert(path, ChunkPtr(chunk), bytes, [](const ChunkPtr& c) { return Playing(c.get()); }).get();
        MemoryLedger::Set("decoded audio", chunks.bytes(), chunks.size());
        return kept;
    }

    // With `lock` held: the decoded clip of `path`, if kept, now the most recently used.
    Mix_Chunk* Find(const std::string& path) {
        chunks.NextRound();
        const ChunkPtr* kept = chunks.Find(path);
        return kept ? kept->get() : nullptr;
    }

    // Whether a channel is playing `chunk` (it must not be freed then).
    static bool Playing(const Mix_Chunk* chunk) {
        const int channels = Mixer().AllocateChannels(-1);
        for (int c = 0; c < channels; ++c)
            if (Mixer().Playing(c) && Mixer().GetChunk(c) == chunk) return true;
        return false;
    }

    static void Start(int voice, Mix_Chunk* chunk, int volume, bool loop, const std::string& clipName) {
        Mixer().HaltChannel(voice);
        Mixer().Volume(voice, volume);
        if (Mixer().PlayChannel(voice, chunk, loop ? -1 : 0) < 0)
            log::Error("Cannot play audio clip '" + clipName + "': " + Mix_GetError());
    }

    void Play(int voice, const AudioClip& clip, int volume, bool loop) {
        const std::string path = clip.file().string();
        std::lock_guard<std::mutex> guard(lock);
        pending.erase(voice);
        if (Mix_Chunk* kept = Find(path)) {
            Start(voice, kept, volume, loop, clip.name());
            return;
        }
        if (unplayable.count(path)) return;
        Mixer().HaltChannel(voice);
        pending[voice] = {path, clip.name(), volume, loop};
        if (!loading.insert(path).second) return;
        std::erase_if(loaders, [](Loader& l) {
            if (!*l.done) return false;
            SDL_WaitThread(l.thread, nullptr);
            return true;
        });
        auto done = std::make_shared<std::atomic<bool>>(false);
        auto* job = new LoadJob{this, path, clip.name(), done};
        SDL_Thread* thread = SDL_CreateThread(
            [](void* data) {
                std::unique_ptr<LoadJob> job(static_cast<LoadJob*>(data));
                // Behind the game's own thread: on a small machine the music decodes while the
                // window and the first frames get ready.
                setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), 10);
                job->device->Loaded(job->path, job->clipName, Decode(job->path));
                *job->done = true;
                return 0;
            },
            "clip loader", job);
        if (!thread) {  // no thread to be had: decode here and now
            delete job;
            Loaded(path, clip.name(), Decode(path), true);
            return;
        }
        loaders.push_back({thread, done});
    }

    // On a loader thread: `path` is decoded (or could not be); start the voices waiting for it.
    void Loaded(const std::string& path, const std::string& clipName, Mix_Chunk* decoded, bool locked = false) {
        std::unique_lock<std::mutex> guard(lock, std::defer_lock);
        if (!locked) guard.lock();
        loading.erase(path);
        Mix_Chunk* chunk = Keep(path, clipName, decoded);
        for (auto it = pending.begin(); it != pending.end();) {
            if (it->second.path != path) {
                ++it;
                continue;
            }
            if (chunk) Start(it->first, chunk, it->second.volume, it->second.loop, it->second.clipName);
            it = pending.erase(it);
        }
    }

    void Stop(int voice) {
        std::lock_guard<std::mutex> guard(lock);
        pending.erase(voice);
        Mixer().HaltChannel(voice);
    }

    void SetVolume(int voice, int volume) {
        std::lock_guard<std::mutex> guard(lock);
        if (auto it = pending.find(voice); it != pending.end()) it->second.volume = volume;
        Mixer().Volume(voice, volume);
    }

    bool IsPlaying(int voice) {
        std::lock_guard<std::mutex> guard(lock);
        return pending.count(voice) > 0 || Mixer().Playing(voice) != 0;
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

void SdlMixerBackend::ForgetFailedOpen() {
    Device& device = TheDevice();
    if (device.users > 0) return;
    device.failed = false;
    device.failure.clear();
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
    TheDevice().Play(voice, clip, MixVolume(volume), loop);
}

void SdlMixerBackend::PlayOneShot(const AudioClip& clip, float volume, double) {
    TheDevice().PlayOneShot(clip, MixVolume(volume));
}

void SdlMixerBackend::Stop(int voice) { TheDevice().Stop(voice); }

void SdlMixerBackend::SetVolume(int voice, float volume) { TheDevice().SetVolume(voice, MixVolume(volume)); }

void SdlMixerBackend::SetPaused(bool paused) {
    if (paused)
        Mixer().Pause(-1);
    else
        Mixer().Resume(-1);
}

bool SdlMixerBackend::IsPlaying(int voice, double) const { return TheDevice().IsPlaying(voice); }

}  // namespace engine
