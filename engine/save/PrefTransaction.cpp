/*
 * Ties PlayerPrefs::Begin and Commit to a scope, so they always pair.
 */
#include "engine/save/PrefTransaction.h"

#include "engine/save/PlayerPrefs.h"

namespace engine {

PrefTransaction::PrefTransaction() { PlayerPrefs::Begin(); }
PrefTransaction::~PrefTransaction() { PlayerPrefs::Commit(); }

}  // namespace engine
