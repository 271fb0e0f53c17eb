#include "engine/core/JsonText.h"

#include <unordered_map>
#include <vector>

namespace engine::json {
namespace {

using Json = nlohmann::ordered_json;

// Builds the document as the library's own reader would, but finds an object's earlier
// keys through an index instead of a search of the object, so a document of many keys
// reads in time that grows with its length. As there, a repeated key keeps its first
// place and its last value.
class DocumentBuilder {
public:
    explicit DocumentBuilder(Json& root) : root_(root) {}

    bool null() { return Add(nullptr); }
    bool boolean(bool value) { return Add(value); }
    bool number_integer(Json::number_integer_t value) { return Add(value); }
    bool number_unsigned(Json::number_unsigned_t value) { return Add(value); }
    bool number_float(Json::number_float_t value, const std::string&) { return Add(value); }
    bool string(std::string& value) { return Add(std::move(value)); }
    bool binary(Json::binary_t& value) { return Add(std::move(value)); }
    bool start_object(std::size_t) {
        open_.push_back({Place(Json::object()), {}});
        return true;
    }
    bool key(std::string& name) {
        Open& object = open_.back();
        Json::object_t::Container& members = object.value->get_ref<Json::object_t&>();
        // Small objects are searched; a larger one gets an index of its keys.
        constexpr size_t kIndexFrom = 16;
        if (members.size() >= kIndexFrom && object.index.empty())
            for (size_t i = 0; i < members.size(); ++i) object.index.emplace(members[i].first, i);
        size_t at = members.size();
        if (object.index.empty()) {
            for (size_t i = 0; i < members.size() && at == members.size(); ++i)
                if (members[i].first == name) at = i;
        } else if (auto found = object.index.find(name); found != object.index.end()) {
            at = found->second;
        }
        if (at == members.size()) {
            if (!object.index.empty()) object.index.emplace(name, at);
            members.emplace_back(std::move(name), nullptr);
        }
        member_ = &members[at].second;
        return true;
    }
    bool end_object() {
        open_.pop_back();
        return true;
    }
    bool start_array(std::size_t) {
        open_.push_back({Place(Json::array()), {}});
        return true;
    }
    bool end_array() {
        open_.pop_back();
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) {
        error_ = e.what();
        return false;
    }

    const std::string& error() const { return error_; }

private:
    struct Open {
        Json* value;
        std::unordered_map<std::string, size_t> index;  // empty while the object is small
    };

    template <class Value>
    bool Add(Value&& value) {
        Place(Json(std::forward<Value>(value)));
        return true;
    }

    // Puts `value` where the document has got to: the root, the end of the open array, or
    // the member whose key came last. The pointer stays good while that value is open,
    // as nothing is added beside it until it closes.
    Json* Place(Json value) {
        if (open_.empty()) {
            root_ = std::move(value);
            return &root_;
        }
        Json* container = open_.back().value;
        if (container->is_array()) {
            auto& items = container->get_ref<Json::array_t&>();
            items.push_back(std::move(value));
            return &items.back();
        }
        *member_ = std::move(value);
        return member_;
    }

    Json& root_;
    std::vector<Open> open_;
    Json* member_ = nullptr;
    std::string error_;
};

}  // namespace

int NestingDepth(std::string_view text, int limit) {
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    bool escaped = false;
    for (char c : text) {
        if (inString) {
            // A backslash covers just the next character: in "\\" the second one is used up as
            // escaped, so the last quote closes the string.
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > deepest) deepest = depth;
            // With a limit of 64 this returns 65 at the 65th open bracket, enough for Parse to
            // refuse the text.
            if (deepest > limit) return deepest;
        } else if (c == ']' || c == '}') {
            if (depth > 0) --depth;
        }
    }
    return deepest;
}

bool Parse(std::string_view text, nlohmann::ordered_json& out, std::string& error, int maxDepth, size_t maxBytes) {
    if (text.size() > maxBytes) {
        error = "longer than " + std::to_string(maxBytes) + " bytes";
        return false;
    }
    if (NestingDepth(text, maxDepth) > maxDepth) {
        error = "nested deeper than " + std::to_string(maxDepth) + " levels";
        return false;
    }
    Json root;
    DocumentBuilder builder(root);
    try {
        if (!Json::sax_parse(text.begin(), text.end(), &builder)) {
            error = builder.error();
            return false;
        }
    } catch (const nlohmann::json::exception& e) {
        error = e.what();
        return false;
    }
    out = std::move(root);
    return true;
}

std::string CutUtf8(std::string_view text, size_t maxBytes) {
    if (text.size() <= maxBytes) return std::string(text);
    // text[end] is the first byte left out. Cutting the three bytes of "aé" at 2 finds a
    // continuation byte there, steps back to 1 and returns "a".
    size_t end = maxBytes;
    // Back off the continuation bytes (10xxxxxx) of a sequence the cut would split.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return std::string(text.substr(0, end));
}

}  // namespace engine::json
