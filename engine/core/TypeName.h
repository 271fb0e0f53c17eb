#pragma once
// Readable class names for objects the engine creates on the game's behalf.
#include <string>
#include <typeinfo>

namespace engine {

std::string Demangle(const char* mangled);

// "Ns.Inner.Type" for Ns::Inner::Type.
template <class T>
std::string FullTypeName() {
    std::string n = Demangle(typeid(T).name());
    for (size_t p; (p = n.find("::")) != std::string::npos;) n.replace(p, 2, ".");
    return n;
}

// "Type" for Ns::Inner::Type.
template <class T>
std::string SimpleTypeName() {
    const std::string n = FullTypeName<T>();
    const size_t dot = n.rfind('.');
    return dot == std::string::npos ? n : n.substr(dot + 1);
}

}  // namespace engine
