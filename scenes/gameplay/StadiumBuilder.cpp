#include "scenes/gameplay/StadiumBuilder.h"

#include <cmath>
#include <cstdint>
#include <memory>
#include <numbers>

#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"
#include "scenes/gameplay/GameplayTuning.h"
#include "scenes/gameplay/GroundPictures.h"

namespace scenes::gameplay {
namespace {

using engine::Color;
using engine::InstancedMesh;
using engine::MeshInstance;
using engine::PrimitiveType;
using engine::Vec3;

constexpr float kPi = std::numbers::pi_v<float>;
constexpr int kSegments = 28;  // stand blocks round the ground
// The lower tier's rows step up from just behind the boards; the upper deck's sit above
// the concourse, further back.
constexpr int kLowerRows = 8;
constexpr float kLowerFront = kStandsRadius - 8;
constexpr float kLowerFirstTop = 0.9f;
constexpr float kLowerRise = 0.5f;
constexpr int kUpperRows = 7;
constexpr float kUpperFront = kStandsRadius + 1;
constexpr float kUpperFloor = 10;
constexpr float kUpperFirstTop = 11;
constexpr float kUpperRise = 0.6f;
constexpr float kRowDepth = 1.0f;
constexpr float kSeatSpacing = 0.56f;
constexpr float kBackWall = kUpperFront + kUpperRows * kRowDepth + 0.5f;
constexpr float kRoofHeight = 19;
// The pavilion stands behind the bowler's end, where the blocks within this angle give way to it.
constexpr float kPavilionHalfAngle = 0.26f;
constexpr float kBoardsRadius = kBoundaryRadius + 3.5f;
constexpr float kBoardsHeight = 0.9f;
constexpr int kBoardRepeats = 6;  // the brands go round this many times
constexpr float kCushionRadius = kBoundaryRadius + 0.25f;
constexpr float kScreenAngle = 0.52f;  // radians from the bowler's end, to the batsman's left

struct Dice {
    uint32_t state;
    float Next() {
        state = state * 1664525u + 1013904223u;
        return static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
    }
    size_t Pick(size_t n) { return std::min(n - 1, static_cast<size_t>(Next() * static_cast<float>(n))); }
};

// A box `size` big whose centre is `radius` out from the middle at `angle`, `height` up, turned
// to face the middle and leaning back by `lean` degrees.
MeshInstance Block(float angle, float radius, float height, const Vec3& size, const Color& color, float lean = 0) {
    MeshInstance m;
    m.model = glm::translate(engine::Mat4(1), Vec3(std::sin(angle) * radius, height, std::cos(angle) * radius));
    m.model = glm::rotate(m.model, angle, Vec3(0, 1, 0));
    if (lean != 0) m.model = glm::rotate(m.model, glm::radians(lean), Vec3(1, 0, 0));
    m.model = glm::scale(m.model, size);
    m.color = color;
    return m;
}

float ArcWidth(float radius) { return 2 * radius * std::sin(kPi / kSegments) * 1.03f; }

// One tier's seating as a slab leaning back under its rows: the first row's seats `firstTop`
// up at `front`, each row behind `rise` higher; the slab `thickness` deep.
MeshInstance Terrace(float angle, float front, int rows, float firstTop, float rise, float thickness,
                     const Color& color) {
    const float depth = static_cast<float>(rows) * kRowDepth;
    const float slope = std::atan(rise / kRowDepth);
    const float middle = front + depth / 2;
    const float top = firstTop + (middle - front - kRowDepth / 2) / kRowDepth * rise;
    // The slab's centre lies half its thickness under the seats' line, square to the slope.
    const float radius = middle + thickness / 2 * std::sin(slope);
    const float height = top - thickness / 2 * std::cos(slope);
    return Block(angle, radius, height, {ArcWidth(front + depth), thickness, depth / std::cos(slope) + 0.4f}, color,
                 -glm::degrees(slope));
}

bool BehindPavilion(float angle) {
    const float a = std::remainder(angle, 2 * kPi);
    return std::abs(a) < kPavilionHalfAngle;
}

void AddStands(std::vector<MeshInstance>& out, const Color (&palette)[3]) {
    const Color concrete = Color::Hex(0x9a9892);
    const Color concourse = Color::Hex(0x3c3f46);
    const Color roof = Color::Hex(0xd9dde2);
    for (int s = 0; s < kSegments; ++s) {
        const float a = 2 * kPi * (static_cast<float>(s) + 0.5f) / kSegments;
        const Color seats = palette[s % 3];
        out.push_back(Terrace(a, kLowerFront, kLowerRows, kLowerFirstTop, kLowerRise, 1.0f, seats));
        out.push_back(Block(a, kLowerFront + 0.2f, 0.6f, {ArcWidth(kLowerFront), 1.2f, 0.4f}, concrete));
        if (BehindPavilion(a)) continue;
        const float lowerBack = kLowerFront + kLowerRows * kRowDepth;
        out.push_back(Block(a, lowerBack + 0.5f, kUpperFloor / 2, {ArcWidth(lowerBack), kUpperFloor, 1}, concourse));
        // The upper deck's front edge, and its rows.
        out.push_back(Block(a, kUpperFront - 0.2f, kUpperFloor, {ArcWidth(kUpperFront), 1.2f, 0.4f}, concrete));
        out.push_back(Terrace(a, kUpperFront, kUpperRows, kUpperFirstTop, kUpperRise, 1.5f, seats));
        out.push_back(Block(a, kBackWall, (kRoofHeight - 1) / 2, {ArcWidth(kBackWall), kRoofHeight - 1, 1}, concrete));
        // The roof reaches out over both tiers from the back wall, its front edge a little higher.
        const float roofDepth = kBackWall - kLowerFront + 2;
        out.push_back(
            Block(a, kBackWall - roofDepth / 2 + 0.5f, kRoofHeight, {ArcWidth(kBackWall), 0.35f, roofDepth}, roof, -4));
        out.push_back(Block(a, kLowerFront + 2.5f, kRoofHeight + 0.55f, {ArcWidth(kLowerFront), 0.9f, 0.3f},
                            Color::Hex(0x2f3a4f)));
    }
}

void AddPavilion(std::vector<MeshInstance>& out) {
    const Color walls = Color::Hex(0xe9dfc8);
    const Color trim = Color::Hex(0xffffff);
    const Color tiles = Color::Hex(0x8e3b2f);
    const Color glass = Color::Hex(0x2a3442);
    const float r = kStandsRadius + 5;
    const float w = 2 * r * std::sin(kPavilionHalfAngle) * 0.95f;
    out.push_back(Block(0, r, 6.5f, {w, 13, 10}, walls));
    out.push_back(Block(0, r - 5.6f, 4.6f, {w, 0.3f, 1.6f}, trim));  // the members' balcony
    out.push_back(Block(0, r - 6.3f, 5.2f, {w, 0.9f, 0.12f}, trim));
    for (float side : {-1.0f, 1.0f})
        out.push_back(Block(0, r + side * 2.6f, 14.6f, {w + 1, 0.4f, 6.2f}, tiles, side * 32));
    // The clock tower over the middle.
    out.push_back(Block(0, r, 17.5f, {3, 5, 3}, walls));
    out.push_back(Block(0, r - 1.55f, 18.2f, {1.6f, 1.6f, 0.1f}, trim));
    out.push_back(Block(0, r, 20.6f, {3.4f, 0.4f, 3.4f}, tiles));
    for (int floor = 0; floor < 2; ++floor)
        for (int i = 0; i < 12; ++i) {
            const float x = (static_cast<float>(i) - 5.5f) / 12 * (w - 3);
            MeshInstance window = Block(0, r - 5.02f, 2.6f + floor * 5.2f, {1.6f, 2.2f, 0.05f}, glass);
            window.model = glm::translate(engine::Mat4(1), Vec3(x, 0, 0)) * window.model;
            out.push_back(window);
        }
}

void AddFloodlights(std::vector<MeshInstance>& poles, std::vector<MeshInstance>& lamps) {
    for (int i = 0; i < 4; ++i) {
        const float a = kPi * (0.25f + 0.5f * static_cast<float>(i));
        const float r = kBackWall + 6;
        poles.push_back(Block(a, r, 22, {1.1f, 44, 1.1f}, Color::Hex(0xb8bcc4)));
        poles.push_back(Block(a, r - 0.6f, 45.5f, {9, 6.4f, 0.4f}, Color::Hex(0x4a4f58), 25));
        for (int row = 0; row < 3; ++row)
            for (int col = 0; col < 4; ++col) {
                MeshInstance lamp =
                    Block(a, r - 1.1f, 43.6f + row * 1.8f, {1.6f, 1.3f, 0.2f}, Color::Hex(0xfff7dc), 25);
                const Vec3 across(std::cos(a), 0, -std::sin(a));
                lamp.model =
                    glm::translate(engine::Mat4(1), across * ((static_cast<float>(col) - 1.5f) * 2.0f)) * lamp.model;
                lamps.push_back(lamp);
            }
    }
}

engine::MeshRenderer& AddBigScreen(engine::World& world, engine::GameObject& root, std::vector<MeshInstance>& out) {
    const float r = kBackWall - 2;
    out.push_back(Block(kScreenAngle, r + 0.4f, 25, {15, 9, 0.6f}, Color::Hex(0x1d2230)));
    for (float side : {-1.0f, 1.0f}) {
        MeshInstance leg = Block(kScreenAngle, r + 0.6f, 20, {0.6f, 6, 0.6f}, Color::Hex(0x60656e));
        const Vec3 across(std::cos(kScreenAngle), 0, -std::sin(kScreenAngle));
        leg.model = glm::translate(engine::Mat4(1), across * (side * 5.0f)) * leg.model;
        out.push_back(leg);
    }
    // The picture, a plane stood up to face the middle (the plane's top row towards the sky).
    engine::GameObject& screen = world.CreateObject("Big Screen", &root.transform());
    screen.transform().SetLocalPosition(
        Vec3(std::sin(kScreenAngle) * (r + 0.05f), 25, std::cos(kScreenAngle) * (r + 0.05f)));
    screen.transform().SetLocalRotation(glm::angleAxis(kScreenAngle, Vec3(0, 1, 0)) *
                                        glm::angleAxis(-kPi / 2, Vec3(1, 0, 0)));
    // Flipped top to bottom: the picture's first row is its top.
    screen.transform().SetLocalScale({14, 1, -8});
    auto& picture = screen.AddComponent<engine::MeshRenderer>(PrimitiveType::Plane, Color(1, 1, 1));
    picture.lit = false;
    picture.texture = std::make_shared<engine::TextureSource>([] {
        return PaintBigScreen({"WELCOME", "ENJOY THE GAME"});
    });
    return picture;
}

void AddBoundaryDressing(engine::World& world, engine::GameObject& root) {
    static const auto boards =
        std::make_shared<const engine::TextureSource>([] { return PaintBoards(BoardBrands()); }, true);
    engine::GameObject& ring = world.CreateObject("Boundary Boards", &root.transform());
    ring.transform().SetLocalPosition({0, kBoardsHeight / 2, 0});
    ring.transform().SetLocalScale({kBoardsRadius * 2, kBoardsHeight / 2, kBoardsRadius * 2});
    auto& band = ring.AddComponent<engine::MeshRenderer>(PrimitiveType::Band, Color(1, 1, 1));
    band.lit = false;  // lit from within
    band.texture = boards;
    band.textureAround = -kBoardRepeats;  // against the angle: the names read left to right from inside
    engine::GameObject& cushion = world.CreateObject("Rope Cushion", &root.transform());
    cushion.transform().SetLocalPosition({0, 0.09f, 0});
    cushion.transform().SetLocalScale({kCushionRadius * 2, 0.09f, kCushionRadius * 2});
    cushion.AddComponent<engine::MeshRenderer>(PrimitiveType::Band, Color::Hex(0xe8e4da));
}

}  // namespace

std::vector<Seat> StandSeats() {
    std::vector<Seat> seats;
    auto row = [&](float radius, float top) {
        const int count = static_cast<int>(2 * kPi * radius / kSeatSpacing);
        for (int i = 0; i < count; ++i) {
            const float a = 2 * kPi * (static_cast<float>(i) + 0.5f) / static_cast<float>(count);
            seats.push_back({{std::sin(a) * radius, top, std::cos(a) * radius}, a});
        }
    };
    for (int r = 0; r < kLowerRows; ++r) row(kLowerFront + r * kRowDepth + 0.3f, kLowerFirstTop + r * kLowerRise);
    for (int r = 0; r < kUpperRows; ++r) row(kUpperFront + r * kRowDepth + 0.3f, kUpperFirstTop + r * kUpperRise);
    return seats;
}

std::vector<MeshInstance> SeatCrowd(const std::vector<Seat>& seats, unsigned seed) {
    const Color shirts[] = {Color::Hex(0x1d4fa8), Color::Hex(0x2a64d0), Color::Hex(0xf08a1c), Color::Hex(0xf5c518),
                            Color::Hex(0xffffff), Color::Hex(0xc62a2a), Color::Hex(0x2f9e55), Color::Hex(0x7b3fb5),
                            Color::Hex(0xe85a9a), Color::Hex(0x303438), Color::Hex(0x58c2e8), Color::Hex(0xd8d2c0)};
    const Color skins[] = {Color::Hex(0x8d5a3b), Color::Hex(0xc58c62), Color::Hex(0x6b4226), Color::Hex(0xe0b48e),
                           Color::Hex(0xa8724c)};
    constexpr float kHeight = 1.2f;
    Dice dice{seed * 2654435761u + 3};
    std::vector<MeshInstance> crowd;
    for (const Seat& seat : seats) {
        // Who sits here, if anyone: the low preset seats the first share, medium more, high the most.
        const float taken = dice.Next();
        if (taken > 0.3f) continue;
        const bool upper = seat.position.y > kUpperFloor;
        if (!upper && BehindPavilion(seat.angle) && taken > 0.2f) continue;
        MeshInstance m;
        m.detail = taken < 0.11f ? 0 : taken < 0.17f ? 1 : 2;
        const float h = kHeight * (0.88f + 0.2f * dice.Next());
        // The outline shows the person above the seat in front: the top 0.58 of them.
        const Vec3 at = seat.position + Vec3(0, h * (1 - 0.58f / 2) - 0.25f, 0);
        m.model = glm::translate(engine::Mat4(1), at);
        m.model = glm::rotate(m.model, seat.angle + (dice.Next() - 0.5f) * 0.3f, Vec3(0, 1, 0));
        m.model = glm::rotate(m.model, -kPi / 2, Vec3(1, 0, 0));
        m.model = glm::scale(m.model, Vec3(0.6f * h, 1, 0.58f * h));
        // Half the crowd in the home side's blue or orange, the rest in anything.
        m.color = dice.Next() < 0.45f ? shirts[dice.Pick(3)] : shirts[dice.Pick(std::size(shirts))];
        m.accent = skins[dice.Pick(std::size(skins))];
        m.phase = dice.Next();
        const float pose = dice.Next();
        m.pose = pose < 0.06f ? 1 : pose < 0.1f ? 2 : 0;
        crowd.push_back(m);
    }
    return crowd;
}

std::vector<StadiumObjects> BuildStadiumSet(engine::World& world, int count) {
    const Color palettes[4][3] = {
        {Color::Hex(0x2f5fa8), Color::Hex(0x3a73c4), Color::Hex(0x27508e)},
        {Color::Hex(0xb0452f), Color::Hex(0xc7663a), Color::Hex(0x973a2a)},
        {Color::Hex(0x2e6b4a), Color::Hex(0x3a8a5c), Color::Hex(0x25573c)},
        {Color::Hex(0x6c6f7a), Color::Hex(0x858997), Color::Hex(0x5a5d66)},
    };
    // One crowd for every stadium: only one is shown at a time.
    const auto people = std::make_shared<const std::vector<MeshInstance>>(SeatCrowd(StandSeats(), 1));
    std::vector<StadiumObjects> stadiums;
    for (int s = 0; s < count; ++s) {
        engine::GameObject& root = world.CreateObject("Stadium " + std::to_string(s + 1));
        std::vector<MeshInstance> structure;
        AddStands(structure, palettes[s % 4]);
        AddPavilion(structure);
        std::vector<MeshInstance> lamps;
        AddFloodlights(structure, lamps);
        engine::MeshRenderer& screen = AddBigScreen(world, root, structure);
        root.AddComponent<InstancedMesh>(PrimitiveType::Box).SetInstances(std::move(structure));
        auto& lampBatch = world.CreateObject("Floodlight Lamps", &root.transform()).AddComponent<InstancedMesh>();
        lampBatch.lit = false;
        lampBatch.SetInstances(std::move(lamps));
        AddBoundaryDressing(world, root);
        auto& crowd = world.CreateObject("Crowd", &root.transform())
                          .AddComponent<InstancedMesh>(PrimitiveType::Plane, engine::InstanceLook::Figure);
        crowd.SetInstances(people);
        root.SetActive(s == 0);
        stadiums.push_back({&root, &crowd, &screen});
    }
    return stadiums;
}

}  // namespace scenes::gameplay
