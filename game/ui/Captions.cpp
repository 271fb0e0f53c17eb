/*
 * Keeps two captions, a commentary line and a sound cue, each with its own expiry, and shows them
 * as one string. The static Line and Cue check their setting, trace the text and pass it to the
 * current instance, where Show stores it. Update clears what has expired, and both paths end in
 * Refresh, which writes the bar.
 */
#include "game/ui/Captions.h"

#include <algorithm>
#include <array>

#include "engine/core/Trace.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "game/core/Constants.h"
#include "game/core/PrefKeys.h"

namespace {

struct CueWords {
    std::string_view sound, en, hi;
};

constexpr std::array<CueWords, 6> kCues{{
    {"bowler", "BOWLER RUNS IN", "गेंदबाज़ दौड़ रहा है"},
    {"hit_ball", "BAT ON BALL", "बल्ले पर गेंद"},
    {"edge", "OFF THE EDGE", "बल्ले का किनारा"},
    {"crowd_clapping", "CROWD CHEERS", "दर्शकों की तालियाँ"},
    {"crowd_six", "CROWD ROARS", "दर्शकों का शोर"},
    {"wicket_break", "STUMPS BROKEN", "स्टंप बिखर गए"},
}};

}  // namespace

void Captions::Awake() { instance = this; }

void Captions::OnDestroy() {
    // If a newer Captions has already taken over `instance`, the end of the old one must not clear
    // it.
    if (instance.get() == this) instance.reset();
}

bool Captions::LinesOn() { return Constants::GetPref(PrefKeys::Captions) == 1; }
bool Captions::CuesOn() { return Constants::GetPref(PrefKeys::SoundCaptions) == 1; }

// The views point at string literals, so the words stay valid after the call.
std::string_view Captions::CueText(std::string_view soundId, bool hindi) {
    for (const CueWords& cue : kCues)
        if (cue.sound == soundId) return hindi ? cue.hi : cue.en;
    return {};
}

void Captions::Line(std::string_view text, std::string_view lang, float seconds) {
    if (!LinesOn()) return;
    engine::Trace::Event("caption", {{"text", std::string(text)}, {"lang", std::string(lang)}});
    // The trace above is written even when there is no instance to show the text.
    if (Captions* captions = instance.get()) captions->Show(captions->line_, text, seconds);
}

void Captions::Cue(std::string_view soundId) {
    if (!CuesOn()) return;
    const bool hindi = Constants::GetPref(PrefKeys::LanguageIndex) == 1;
    const std::string_view words = CueText(soundId, hindi);
    if (words.empty()) return;
    engine::Trace::Event("caption",
                         {{"text", std::string(words)}, {"lang", hindi ? "hi" : "en"}, {"cue", std::string(soundId)}});
    if (Captions* captions = instance.get()) captions->Show(captions->cue_, words, kCueSeconds);
}

// Replaces the part's earlier text at once. A line of 0.8 seconds stays up for 1.5.
void Captions::Show(Part& part, std::string_view text, float seconds) {
    part.text = std::string(text);
    // Real time: a caption over a paused match still goes.
    part.until = world().clock().unscaledTime() + std::max(seconds, kShortestSeconds);
    Refresh();
}

std::string Captions::showing() const {
    if (cue_.text.empty()) return line_.text;
    if (line_.text.empty()) return "[" + cue_.text + "]";
    return line_.text + "  [" + cue_.text + "]";
}

void Captions::Refresh() {
    const std::string text = showing();
    if (line) line->text = text;
    // True when the panel's state is wrong: active with no text, or hidden with some.
    if (panel && panel->activeSelf() == text.empty()) panel->SetActive(!text.empty());
}

void Captions::Update() {
    const double now = world().clock().unscaledTime();
    bool changed = false;
    for (Part* part : {&line_, &cue_})
        if (!part->text.empty() && now >= part->until) {
            part->text.clear();
            changed = true;
        }
    if (changed) Refresh();
}
