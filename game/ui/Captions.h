#pragma once
// Captions along the bottom of the screen: each commentary line in its language while it
// plays ("Captions" 1), and short words for the main sound cues — the bowler's run-up,
// bat on ball or an edge, the crowd at a boundary, the stumps ("SoundCaptions" 1). Each
// caption shown is traced as "caption"; with both settings off nothing shows or is traced.
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

class Captions : public engine::Component {
public:
    static constexpr float kShortestSeconds = 1.5f;  // a caption stays up at least this long
    static constexpr float kCueSeconds = 1.5f;

    static inline engine::Ref<Captions> instance;

    engine::Ref<engine::GameObject> panel;  // hidden while there is nothing to say
    engine::Ref<engine::Text> line;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    static bool LinesOn();
    static bool CuesOn();
    // A commentary line starting to play, `seconds` long; `lang` "en" or "hi".
    static void Line(std::string_view text, std::string_view lang, float seconds);
    // A sound effect asked for: a caption if it is one of the main cues.
    static void Cue(std::string_view soundId);
    // The cue's words, empty for a sound with no caption.
    static std::string_view CueText(std::string_view soundId, bool hindi);

    // What the bar says now: the line, and a cue in brackets beside it.
    std::string showing() const;

private:
    struct Part {
        std::string text;
        double until = 0;  // real seconds
    };
    void Show(Part& part, std::string_view text, float seconds);
    void Refresh();
    Part line_, cue_;
};
