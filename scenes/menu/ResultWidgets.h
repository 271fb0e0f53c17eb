#pragma once
// What the result screens share: the card that pops in over a scrim, the coin figure,
// and a row of buttons along the card's foot.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Color.h"
#include "engine/ui/Text.h"

namespace scenes::menu {

inline constexpr engine::Vec2 kResultCardSize{760, 520};

// The screen stays hidden while it is built, so nothing it does as it opens runs early.
engine::GameObject& ResultCard(engine::GameObject& screen, engine::Vec2 size = kResultCardSize);

struct RowButton {
    const char* name;
    const char* label;
    engine::Color color;
    std::function<void()> onClick;
};
// Buttons side by side, centred at height `y` of `parent`.
void ButtonRow(engine::GameObject& parent, float y, const std::vector<RowButton>& buttons);

// A symbol drawn as a picture (the symbol face has the arrows, stars and dingbats text lacks).
engine::GameObject& Symbol(engine::GameObject& parent, const std::string& name, const char* utf8, engine::Vec2 at,
                           float size, engine::Color color);
// The play mark of a button that shows an advert, at its left end.
void AdvertMark(engine::GameObject& button, float buttonWidth, engine::Color color);

// A gold coin with a figure beside it; returns the figure.
engine::Text& CoinFigure(engine::GameObject& parent, const std::string& name, engine::Vec2 at, float fontSize);

// A button action that calls `method` on `target` while it is there.
template <class T>
std::function<void()> Calls(T& target, void (T::*method)()) {
    engine::Ref<T> ref(target);
    return [ref, method] {
        if (ref) (ref.get()->*method)();
    };
}

}  // namespace scenes::menu
