#pragma once
// How an instant replay spends its time: which recorded seconds it shows and how fast.
// It runs at the game's speed up to the contact, slows right down through it, and runs
// at the game's speed again after, so the bat on the ball (or the ball on the stumps)
// is seen clearly.
struct ReplayTimeline {
    double from = 0;      // recorded seconds where the replay begins
    double to = 0;        // ... and where it ends
    double slowFrom = 0;  // the slowed span of recorded time, inside [from, to]
    double slowTo = 0;
    double slowRate = 1;  // recorded seconds a replay second inside the slowed span

    // The replay of a recording kept from `first` to `last` with its contact at `contact`.
    static ReplayTimeline Around(double first, double last, double contact);

    // Replay seconds from start to end.
    double Duration() const;
    // The recorded second shown `elapsed` replay seconds in (clamped to [from, to]).
    double RecordedAt(double elapsed) const;
};
