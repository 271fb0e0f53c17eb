/*
 * Edits a UTF-8 string whose caret and length limit count code points while storage works in
 * bytes, so edits first turn character positions into byte offsets with CharacterStarts. Values
 * from code go through Set, typed text through OnTextInput and editing keys through OnKeyDown;
 * each updates the label before it invokes onValueChanged, so listeners find the label already
 * matching. Focus gates typing and keys, and losing it reports the text through onEndEdit.
 */
#include "engine/ui/InputField.h"

#include <vector>

#include "engine/core/GameObject.h"

namespace engine {

namespace {

// Byte offsets of each character start, plus the end.
std::vector<size_t> CharacterStarts(std::string_view s) {
    // A byte of the form 10xxxxxx continues a character, so any other byte starts one. The bytes
    // C3 A9 31 give 0, 2, 3: two characters, with the end entry making the last one's length a
    // plain difference. An empty string gives just 0, so the size minus one is the character
    // count.
    std::vector<size_t> starts;
    for (size_t i = 0; i < s.size(); ++i)
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) starts.push_back(i);
    starts.push_back(s.size());
    return starts;
}

// Pairs each code point with its own bytes, so a filter can test the number while the insertion
// copies the bytes unchanged. The lead byte selects the form: C3 A9 becomes (3 << 6) | 0x29 =
// 0xE9.
std::vector<std::pair<char32_t, std::string>> Decode(std::string_view s) {
    std::vector<std::pair<char32_t, std::string>> out;
    const auto starts = CharacterStarts(s);
    for (size_t k = 0; k + 1 < starts.size(); ++k) {
        const std::string bytes(s.substr(starts[k], starts[k + 1] - starts[k]));
        const auto b0 = static_cast<unsigned char>(bytes[0]);
        char32_t c = b0;
        if (b0 >= 0xF0 && bytes.size() >= 4)
            c = ((b0 & 0x07u) << 18) | ((bytes[1] & 0x3Fu) << 12) | ((bytes[2] & 0x3Fu) << 6) | (bytes[3] & 0x3Fu);
        else if (b0 >= 0xE0 && bytes.size() >= 3)
            c = ((b0 & 0x0Fu) << 12) | ((bytes[1] & 0x3Fu) << 6) | (bytes[2] & 0x3Fu);
        else if (b0 >= 0xC0 && bytes.size() >= 2)
            c = ((b0 & 0x1Fu) << 6) | (bytes[1] & 0x3Fu);
        out.emplace_back(c, bytes);
    }
    return out;
}

std::string Truncate(std::string s, int limit) {
    if (limit <= 0) return s;
    const auto starts = CharacterStarts(s);
    // The cut falls where the first surplus character begins, so it never splits one: with limit
    // 2, offsets 0, 1, 3, 4 keep 3 bytes.
    if (static_cast<int>(starts.size()) - 1 > limit) s.resize(starts[static_cast<size_t>(limit)]);
    return s;
}

bool IsAsciiDigit(char32_t c) { return c >= '0' && c <= '9'; }
bool IsAsciiLetter(char32_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

}  // namespace

int InputField::CharacterCount(std::string_view utf8) { return static_cast<int>(CharacterStarts(utf8).size()) - 1; }

void InputField::SetText(std::string value) { Set(std::move(value), true); }
void InputField::SetTextWithoutNotify(std::string value) { Set(std::move(value), false); }

void InputField::SetCharacterLimit(int limit) {
    characterLimit_ = limit < 0 ? 0 : limit;
    // Passing the current text through Set applies a lower limit at once; listeners hear of it
    // only if something was cut.
    Set(text_, true);
}

void InputField::Set(std::string value, bool notify) {
    value = Truncate(std::move(value), characterLimit_);
    // Compared after the cut, so a value that differs only beyond the limit counts as unchanged:
    // no event, and the caret stays put.
    const bool changed = value != text_;
    text_ = std::move(value);
    if (caret_ > CharacterCount(text_) || changed) caret_ = CharacterCount(text_);
    UpdateLabel();
    if (changed && notify) onValueChanged.Invoke(text_);
}

bool InputField::Accepts(char32_t c, int at) const {
    // Control characters, tab and newline among them, are refused whatever the content type.
    if (c < 0x20 || c == 0x7F) return false;
    switch (contentType) {
        case InputContentType::Standard: return true;
        case InputContentType::IntegerNumber: return IsAsciiDigit(c) || (c == '-' && at == 0 && text_.find('-') == std::string::npos);
        case InputContentType::DecimalNumber:
            return IsAsciiDigit(c) || (c == '-' && at == 0 && text_.find('-') == std::string::npos) ||
                   (c == '.' && text_.find('.') == std::string::npos);
        case InputContentType::Alphanumeric: return IsAsciiDigit(c) || IsAsciiLetter(c);
        case InputContentType::Name:
            // Letters of any script, spaces, dots and apostrophes; no digits or symbols.
            return c >= 0x80 || IsAsciiLetter(c) || c == ' ' || c == '.' || c == '\'';
    }
    return false;
}

void InputField::OnTextInput(std::string_view utf8) {
    if (!focused_ || !IsInteractable()) return;
    auto starts = CharacterStarts(text_);
    int count = static_cast<int>(starts.size()) - 1;
    std::string inserted;
    int at = caret_;
    for (const auto& [c, bytes] : Decode(utf8)) {
        // The count covers the existing text plus what was accepted so far: with limit 5 and 4
        // characters present, typing "ab" inserts only "a". A refused character is skipped without
        // using up room.
        if (characterLimit_ > 0 && count >= characterLimit_) break;
        if (!Accepts(c, at)) continue;
        inserted += bytes;
        ++count;
        ++at;
    }
    if (inserted.empty()) return;
    // The offsets still describe the text before the insertion, and so does caret_; it may move to
    // its new place only after this line.
    text_.insert(starts[static_cast<size_t>(caret_)], inserted);
    caret_ = at;
    UpdateLabel();
    onValueChanged.Invoke(text_);
}

void InputField::OnKeyDown(Key key) {
    if (!focused_) return;
    const auto starts = CharacterStarts(text_);
    const int count = static_cast<int>(starts.size()) - 1;
    // Removes one whole character, however many bytes it has. The offsets are those from before
    // the erase, so this can run only once per key press.
    auto erase = [&](int index) {
        text_.erase(starts[static_cast<size_t>(index)], starts[static_cast<size_t>(index) + 1] - starts[static_cast<size_t>(index)]);
        UpdateLabel();
        onValueChanged.Invoke(text_);
    };
    switch (key) {
        case Key::Backspace:
            if (caret_ > 0) {
                // Moved first, so the index names the character before the caret and listeners
                // called by erase see the final caret position.
                --caret_;
                erase(caret_);
            }
            break;
        case Key::Delete:
            if (caret_ < count) erase(caret_);
            break;
        case Key::Left: caret_ = caret_ > 0 ? caret_ - 1 : 0; break;
        case Key::Right: caret_ = caret_ < count ? caret_ + 1 : count; break;
        case Key::Home: caret_ = 0; break;
        case Key::End: caret_ = count; break;
        case Key::Enter:
        case Key::Escape: DeactivateInputField(); break;
        default: break;
    }
}

void InputField::ActivateInputField() {
    // A second activation while focused does nothing, so it cannot throw the caret back to the end
    // in the middle of an edit.
    if (focused_ || !IsInteractable()) return;
    focused_ = true;
    caret_ = CharacterCount(text_);
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared before the event, so a listener that deactivates the field again returns at the
    // guard and onEndEdit is not repeated.
    focused_ = false;
    onEndEdit.Invoke(text_);
}

void InputField::OnPointerClick(PointerEventData&) { ActivateInputField(); }

void InputField::OnSelect() {
    Selectable::OnSelect();
    ActivateInputField();
}

void InputField::OnDeselect() {
    Selectable::OnDeselect();
    DeactivateInputField();
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    UpdateLabel();
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    // Disabling the field in the middle of an edit still ends that edit with onEndEdit.
    DeactivateInputField();
}

void InputField::UpdateLabel() {
    if (Text* t = textComponent.get()) t->text = text_;
    if (Graphic* p = placeholder.get()) p->SetEnabled(text_.empty());
}

}  // namespace engine
