#pragma once
// Hands an https address to the desktop's own opener (a browser), through SDL; no
// shell is involved. False, with a log line, when it cannot be opened or the address
// is not https.
#include <string>

namespace engine {

bool OpenUrl(const std::string& url);

}  // namespace engine
