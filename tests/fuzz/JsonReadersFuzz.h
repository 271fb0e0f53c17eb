#pragma once
// One input through every reader of outside JSON: the game-switch record, the device
// advert settings, the low-end device list, the remote-configuration document and the
// remote values inside it. Returns normally for any input; a broken invariant aborts.
#include <cstddef>
#include <cstdint>

namespace fuzz {

void JsonReaders(const uint8_t* data, size_t size);

}  // namespace fuzz
