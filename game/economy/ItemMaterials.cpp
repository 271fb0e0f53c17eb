/*
 * Keeps one set of chosen looks for the whole game and answers what colour a named character part
 * has in them. The setters go through Change, which raises version only when an index really
 * differs, so a drawer can compare the version it last used and recolour only when needed. Dress
 * joins the two sides: it reads the schemes of the current choices and maps a part's name to a
 * colour and a visibility.
 */
#include "game/economy/ItemMaterials.h"

namespace {

// A number out of range falls back to the first scheme: with 5 schemes, both -1 and 5 give scheme
// 0. The result is a copy, so it outlives a later clearing of the list.
template <class T>
T Pick(const std::vector<T>& schemes, int n) {
    if (schemes.empty()) return T{};
    if (n < 0 || n >= static_cast<int>(schemes.size())) n = 0;
    return schemes[static_cast<size_t>(n)];
}

void Change(int& slot, int value) {
    if (slot == value) return;
    slot = value;
    ++ItemMaterials::version;
}

}  // namespace

// The index is stored as given, even out of range; Pick corrects it when a scheme is read.
void ItemMaterials::SetPlayerKit(int kit) { Change(playerKit_, kit); }
void ItemMaterials::SetBat(int bat) { Change(bat_, bat); }
void ItemMaterials::SetOpponentKit(int kit) { Change(opponentKit_, kit); }
void ItemMaterials::SetPlayerFace(int face) { Change(playerFace_, face); }
void ItemMaterials::SetOpponentFace(int face) { Change(opponentFace_, face); }

KitScheme ItemMaterials::Kit(int n) { return Pick(kits, n); }
BatScheme ItemMaterials::Bat(int n) { return Pick(bats, n); }
FaceScheme ItemMaterials::Face(int n) { return Pick(faces, n); }

void ItemMaterials::Reset() {
    kits.clear();
    bats.clear();
    faces.clear();
    // The indexes are cleared without Change, so version is raised once by hand. It is not put
    // back to 0, or a drawer holding an old number could miss the change.
    playerKit_ = bat_ = opponentKit_ = playerFace_ = opponentFace_ = 0;
    ++version;
}

namespace {

// True means the name is a kit decoration, even one the current pattern hides, and ends the search
// in Dress. For other names visible keeps the true that Dress gave it.
bool KitPatternPart(const std::string& name, KitPattern pattern, bool& visible) {
    if (name == "Hoop")
        visible = pattern == KitPattern::Hoops;
    else if (name == "Sash")
        visible = pattern == KitPattern::Sash;
    else if (name == "Stripe")
        visible = pattern == KitPattern::Stripes;
    else if (name == "Half")
        visible = pattern == KitPattern::Halves;
    else if (name == "Collar")
        visible = true;
    else
        return false;
    return true;
}

bool BatPatternPart(const std::string& name, BatPattern pattern, bool& visible) {
    if (name == "Band")
        visible = pattern == BatPattern::Band;
    else if (name == "Sticker")
        visible = pattern == BatPattern::Sticker;
    else if (name == "BatStripe")
        visible = pattern == BatPattern::Stripes;
    else
        return false;
    return true;
}

}  // namespace

bool ItemMaterials::Dress(const std::string& name, bool player, engine::Color& color, bool& visible) {
    const KitScheme kit = Kit(player ? playerKit_ : opponentKit_);
    const FaceScheme face = Face(player ? playerFace_ : opponentFace_);
    const BatScheme bat = Bat(bat_);
    visible = true;
    if (name == "Body" || name == "Leg")
        color = kit.body;
    else if (name == "Arm")
        color = kit.sleeves;
    else if (name == "Cap")
        color = kit.cap;
    else if (KitPatternPart(name, kit.pattern, visible))
        color = kit.trim;
    else if (name == "Head")
        color = face.skin;
    else if (name == "Hair")
        color = face.hair;
    else if (name == "Beard") {
        color = face.hair;
        visible = face.beard;
    } else if (name == "Blade")
        color = bat.blade;
    else if (name == "Grip")
        color = bat.grip;
    else if (BatPatternPart(name, bat.pattern, visible))
        color = bat.paint;
    else
        return false;
    return true;
}
