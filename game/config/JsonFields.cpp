/*
 * Picks typed values out of parsed JSON, leaving the output alone when the key is missing and
 * handing a value of the wrong kind to the caller's policy.
 */
#include "game/config/JsonFields.h"

#include <cstdint>

#include "engine/core/JsonText.h"
#include "game/config/RemoteValue.h"

namespace json_fields {

const Json* Find(const Json& object, const char* key, Null null) {
    auto it = object.find(key);
    if (it == object.end() || (null == Null::Missing && it->is_null())) return nullptr;
    return &*it;
}

void Int(const Json& object, const char* key, int& out, const Policy& policy) {
    const Json* v = Find(object, key, policy.null());
    if (!v) return;
    // Unsigned is tested first because is_number_integer is also true for unsigned values; read as
    // int64_t, one above its maximum would turn negative and saturate at the wrong end.
    if (v->is_number_unsigned())
        out = remote::ToInt(static_cast<double>(v->get<uint64_t>()), 0);
    else if (v->is_number_integer())
        out = remote::ToInt(static_cast<double>(v->get<int64_t>()), 0);
    else if (v->is_number())
        out = remote::ToInt(v->get<double>(), 0);
    else
        policy.Wrong(key, "a number");
}

void Bool(const Json& object, const char* key, bool& out, const Policy& policy) {
    const Json* v = Find(object, key, policy.null());
    if (!v) return;
    if (v->is_boolean())
        out = v->get<bool>();
    else
        policy.Wrong(key, "true or false");
}

bool ParseObject(std::string_view text, Json& root, std::string& error) {
    if (!engine::json::Parse(text, root, error, engine::json::kMaxDepth, remote::kMaxJsonBytes)) return false;
    // Valid JSON such as [1] is no parse error and is refused here.
    if (!root.is_object()) {
        error = "not a JSON object";
        return false;
    }
    return true;
}

}  // namespace json_fields
