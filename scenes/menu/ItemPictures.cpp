/*
 * Draws a player, shirt, bat and face from flat interface images, placed in proportion to the size
 * passed in. Shared builders lay out the kit, the bat and the face. Given a scheme, they use its
 * colours and its one pattern; given null, they use default colours and make the parts of all the
 * patterns at once, which is how the whole figure is built. Pieces made later lie over earlier
 * ones, so the order of the calls is part of the drawing.
 */
#include "scenes/menu/ItemPictures.h"

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Theme.h"
#include "engine/ui/UiFactory.h"
#include "scenes/menu/MenuWidgets.h"

namespace scenes::menu {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::Sprite;
using engine::UiFactory;
using engine::Vec2;

// A radius of 0 gives a square-cornered box, anything above it a rounded one; rotation is in
// degrees. Raycasts are off so that a picture laid on a button doesn't take its presses.
Image& Piece(GameObject& parent, const char* name, Vec2 centre, Vec2 size, Color color, float radius = 0,
             float rotation = 0) {
    Image& image = UiFactory::CreateImage(parent, name, centre, size);
    image.sprite = radius > 0 ? Sprite::RoundedRect(std::string("part-") + name, radius) : Sprite::Box("part");
    image.color = color;
    image.raycastTarget = false;
    if (rotation != 0) image.transform().SetLocalEulerAngles({0, 0, rotation});
    return image;
}

Image& Round(GameObject& parent, const char* name, Vec2 centre, Vec2 size, Color color) {
    Image& image = UiFactory::CreateImage(parent, name, centre, size);
    image.sprite = Sprite::Circle("part-round");
    image.color = color;
    image.raycastTarget = false;
    return image;
}

// The kit's parts on a torso of width w and height h centred at c.
void KitParts(GameObject& parent, Vec2 c, float w, float h, const KitScheme* kit) {
    const Color body = kit ? kit->body : Color();
    const Color trim = kit ? kit->trim : Color();
    const KitPattern pattern = kit ? kit->pattern : KitPattern::Plain;
    // With no kit, each pattern counts as shown, so a null call makes all seven pattern pieces:
    // one half, two hoops, three stripes and one sash. With a kit only its own pattern passes, and
    // Plain adds nothing.
    auto shown = [&](KitPattern p) { return !kit || pattern == p; };
    Piece(parent, "Body", c, Vec2(w, h), body, w * 0.18f);
    if (shown(KitPattern::Halves)) Piece(parent, "Half", c + Vec2(w * 0.25f, 0), Vec2(w * 0.5f, h * 0.96f), trim, 4);
    if (shown(KitPattern::Hoops))
        for (float y : {0.18f, -0.12f}) Piece(parent, "Hoop", c + Vec2(0, h * y), Vec2(w * 0.98f, h * 0.12f), trim);
    if (shown(KitPattern::Stripes))
        for (float x : {-0.28f, 0.0f, 0.28f})
            Piece(parent, "Stripe", c + Vec2(w * x, 0), Vec2(w * 0.07f, h * 0.94f), trim);
    if (shown(KitPattern::Sash)) Piece(parent, "Sash", c, Vec2(w * 0.2f, h * 1.05f), trim, 0, 35);
    Piece(parent, "Collar", c + Vec2(0, h * 0.46f), Vec2(w * 0.4f, h * 0.08f), trim, 3);
}

// The pieces sit in a holder of their own and are placed from its centre, so turning the holder
// tilts the whole bat. Patterns are chosen as for the kit: null makes them all.
void BatParts(GameObject& parent, Vec2 c, float length, const BatScheme* bat, float rotation) {
    GameObject& holder = UiFactory::CreateRect(parent, "BatPicture", c, Vec2(length * 0.2f, length)).gameObject();
    holder.transform().SetLocalEulerAngles({0, 0, rotation});
    const BatPattern pattern = bat ? bat->pattern : BatPattern::Plain;
    auto shown = [&](BatPattern p) { return !bat || pattern == p; };
    const float w = length * 0.18f;
    // On a bat 100 long the grip runs from 21 to 51 and the blade from -46 to 22, so the two
    // overlap by 1 and no gap shows at the joint.
    Piece(holder, "Grip", Vec2(0, length * 0.36f), Vec2(w * 0.35f, length * 0.3f), bat ? bat->grip : Color(), 3);
    Piece(holder, "Blade", Vec2(0, -length * 0.12f), Vec2(w, length * 0.68f), bat ? bat->blade : Color(), 5);
    if (shown(BatPattern::Band))
        Piece(holder, "Band", Vec2(0, length * 0.1f), Vec2(w, length * 0.06f), bat ? bat->paint : Color());
    if (shown(BatPattern::Sticker))
        Piece(holder, "Sticker", Vec2(0, -length * 0.12f), Vec2(w * 0.7f, length * 0.3f), bat ? bat->paint : Color(),
              3);
    if (shown(BatPattern::Stripes))
        for (float x : {-0.3f, 0.3f})
            Piece(holder, "BatStripe", Vec2(w * x, -length * 0.12f), Vec2(w * 0.14f, length * 0.6f),
                  bat ? bat->paint : Color());
}

void FaceParts(GameObject& parent, Vec2 c, float size, const FaceScheme* face) {
    const Color skin = face ? face->skin : Color();
    const Color hair = face ? face->hair : Color();
    // The hair is a full disc behind the head. At size 100 its top is at 56 and the head's at 41,
    // which leaves a rim of 15 showing; made after the head, it would cover the face.
    Round(parent, "Hair", c + Vec2(0, size * 0.08f), Vec2(size * 1.04f, size * 0.96f), hair);
    Round(parent, "Head", c - Vec2(0, size * 0.04f), Vec2(size * 0.9f), skin);
    // The figure built with no scheme needs a beard piece in case a later face has one.
    if (!face || face->beard) {
        Image& beard = Round(parent, "Beard", c - Vec2(0, size * 0.3f), Vec2(size * 0.62f, size * 0.34f), hair);
        beard.color = hair;
    }
    for (float x : {-0.18f, 0.18f})
        Round(parent, "Eye", c + Vec2(size * x, size * 0.02f), Vec2(size * 0.1f), Color::Hex(0x1a1a1a));
    Piece(parent, "Mouth", c - Vec2(0, size * 0.22f), Vec2(size * 0.24f, size * 0.04f), Color::Hex(0x5a2a1a), 2);
}

}  // namespace

