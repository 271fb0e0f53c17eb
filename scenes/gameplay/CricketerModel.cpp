/*
 * Loads the skinned cricketer, its bat and the timing marks of its clips, and builds dressed
 * figures from them. Models() does the loading on first use and keeps the result for the rest of
 * the process; the other public calls read that result. Its body pointer doubles as the switch for
 * the whole feature: while it is null, CricketerAvailable() is false and AddCricketer() returns an
 * empty figure. Otherwise AddCricketer() creates the object, dresses it by material name and ties
 * its pose to the marks.
 */
#include "scenes/gameplay/CricketerModel.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/AssetPaths.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Model.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/gameplay/FigurePose.h"

namespace scenes::gameplay {
namespace {

using engine::Color;

constexpr const char* kModel = "models/cricketer.glb";
constexpr const char* kBat = "models/bat.glb";
constexpr const char* kMarks = "models/cricketer.json";

const Color kSkin = Color::Hex(0x8d5a3b);
const Color kPads = Color::Hex(0xf2f2ee);
const Color kGloves = Color::Hex(0xe9e2c8);
const Color kShoes = Color::Hex(0xf0f0f0);

// A missing key and a value that is not a number both give `otherwise`. The default of -1 lets a
// clip without, say, a contact moment be told from one whose contact is at 0 seconds.
float Number(const nlohmann::json& j, const char* key, float otherwise = -1) {
    const auto it = j.find(key);
    return it != j.end() && it->is_number() ? it->get<float>() : otherwise;
}

std::shared_ptr<const FigureMarks> ReadMarks() {
    std::ifstream in(engine::AssetsDirectory() / kMarks);
    const nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
    // With exceptions turned off, the parser returns a discarded value for an unreadable or
    // malformed file. That is not an object, so both failures end here.
    if (!doc.is_object()) {
        engine::log::Error(std::string("Cannot read the cricketer's clip marks ") + kMarks);
        return nullptr;
    }
    auto marks = std::make_shared<FigureMarks>();
    if (const auto clips = doc.find("clips"); clips != doc.end() && clips->is_object())
        for (const auto& [name, c] : clips->items()) {
            if (!c.is_object()) continue;
            ClipMarks m;
            m.seconds = Number(c, "seconds", 0);
            m.loop = c.value("loop", false);
            m.contact = Number(c, "contact");
            m.release = Number(c, "release");
            m.gather = Number(c, "gather");
            m.catchAt = Number(c, "catch");
            m.throwAt = Number(c, "throw");
            if (const auto plants = c.find("plant"); plants != c.end() && plants->is_array())
                for (const auto& p : *plants)
                    if (p.is_object())
                        m.plants.push_back({p.value("foot", "L") == "L", Number(p, "from", 0), Number(p, "to", 0)});
            marks->clips.emplace(name, std::move(m));
        }
    // The bat's entry is optional: without three coordinates the face centre keeps its default and
    // the marks still count as read.
    if (const auto bat = doc.find("bat"); bat != doc.end() && bat->is_object()) {
        const auto face = bat->find("faceCentre");
        if (face != bat->end() && face->is_array() && face->size() == 3)
            // The engine mirrors the model's x on loading; the marks are in the file's axes.
            marks->batFaceCentre = {-(*face)[0].get<float>(), (*face)[1].get<float>(), (*face)[2].get<float>()};
    }
    return marks;
}

// A null `body` means no skinned figures at all; a null `bat` only leaves the batsman without one.
struct Loaded {
    std::shared_ptr<const engine::Model> body, bat;
    std::shared_ptr<const FigureMarks> marks;
};

// The static is initialised once, so a failure is remembered as well: assets that appear later in
// the same process are not picked up.
const Loaded& Models() {
    static const Loaded loaded = [] {
        Loaded l;
        std::string error;
        l.body = engine::LoadModelAsset(kModel, &error);
        if (!l.body || !l.body->skinned()) {
            engine::log::Error("The cricketer model is not available (" + error + "): simple figures instead");
            l.body = nullptr;
            return l;
        }
        l.bat = engine::LoadModelAsset(kBat, &error);
        l.marks = ReadMarks();
        // A body without marks is dropped, so whenever `body` is set `marks` is set too, and
        // AddCricketer() can pass it on unchecked.
        if (!l.marks) l.body = nullptr;
        return l;
    }();
    return loaded;
}

// What each part wears: which of the model's primitives show, by material name.
void Dress(engine::SkinnedMeshRenderer& body, CricketerRole role, const CricketerLook& look) {
    const bool batsman = role == CricketerRole::Batsman, keeper = role == CricketerRole::Keeper;
    body.SetMaterialColor("Shirt", look.shirt);
    body.SetMaterialColor("Trousers", look.trousers);
    body.SetMaterialColor("Cap", look.cap);
    body.SetMaterialColor("Helmet", look.cap);
    body.SetMaterialColor("Skin", kSkin);
    body.SetMaterialColor("Pads", kPads);
    body.SetMaterialColor("Gloves", kGloves);
    body.SetMaterialColor("KeeperGloves", kGloves);
    body.SetMaterialColor("Shoes", kShoes);
    // Each role sets these parts explicitly on or off. Helmet and cap exclude each other, and a
    // keeper shares the batsman's pads but has his own gloves.
    body.SetMaterialVisible("Helmet", batsman);
    body.SetMaterialVisible("Cap", !batsman);
    body.SetMaterialVisible("Pads", batsman || keeper);
    body.SetMaterialVisible("Gloves", batsman);
    body.SetMaterialVisible("KeeperGloves", keeper);
    body.SetMaterialVisible("Beard", false);
    for (const char* pattern : {"Hoops", "Sash", "Stripes", "Half"}) body.SetMaterialVisible(pattern, false);
}

}  // namespace

bool CricketerAvailable() { return Models().body != nullptr; }
std::shared_ptr<const FigureMarks> CricketerMarks() { return Models().marks; }

CricketerFigure AddCricketer(engine::World& world, engine::GameObject& parent, CricketerRole role,
                             const CricketerLook& look) {
    CricketerFigure out;
    const Loaded& models = Models();
    // The caller gets null pointers and a bat index of -1, and has to test one of the pointers.
    if (!models.body) return out;
    engine::GameObject& figure = world.CreateObject("Figure", &parent.transform());
    // Width scales both x and z, so a broad man is also deeper, while height scales y alone.
    figure.transform().SetLocalScale({look.width, look.height, look.width});
    auto& body = figure.AddComponent<engine::SkinnedMeshRenderer>(models.body);
    Dress(body, role, look);
    if (role == CricketerRole::Batsman && models.bat) out.bat = body.Attach("Grip.R", models.bat);
    auto& pose = figure.AddComponent<FigurePose>();
    pose.body = body;
    pose.marks = models.marks;
    out.object = &figure;
    out.body = &body;
    out.pose = &pose;
    return out;
}

CricketerLook FielderBuild(int n, engine::Color shirt, engine::Color trousers, engine::Color cap) {
    // Slim, medium, broad and tall men, so a side is not eleven copies of one.
    constexpr float kBuilds[][2] = {{0.97f, 0.93f}, {1.0f, 1.0f}, {1.03f, 1.08f}, {1.07f, 1.0f}, {0.99f, 1.04f}};
    // The first number is the height and the second the width. Number 7 gives 7 % 5 = 2, a man
    // 1.03 times as tall and 1.08 times as wide.
    const auto& b = kBuilds[static_cast<size_t>(n) % std::size(kBuilds)];
    return {shirt, trousers, cap, b[0], b[1]};
}

}  // namespace scenes::gameplay
