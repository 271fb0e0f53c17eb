#pragma once
// A shared library opened by name when the game first needs it, so a run that never plays a
// sound or draws Hindi text does not load it (nor the dozens of libraries it pulls in).
#include <string>

namespace engine {

class SharedLibrary {
public:
    // Opens `soname` (e.g. "libSDL2_mixer-2.0.so.0"); it stays loaded for the process's life.
    explicit SharedLibrary(const char* soname);
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;

    // Whether the library and every function bound so far were found.
    bool ok() const { return handle_ != nullptr && error_.empty(); }
    // Why not, when not.
    const std::string& error() const { return error_; }

    // Points `function` at the library's function `name`; on failure it stays null and ok() is false.
    template <class F>
    void Bind(F*& function, const char* name) {
        function = reinterpret_cast<F*>(Find(name));
    }

private:
    void* Find(const char* name);

    void* handle_ = nullptr;
    std::string error_;
};

}  // namespace engine
