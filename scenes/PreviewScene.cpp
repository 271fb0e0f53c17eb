/*
 * Sets up a practice view of the batting ground with two simple figures, a moving ball and a small
 * control panel. The ball runs on no physics: its place is worked out from the time since the last
 * Bowl, and the button merely sets that time back to zero. The slider moves the camera through the
 * same PlaceCamera that sets it up at the start. BuildPreview makes the camera and the ball before
 * the panel, because the panel's callbacks hold references to both.
 */
#include "scenes/PreviewScene.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Theme.h"
#include "engine/ui/UiRect.h"
#include "scenes/gameplay/GameplayTuning.h"
#include "scenes/gameplay/GroundBuilder.h"
#include "scenes/gameplay/WicketBuilder.h"

namespace scenes {
namespace {

using engine::Color;
using engine::GameObject;
using engine::MeshRenderer;
using engine::PrimitiveType;
using engine::Vec2;
using engine::Vec3;
namespace theme = engine::theme;

// The preview stands on the batting scene's ground.
constexpr float kPitchTop = scenes::gameplay::kPitchTop;
constexpr float kHalfPitch = scenes::gameplay::kHalfPitch;
constexpr float kBallRadius = scenes::gameplay::kBallRadius;

// --- the camera behind the batsman ---
constexpr float kCameraBack = -19.5f;
constexpr float kCameraHeightDefault = 4.0f;
constexpr float kCameraHeightMin = 1.2f, kCameraHeightMax = 14.0f;
const Vec3 kCameraAim{0, 0.6f, 1.5f};

// --- the delivery the Bowl button plays ---
const Vec3 kRelease{0.35f, 2.25f, 8.9f};
// The height is that of the ball's centre, one radius above the pitch, so the ball touches the
// surface without sinking in.
const Vec3 kBounce{0.12f, kPitchTop + kBallRadius, -4.2f};
const Vec3 kAtBat{0.02f, 0.85f, -9.4f};
constexpr float kToBounce = 0.55f, kToBat = 0.33f;  // seconds

const Color kBallColor = Color::Hex(0xb3141b);

using scenes::gameplay::Part;

// Moves the ball along a bowled path: release, bounce on a good length, up to the bat.
class PreviewDelivery : public engine::Component {
public:
    // Safe at any moment, even in mid-flight: the next Update puts the ball back near the release
    // point.
    void Bowl() { elapsed_ = 0; }

    void Awake() override { Expose("Bowl", &PreviewDelivery::Bowl); }

    // There is no idle state. The first delivery plays as soon as the scene runs, and afterwards
    // the time keeps growing while At holds the ball at the bat.
    void Update() override {
        elapsed_ += world().clock().deltaTime();
        transform().SetPosition(At(elapsed_));
    }

