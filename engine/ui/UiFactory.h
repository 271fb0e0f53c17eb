#pragma once
// Builds the usual widget trees in the game's look, for scene builders. Sizes and
// positions are canvas units; `centre` is from the parent's centre.
#include <string>

#include "engine/core/Math.h"

namespace engine {

class Button;
class Canvas;
class GameObject;
class Image;
class InputField;
class ScrollRect;
class Slider;
class Text;
class Toggle;
class Transform;
class UiRect;
class World;

class UiFactory {
public:
    // A root canvas (with its UiRect) at the 1280x720 reference.
    static Canvas& CreateCanvas(World& world, const std::string& name = "Canvas", int sortingOrder = 0);
    // A bare rectangle.
    static UiRect& CreateRect(GameObject& parent, const std::string& name, Vec2 centre, Vec2 size);
    // A rounded navy panel.
    static Image& CreatePanel(GameObject& parent, const std::string& name, Vec2 centre, Vec2 size);
    static Image& CreateImage(GameObject& parent, const std::string& name, Vec2 centre, Vec2 size);
    static Text& CreateText(GameObject& parent, const std::string& name, const std::string& text, Vec2 centre,
                            Vec2 size, float fontSize);
    // A green rounded button with a centred label child named "Text".
    static Button& CreateButton(GameObject& parent, const std::string& name, const std::string& label, Vec2 centre,
                                Vec2 size);
    // Background, "Fill Area/Fill" and "Handle Slide Area/Handle", horizontal.
    static Slider& CreateSlider(GameObject& parent, const std::string& name, Vec2 centre, Vec2 size);
    // A box with a "Checkmark" child and a "Label" to its right.
    static Toggle& CreateToggle(GameObject& parent, const std::string& name, const std::string& label, Vec2 centre);
    // A field with "Text" and "Placeholder" children.
    static InputField& CreateInputField(GameObject& parent, const std::string& name, const std::string& placeholder,
                                        Vec2 centre, Vec2 size);
    // A clipping viewport with a "Content" child as wide as it, anchored to its top.
    static ScrollRect& CreateScrollView(GameObject& parent, const std::string& name, Vec2 centre, Vec2 size,
                                        float contentHeight);
};

}  // namespace engine
