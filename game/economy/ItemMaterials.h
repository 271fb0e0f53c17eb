#pragma once
// The shared looks of the characters: what the player's kit, the bat, the opponent's kit
// and the two faces wear. Changing one changes every character part drawn with it at
// once (CharacterLook follows `version`). The schemes themselves are scene data.
#include <string>
#include <vector>

#include "engine/render/Color.h"

// How a kit is decorated over its body colour.
enum class KitPattern : int { Plain, Hoops, Sash, Stripes, Halves };
// What is painted on a bat's face over its wood.
enum class BatPattern : int { Plain, Band, Sticker, Stripes };

struct KitScheme {
    engine::Color body, sleeves, trim, cap;
    KitPattern pattern = KitPattern::Plain;
};
struct BatScheme {
    engine::Color blade, grip, paint;
    BatPattern pattern = BatPattern::Plain;
};
struct FaceScheme {
    engine::Color skin, hair;
    bool beard = false;
};

class ItemMaterials {
public:
    static inline std::vector<KitScheme> kits;
    static inline std::vector<BatScheme> bats;
    static inline std::vector<FaceScheme> faces;

    // Raised by every change below.
    static inline int version = 0;

    // The main "texture" of each shared material: an index into the schemes.
    static void SetPlayerKit(int kit);
    static void SetBat(int bat);
    static void SetOpponentKit(int kit);
    static void SetPlayerFace(int face);
    static void SetOpponentFace(int face);
    static int playerKit() { return playerKit_; }
    static int bat() { return bat_; }
    static int opponentKit() { return opponentKit_; }
    static int playerFace() { return playerFace_; }
    static int opponentFace() { return opponentFace_; }

    // Scheme n, or the first when n is out of range; a plain default with no schemes.
    static KitScheme Kit(int n);
    static BatScheme Bat(int n);
    static FaceScheme Face(int n);

    // The colour and visibility of a character part named `part` in the looks worn by the
    // player (or the opponent); false for a part no look decides. Parts: "Body", "Leg" and
    // "Arm" take the kit, "Cap" its cap, "Hoop", "Sash", "Stripe", "Half", "Collar" show
    // with their pattern; "Head" and "Beard" the face, "Hair" its hair; "Blade", "Grip",
    // "Band", "Sticker", "BatStripe" the bat.
    static bool Dress(const std::string& part, bool player, engine::Color& color, bool& visible);

    // Back to a new process (tests).
    static void Reset();

private:
    static inline int playerKit_ = 0, bat_ = 0, opponentKit_ = 0, playerFace_ = 0, opponentFace_ = 0;
};