    // Static, so that BuildPreview can ask for the starting place before the component exists. At
    // t = 0.275 the first leg is half done, giving x = 0.235 and z = 2.35.
    static Vec3 At(float t) {
        // A straight line between two points with a parabola added to the height. The added part
        // is zero at both ends, so the legs meet exactly at the bounce.
        auto arc = [](const Vec3& a, const Vec3& b, float u, float lift) {
            Vec3 p = a + (b - a) * u;
            // The factor 4 makes the peak equal to lift, since 4 * 0.5 * 0.5 is 1 at the middle.
            p.y += lift * 4 * u * (1 - u);
            return p;
        };
        if (t < kToBounce) return arc(kRelease, kBounce, t / kToBounce, 0.35f);
        // At t = 0.55 this is 0, at 0.715 it is 0.5 and from 0.88 on it stays at 1, which keeps
        // the ball from flying on past the bat.
        const float u = std::min((t - kToBounce) / kToBat, 1.0f);
        return arc(kBounce, kAtBat, u, 0.25f);
    }

private:
    float elapsed_ = 0;
};

// Only the height varies; distance and aim stay fixed, so raising the camera also tilts it down.
// At 4.0 it looks about 9 degrees below level, at 14.0 about 33. The position must be set before
// the aim.
void PlaceCamera(engine::Camera& camera, float height) {
    camera.transform().SetPosition({0, height, kCameraBack});
    camera.transform().LookAt(kCameraAim);
}

void BuildPlayers(engine::World& world) {
    // A batsman at the near crease and a bowler at the far end, each a handful of parts.
    auto figure = [&](const char* name, const Vec3& at, float yaw, const Color& kit, const Color& cap) {
        // The root stands at foot level and all parts are its children, so their heights count
        // from the pitch and one turn of the root turns the whole figure.
        GameObject& root = world.CreateObject(name);
        root.transform().SetPosition(at);
        root.transform().SetEulerAngles({0, yaw, 0});
        const Color skin = Color::Hex(0x8d5a3b);
        for (float side : {-0.12f, 0.12f})
            Part(world, "Leg", PrimitiveType::Capsule, kit, {side, 0.45f, 0}, {0.16f, 0.45f, 0.16f}, &root);
        Part(world, "Body", PrimitiveType::Capsule, kit, {0, 1.2f, 0}, {0.42f, 0.38f, 0.28f}, &root);
        Part(world, "Head", PrimitiveType::Sphere, skin, {0, 1.72f, 0}, Vec3(0.23f), &root);
        // Slightly wider than the head but flatter and set higher, so it covers only the crown:
        // its top is at 1.86 against the head's 1.835.
        Part(world, "Cap", PrimitiveType::Sphere, cap, {0, 1.78f, 0.01f}, {0.245f, 0.16f, 0.245f}, &root);
        for (float side : {-0.27f, 0.27f})
            Part(world, "Arm", PrimitiveType::Capsule, kit, {side, 1.2f, 0.05f}, {0.11f, 0.32f, 0.11f}, &root);
        return &root;
    };
    // The returned root is kept so that the bat and pads can hang on it and turn with the batsman.
    // He stands side-on at 90 degrees, while the bowler's 180 faces him down the pitch.
    GameObject* batsman =
        figure("Batsman", {-0.45f, kPitchTop, -kHalfPitch + 0.9f}, 90, Color::Hex(0xf4f4f0), Color::Hex(0x1f3f8f));
    Part(world, "Bat", PrimitiveType::Box, Color::Hex(0xd9b77a), {0.2f, 0.45f, 0.32f}, {0.11f, 0.62f, 0.04f}, batsman)
        .transform()
        .SetLocalEulerAngles({0, 0, -12});
    for (float side : {-0.12f, 0.12f})
        Part(world, "Pad", PrimitiveType::Box, Color::Hex(0xffffff), {side, 0.32f, 0.07f}, {0.15f, 0.5f, 0.06f},
             batsman);
    figure("Bowler", {0.9f, kPitchTop, kHalfPitch + 2.5f}, 180, Color::Hex(0xf4f4f0), Color::Hex(0x8f1f2a));
}

// --- the panel ---

GameObject& UiObject(engine::World& world, const char* name, GameObject& parent, const Vec2& anchorMin,
                     const Vec2& anchorMax, const Vec2& pivot, const Vec2& position, const Vec2& size) {
    // The anchors are fractions of the parent's rectangle. When both are equal the size is the
    // object's own; when they span the parent the size is added to the parent's, so zero means an
    // exact fit.
    GameObject& o = world.CreateObject(name, &parent.transform());
    auto& rect = o.AddComponent<engine::UiRect>();
    rect.SetAnchors(anchorMin, anchorMax);
    rect.SetPivot(pivot);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return o;
}

// Anchor and pivot are both the parent's top left corner, so x counts rightwards and y must be
// negative to go down. Labels ignore the pointer, leaving clicks to what lies beneath.
engine::Text& Label(engine::World& world, const char* name, GameObject& parent, const Vec2& position, const Vec2& size,
                    std::string text, float fontSize, const Color& color, engine::TextAnchor alignment) {
    GameObject& o = UiObject(world, name, parent, {0, 1}, {0, 1}, {0, 1}, position, size);
    auto& t = o.AddComponent<engine::Text>();
    t.text = std::move(text);
    t.fontSize = fontSize;
    t.color = color;
    t.alignment = alignment;
    t.raycastTarget = false;
    return t;
}

// One decimal is kept, so 4 gives "4.0 m". Text for the slider's range fits the buffer easily, and
// snprintf would cut anything longer.
std::string HeightText(float metres) {
    char text[48];
    std::snprintf(text, sizeof text, "Camera height  %.1f m", metres);
    return text;
}

void BuildPanel(engine::World& world, engine::Camera& camera, PreviewDelivery& delivery) {
    GameObject& root = world.CreateObject("Preview Canvas");
    root.AddComponent<engine::UiRect>();
    root.AddComponent<engine::Canvas>();

    constexpr float kWidth = 400, kPad = theme::kPadding;
    // The rows below sit at fixed drops of 0, 44, 98, 146 and 194 under the padding. The button
    // ends at 258 plus the padding, which has to stay within the height of 300.
    GameObject& panel = UiObject(world, "Panel", root, {0, 1}, {0, 1}, {0, 1}, {28, -28}, {kWidth, 300});
    auto& panelImage = panel.AddComponent<engine::Image>();
    panelImage.sprite = engine::Sprite::RoundedRect("panel", theme::kPanelRadius);
    panelImage.color = theme::kPanel.WithAlpha(0.92f);

    GameObject& accent = UiObject(world, "Accent", panel, {0, 1}, {0, 1}, {0, 1}, {kPad, -kPad - 4}, {6, 38});
    auto& accentImage = accent.AddComponent<engine::Image>();
    accentImage.sprite = engine::Sprite::RoundedRect("accent", 3);
    accentImage.color = theme::kGold;

    auto& title = Label(world, "Title", panel, {kPad + 18, -kPad}, {kWidth - 2 * kPad, 44}, "Net Practice",
                        theme::kHeadingFontSize, theme::kText, engine::TextAnchor::MiddleLeft);
    title.fontStyle = engine::FontStyle::Bold;
    Label(world, "Subtitle", panel, {kPad + 18, -kPad - 44}, {kWidth - 2 * kPad, 30}, "नेट अभ्यास  ·  Preview",
          theme::kSmallFontSize, theme::kTextMuted, engine::TextAnchor::MiddleLeft);

    auto& heightLabel =
        Label(world, "Height Label", panel, {kPad, -kPad - 98}, {kWidth - 2 * kPad, 32},
              HeightText(kCameraHeightDefault), theme::kBodyFontSize, theme::kText, engine::TextAnchor::MiddleLeft);

    // Slider: a rounded track, a fill up to the value and a round handle.
    GameObject& sliderObject = UiObject(world, "Camera Height", panel, {0, 1}, {0, 1}, {0, 1}, {kPad + 10, -kPad - 146},
                                        {kWidth - 2 * kPad - 20, theme::kSliderHeight});
    auto& track = sliderObject.AddComponent<engine::Image>();
    track.sprite = engine::Sprite::RoundedRect("track", theme::kSliderHeight / 2);
    track.color = theme::kSliderTrack;
    // Spans the whole track, so the anchors of the fill inside it read directly as fractions of
    // the slider's length.
    GameObject& fillArea = UiObject(world, "Fill Area", sliderObject, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    GameObject& fill = UiObject(world, "Fill", fillArea, {0, 0}, {0.3f, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    auto& fillImage = fill.AddComponent<engine::Image>();
    fillImage.sprite = engine::Sprite::RoundedRect("fill", theme::kSliderHeight / 2);
    fillImage.color = theme::kSliderFill;
    fillImage.raycastTarget = false;
    GameObject& handleArea = UiObject(world, "Handle Area", sliderObject, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    // The anchors stretch the handle over the track's height and the size adds the difference, so
    // its height comes to kHandleSize, equal to its width, and the circle stays round.
    GameObject& handle = UiObject(world, "Handle", handleArea, {0.3f, 0}, {0.3f, 1}, {0.5f, 0.5f}, {0, 0},
                                  {theme::kHandleSize, theme::kHandleSize - theme::kSliderHeight});
    auto& handleImage = handle.AddComponent<engine::Image>();
    handleImage.sprite = engine::Sprite::Circle("handle");
    handleImage.color = theme::kHandle;

    auto& slider = sliderObject.AddComponent<engine::Slider>();
    slider.fillRect = fill.GetComponent<engine::UiRect>();
    slider.handleRect = handle.GetComponent<engine::UiRect>();
    slider.targetGraphic = &handleImage;
    slider.SetMinValue(kCameraHeightMin);
    slider.SetMaxValue(kCameraHeightMax);
    // Set after the limits, so the value is placed within the right range. No notice is needed, as
    // the camera and label already start from the same default.
    slider.SetValueWithoutNotify(kCameraHeightDefault);
    // Brings the fill and handle, built at 0.3, to the real value: (4.0 - 1.2) / 12.8, about 0.22
    // of the way.
    slider.UpdateVisuals();
    engine::Ref<engine::Camera> cameraRef(camera);
    engine::Ref<engine::Text> labelRef(heightLabel);
    // Moves the camera and rewrites the label together so they cannot disagree. Each reference is
    // tested first, since the slider may outlive what it controls.
    slider.onValueChanged.AddListener([cameraRef, labelRef](float h) {
        if (cameraRef) PlaceCamera(*cameraRef, h);
        if (labelRef) labelRef->text = HeightText(h);
    });

    // The Bowl button replays the delivery.
    GameObject& buttonObject =
        UiObject(world, "Bowl Button", panel, {0, 1}, {0, 1}, {0, 1}, {kPad, -kPad - 194}, {kWidth - 2 * kPad, 64});
    auto& buttonImage = buttonObject.AddComponent<engine::Image>();
    buttonImage.sprite = engine::Sprite::RoundedRect("button", theme::kButtonRadius);
    buttonImage.color = theme::kButton;
    auto& button = buttonObject.AddComponent<engine::Button>();
    GameObject& caption = UiObject(world, "Caption", buttonObject, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    auto& captionText = caption.AddComponent<engine::Text>();
    captionText.text = "Bowl";
    captionText.fontSize = 28;
    captionText.fontStyle = engine::FontStyle::Bold;
    captionText.color = theme::kText;
    // Lets the click reach the button's own image beneath the caption.
    captionText.raycastTarget = false;
    engine::Ref<PreviewDelivery> deliveryRef(delivery);
    // Calls the component directly and does nothing if the ball is gone.
    button.onClick.AddListener([deliveryRef] {
        if (deliveryRef) deliveryRef->Bowl();
    });
}

}  // namespace

void BuildPreview(engine::World& world) {
    auto& env = world.CreateObject("Environment").AddComponent<engine::Environment>();
    env.settings = gameplay::Skies()[static_cast<size_t>(gameplay::ChosenTimeOfDay())];  // the batting ground's

    auto& camera = world.CreateObject("Main Camera").AddComponent<engine::Camera>();
    camera.fieldOfView = 46;
    camera.nearClipPlane = 0.3f;
    // The same default feeds the slider and its label, so all three agree at the start.
    PlaceCamera(camera, kCameraHeightDefault);

    gameplay::BuildField(world);
    gameplay::BuildStadiums(world, 1);
    gameplay::BuildPitch(world);
    gameplay::BuildBatsmanWicket(world);
    BuildPlayers(world);

    // Starts at the release point, so the ball is in place before its first Update. The scale is a
    // diameter, hence twice the radius.
    auto& ball = Part(world, "Ball", PrimitiveType::Sphere, kBallColor, PreviewDelivery::At(0), Vec3(kBallRadius * 2));
    ball.groundShadow = true;
    auto& delivery = ball.gameObject().AddComponent<PreviewDelivery>();

    BuildPanel(world, camera, delivery);
}

}  // namespace scenes
