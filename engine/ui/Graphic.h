#pragma once
// Something an interface draws (an Image or a Text) and that pointer presses can hit.
#include "engine/core/Component.h"
#include "engine/render/Color.h"

namespace engine {

class Canvas;
class UiRect;

enum class GraphicKind { Image, Text };

class Graphic : public Component {
public:
    virtual GraphicKind kind() const = 0;

    Color color{1, 1, 1, 1};
    // Hit by pointer presses (and so blocks what lies behind it).
    bool raycastTarget = true;
    // Multiplies the colour when drawn; a Selectable sets it from its state colours.
    Color tint{1, 1, 1, 1};

    UiRect* rectTransform() const;
    Canvas* canvas() const;
    // colour x tint x the alpha of enclosing canvas groups.
    Color DrawColor() const;
};

}  // namespace engine
