#pragma once
// A one-line text entry. Pressing it focuses it; typed text and editing keys then
// come from the event system. Lengths count characters (code points), so a Hindi
// name has the same limit as an English one.
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent.h"

namespace engine {

enum class InputContentType { Standard, IntegerNumber, DecimalNumber, Alphanumeric, Name };

class InputField : public Selectable, public IPointerClickHandler, public ITextInputHandler {
public:
    const std::string& text() const { return text_; }
    // Cut to characterLimit; onValueChanged fires if it changed.
    void SetText(std::string value);
    void SetTextWithoutNotify(std::string value);

    int characterLimit() const { return characterLimit_; }
    void SetCharacterLimit(int limit);  // 0: no limit
    InputContentType contentType = InputContentType::Standard;

    Ref<Text> textComponent;  // shows the text
    Ref<Graphic> placeholder; // shown while the text is empty
    UiEvent<const std::string&> onValueChanged;
    UiEvent<const std::string&> onEndEdit;  // focus lost, Enter or Escape

    bool isFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();
    // Caret position in characters (the drawer puts the caret there while focused).
    int caretPosition() const { return caret_; }
    static int CharacterCount(std::string_view utf8);

    void OnPointerClick(PointerEventData& event) override;
    void OnTextInput(std::string_view utf8) override;
    void OnKeyDown(Key key) override;
    void OnSelect() override;
    void OnDeselect() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Set(std::string value, bool notify);
    bool Accepts(char32_t c, int atCharacter) const;
    void UpdateLabel();

    std::string text_;
    int characterLimit_ = 0;
    int caret_ = 0;
    bool focused_ = false;
};

}  // namespace engine
