/*
 * Around cuts the recording into three spans (normal, slowed, normal), and Duration and RecordedAt
 * then work from those fields alone.
 */
#include "game/gameplay/ReplayTimeline.h"

#include <algorithm>

namespace {
constexpr double kBeforeContact = 1.2;  // recorded seconds shown before the contact
constexpr double kAfterContact = 3.5;   // ... and at most after it
constexpr double kSlowBefore = 0.3;     // the slowed span around the contact
constexpr double kSlowAfter = 0.4;
constexpr double kSlowRate = 0.25;  // a quarter of the game's speed
}  // namespace

ReplayTimeline ReplayTimeline::Around(double first, double last, double contact) {
    ReplayTimeline t;
    // Reversed ends collapse to the single moment `first`, which also keeps clamp's bounds in
    // order.
    if (last < first) last = first;
    contact = std::clamp(contact, first, last);
    t.from = std::max(first, contact - kBeforeContact);
    t.to = std::min(last, contact + kAfterContact);
    t.slowFrom = std::max(t.from, contact - kSlowBefore);
    t.slowTo = std::min(t.to, contact + kSlowAfter);
    t.slowRate = kSlowRate;
    return t;
}

double ReplayTimeline::Duration() const {
    const double slowed = std::max(0.0, slowTo - slowFrom);
    // A contact at 10 in a recording of 0 to 20 shows 8.8 to 13.5; its 0.7 slowed seconds last
    // 2.8, so the replay takes 6.8.
    return (to - from - slowed) + slowed / slowRate;
}

double ReplayTimeline::RecordedAt(double elapsed) const {
    elapsed = std::max(0.0, elapsed);
    const double before = slowFrom - from;
    if (elapsed <= before) return from + elapsed;
    elapsed -= before;
    const double slowedSpan = (slowTo - slowFrom) / slowRate;
    // In that replay 1.7 seconds in is 0.8 past the normal span, showing 9.7 + 0.2 = 9.9.
    if (elapsed <= slowedSpan) return slowFrom + elapsed * slowRate;
    elapsed -= slowedSpan;
    return std::min(to, slowTo + elapsed);
}
