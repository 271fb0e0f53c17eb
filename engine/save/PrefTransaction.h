#pragma once
// One player action's preference writes, kept together: a purchase with its coins, a
// payout with the level it clears. Opened on the current store (PlayerPrefs) for the
// life of the scope; scopes nest, and the outermost one commits as it ends. Writes are
// read back at once; a crash before the commit keeps none of them.
namespace engine {

class PrefTransaction {
public:
    PrefTransaction();
    ~PrefTransaction();
    PrefTransaction(const PrefTransaction&) = delete;
    PrefTransaction& operator=(const PrefTransaction&) = delete;
};

}  // namespace engine
