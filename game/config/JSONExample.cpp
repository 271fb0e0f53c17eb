/*
 * Reads the game-switch text into a record, tolerating bad fields but not a bad document. Read
 * parses the root object, then fetches each field through json_fields, which reports misfits to
 * Noted for the warnings string.
 */
#include "game/config/JSONExample.h"

#include "game/config/JsonFields.h"

namespace {

// A key of the wrong kind (null among them) is named in the warnings and read on.
class Noted final : public json_fields::Policy {
public:
    explicit Noted(std::string& warnings) : Policy(json_fields::Null::WrongKind), warnings_(warnings) {}
    void Wrong(const char* key, const char* kind) const override {
        if (!warnings_.empty()) warnings_ += "; ";
        warnings_ += std::string(key) + " is not " + kind;
    }

private:
    // A reference to the caller's string, which lets the const Wrong append to it and must outlive
    // this object.
    std::string& warnings_;
};

}  // namespace

bool JSONExample::Read(std::string_view text, JSONExample& out, std::string& error, std::string& warnings) {
    json_fields::Json root;
    if (!json_fields::ParseObject(text, root, error)) return false;
    warnings.clear();
    const Noted noted(warnings);
    // Filled from fresh defaults and copied out at the end, so nothing left in out from an earlier
    // read survives a missing key.
    JSONExample r;
    json_fields::Int(root, "StepToSkip", r.StepToSkip, noted);
    json_fields::Int(root, "BoundaryCount", r.BoundaryCount, noted);
    json_fields::Bool(root, "Is_SkipTutorial", r.Is_SkipTutorial, noted);
    json_fields::Bool(root, "Is_BoundaryAd", r.Is_BoundaryAd, noted);
    json_fields::Bool(root, "Is_OverAd", r.Is_OverAd, noted);
    json_fields::Bool(root, "Is_StaticAd", r.Is_StaticAd, noted);
    json_fields::Bool(root, "Is_CheerLeader", r.Is_CheerLeader, noted);
    json_fields::Bool(root, "Is_ChangeModePopup", r.Is_ChangeModePopup, noted);
    json_fields::Bool(root, "Is_Commentary", r.Is_Commentary, noted);
    json_fields::Bool(root, "Is_English", r.Is_English, noted);
    json_fields::Bool(root, "Is_Hindi", r.Is_Hindi, noted);
    out = r;
    return true;
}