GameObject& PreviewFigure(GameObject& parent, Vec2 centre, float height) {
    GameObject& figure = UiFactory::CreateRect(parent, "Figure", centre, Vec2(height * 0.6f, height)).gameObject();
    // The figure is laid out in tenths of its height. At height 500 the unit is 50: the torso is
    // 130 by 170, centred 30 above the middle, and the legs end at -240.
    const float u = height / 10;
    for (float x : {-0.6f, 0.6f})
        Piece(figure, "Leg", Vec2(u * x, -u * 3), Vec2(u * 0.9f, u * 3.6f), Color(), u * 0.3f);
    for (float x : {-1.55f, 1.55f})
        Piece(figure, "Arm", Vec2(u * x, u * 0.6f), Vec2(u * 0.7f, u * 3), Color(), u * 0.3f);
    KitParts(figure, Vec2(0, u * 0.6f), u * 2.6f, u * 3.4f, nullptr);
    Piece(figure, "Cap", Vec2(0, u * 4.15f), Vec2(u * 1.9f, u * 0.6f), Color(), u * 0.3f);
    FaceParts(figure, Vec2(0, u * 3.3f), u * 1.8f, nullptr);
    BatParts(figure, Vec2(u * 2.6f, -u * 1.2f), u * 5, nullptr, -20);
    return figure;
}

void KitPicture(GameObject& parent, Vec2 centre, float size, const KitScheme& kit) {
    // The sleeves come first so that the body covers their inner ends; the sign of x tilts each
    // one outward from its own side.
    for (float x : {-0.42f, 0.42f})
        Piece(parent, "Sleeve", centre + Vec2(size * x, size * 0.18f), Vec2(size * 0.26f, size * 0.5f), kit.sleeves, 4,
              x < 0 ? -25 : 25);
    KitParts(parent, centre, size * 0.6f, size * 0.8f, &kit);
}

void BatPicture(GameObject& parent, Vec2 centre, float size, const BatScheme& bat) {
    BatParts(parent, centre, size, &bat, -30);
}

void FacePicture(GameObject& parent, Vec2 centre, float size, const FaceScheme& face) {
    FaceParts(parent, centre, size, &face);
}

}  // namespace scenes::menu
