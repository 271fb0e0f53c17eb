// The libFuzzer entry point over the JSON readers (built with clang: tests/fuzz/CMakeLists.txt).
#include "tests/fuzz/JsonReadersFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::JsonReaders(data, size);
    return 0;
}
