#pragma once
// How this run passes through the start-up scenes, decided by the program before the
// first scene. The player's own launch takes the whole chain: the advert start-up scene,
// the consent scene, then the scene that builds the menu root. Automated runs (headless,
// bots, replays, a scene asked for by name) build everything in the first scene and go
// straight on, as they always have.
struct StartupChain {
    // The whole chain, with its waits.
    static inline bool full = false;
    // Whether the consent dialog may be put up (a run on a save kept in memory has nothing
    // to keep the answer in, so it does not ask).
    static inline bool askConsent = false;

    static void Reset() { full = askConsent = false; }
};
