#pragma once
// Typed fields out of a remote JSON object, for the readers of the remote records. Each
// reader keeps its own way with a key of the wrong kind: the device advert settings stop
// at the first one, the game switches note it and read on.
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace json_fields {

using Json = nlohmann::ordered_json;

// What a key holding null reads as.
enum class Null { Missing, WrongKind };

// What a reader makes of a key that holds the wrong kind of value.
class Policy {
public:
    explicit Policy(Null null) : null_(null) {}
    virtual ~Policy() = default;
    // Told the key and the kind wanted ("a number"). It may throw to stop the reading; when
    // it returns, the field keeps the value it had.
    virtual void Wrong(const char* key, const char* kind) const = 0;
    Null null() const { return null_; }

private:
    Null null_;
};

// The value under `key`, or null when there is none (or it is null, and null is missing).
const Json* Find(const Json& object, const char* key, Null null);
// A number, read as remote numbers are: toward zero, saturating at the 32-bit ends.
void Int(const Json& object, const char* key, int& out, const Policy& policy);
void Bool(const Json& object, const char* key, bool& out, const Policy& policy);

// `text` as a JSON object, within the remote records' limits; false with `error` when it
// does not read or is no object.
bool ParseObject(std::string_view text, Json& root, std::string& error);

}  // namespace json_fields
