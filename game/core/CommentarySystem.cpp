/*
 * Plays a commentary line as a chain of clips and announces the words of each one for the
 * captions. FillFromIndex loads the catalogue into soundInfos; PlayCommentrySound then finds the
 * id, plays the first clip at once and leaves the rest to the ClipSequence coroutine. The two
 * share index and subIndex, which name the line and the next clip to play. Only one sequence is
 * kept at a time, so a new line replaces the one in progress.
 */
#include "game/core/CommentarySystem.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/audio/AudioClips.h"
#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "game/core/Constants.h"
#include "game/core/PrefKeys.h"

namespace {
constexpr float kGapBetweenClips = 0.02f;
}

CommentarySystem::CommentarySystem() { Expose("StopCommentary", &CommentarySystem::StopCommentary); }

void CommentarySystem::Awake() { instance = this; }

void CommentarySystem::OnDestroy() {
    // Clears the shared reference only if it still points here, so a newer instance is not
    // dropped.
    if (instance.get() == this) instance.reset();
}

void CommentarySystem::PlayClip(const std::shared_ptr<engine::AudioClip>& clip) {
    if (!playSound) return;
    playSound->SetClip(clip);
    playSound->Play();
}

void CommentarySystem::PlayPart(size_t line, size_t part, bool english) {
    const SoundInfo& info = soundInfos[line];
    const auto& clips = english ? info.soundClipEnglish : info.soundClip;
    const auto& words = english ? info.textEnglish : info.text;
    PlayClip(clips[part]);
    // The caption is sent only when the clip has words; the length passed along is that of the
    // clip alone, without the gap.
    if (part < words.size() && !words[part].empty())
        lineSpoken.Emit(words[part], english ? "en" : "hi", static_cast<float>(clips[part]->length()));
}

void CommentarySystem::PlayCommentrySound(std::string_view soundId) {
    if (Constants::GetPref(PrefKeys::CommentaryManager) != 1) return;
    // The old sequence is stopped before the search, so even an unknown id ends the remaining
    // clips of the previous line.
    if (sequence_) {
        StopSequence(sequence_);
        sequence_ = {};
    }
    const int language = Constants::GetPref(PrefKeys::LanguageIndex);
    for (size_t i = 0; i < soundInfos.size(); ++i) {
        const SoundInfo& info = soundInfos[i];
        if (info.soundId != soundId) continue;
        // Any other stored language, such as -1, plays nothing.
        if (language != kEnglish && language != kHindi) continue;
        const bool english = language == kEnglish;
        const auto& clips = english ? info.soundClipEnglish : info.soundClip;
        if (clips.empty()) continue;  // no recording in this language
        // The loop does not stop at the first match: if an id occurs twice, the later playable
        // entry takes over.
        if (sequence_) StopSequence(sequence_);
        subIndex = 0;
        PlayPart(i, 0, english);
        index = static_cast<int>(i);
        // Must be set before the sequence starts: ClipSequence measures its first wait from clip
        // subIndex - 1, so 0 would index out of range.
        subIndex = 1;
        engine::Trace::Event("commentary", {{"id", info.soundId}, {"language", english ? "en" : "hi"}});
        sequence_ = StartSequence(ClipSequence(english));
    }
}

engine::Sequence CommentarySystem::ClipSequence(bool english) {
    while (index >= 0 && static_cast<size_t>(index) < soundInfos.size()) {
        const auto& clips = english ? soundInfos[static_cast<size_t>(index)].soundClipEnglish
                                    : soundInfos[static_cast<size_t>(index)].soundClip;
        if (subIndex >= static_cast<int>(clips.size())) break;
        // Waits out the clip now playing plus the gap: after a 1.5 s clip the next starts 1.52 s
        // later.
        const double wait = clips[static_cast<size_t>(subIndex - 1)]->length() + kGapBetweenClips;
        co_await engine::WaitForSeconds{static_cast<float>(wait)};
        PlayPart(static_cast<size_t>(index), static_cast<size_t>(subIndex), english);
        ++subIndex;
    }
}

int CommentarySystem::LanguageWhenTurnedOn() {
    const int stored = Constants::GetPref(PrefKeys::LanguageIndex);
    return stored == kHindi ? kHindi : kEnglish;
}

void CommentarySystem::StopCommentary() {
    if (playSound) playSound->Stop();
}

bool CommentarySystem::FillFromIndex(CommentarySystem& system) {
    const auto path = engine::AudioClips::AssetsDirectory() / "commentary" / "index.json";
    std::ifstream in(path);
    if (!in) {
        engine::log::Error("Cannot read the commentary catalogue " + path.string());
        return false;
    }
    nlohmann::json index;
    try {
        in >> index;
    } catch (const std::exception& e) {
        engine::log::Error(std::string("Damaged commentary catalogue: ") + e.what());
        return false;
    }
    // Cleared only after the file has parsed, so a missing or damaged catalogue leaves the lines
    // already loaded in place.
    system.soundInfos.clear();
    for (const auto& [id, line] : index.items()) {
        SoundInfo info;
        info.soundId = id;
        auto load = [&](const char* language, std::vector<std::shared_ptr<engine::AudioClip>>& out,
                        std::vector<std::string>& words) {
            if (!line.contains(language)) return;
            for (const auto& part : line[language])
                if (auto clip = engine::AudioClips::Load(part.value("clip", ""))) {
                    // Clip and words are added together, and a clip that does not load drops both,
                    // which keeps the two lists matched by position.
                    out.push_back(clip);
                    words.push_back(part.value("text", ""));
                }
        };
        load("en", info.soundClipEnglish, info.textEnglish);
        load("hi", info.soundClip, info.text);
        system.soundInfos.push_back(std::move(info));
    }
    return true;
}
