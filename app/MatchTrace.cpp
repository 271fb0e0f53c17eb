#include "app/MatchTrace.h"

#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Trace.h"

namespace app {

void TraceSounds(engine::World& world) {
    world.Service<engine::AudioSystem>().SetListener([](const engine::AudioEvent& event) {
        if (event.kind != engine::AudioEvent::Kind::Play && event.kind != engine::AudioEvent::Kind::OneShot) return;
        // The sound manager's channels are named after what they carry; commentary has its own event.
        if (event.source != "effects" && event.source != "reactions" && event.source != "music") return;
        engine::Trace::Event("sound", {{"id", event.clip}, {"channel", event.source}});
    });
}

}  // namespace app
