#pragma once
// Speaks short commentary lines by id, in English or Hindi, on one voice channel.
// The stored "CommentaryManager" must be 1 and "LanguageIndex" 0 (English) or 1 (Hindi).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"
#include "game/core/Signal.h"

class CommentarySystem : public engine::Component {
public:
    // One line of the catalogue: its clips in speaking order, per language.
    struct SoundInfo {
        std::string soundId;
        std::vector<std::shared_ptr<engine::AudioClip>> soundClip;         // Hindi
        std::vector<std::shared_ptr<engine::AudioClip>> soundClipEnglish;  // English
        std::vector<std::string> text;                                     // what each Hindi clip says
        std::vector<std::string> textEnglish;                              // what each English clip says
    };

    // Each line as it starts to play: its words, "en" or "hi", and how long it sounds
    // (the captions show it meanwhile).
    static inline Signal<std::string_view, std::string_view, float> lineSpoken;

    static inline engine::Ref<CommentarySystem> instance;

    engine::Ref<engine::AudioSource> playSound;
    std::vector<SoundInfo> soundInfos;
    int index = 0;
    int subIndex = 0;

    CommentarySystem();

    void Awake() override;
    void OnDestroy() override;

    void PlayCommentrySound(std::string_view soundId);
    void StopCommentary();

    static constexpr int kEnglish = 0;
    static constexpr int kHindi = 1;
    // The language to store when commentary is turned on: the stored one if it is English
    // or Hindi, else English. Turning commentary off remotely stores no language (-1),
    // which would keep a switch turned back on silent for good.
    static int LanguageWhenTurnedOn();

    // The catalogue of assets/commentary/index.json; false (and an error line) if unreadable.
    static bool FillFromIndex(CommentarySystem& system);

private:
    engine::Sequence ClipSequence(bool english);
    void PlayClip(const std::shared_ptr<engine::AudioClip>& clip);
    // Plays clip `part` of line `line` and tells the captions what it says.
    void PlayPart(size_t line, size_t part, bool english);
    engine::SequenceId sequence_;
};
