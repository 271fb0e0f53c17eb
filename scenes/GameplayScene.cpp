/*
 * Builds the match scene in dependency order: sound, sky and ground first, then cameras, players,
 * launch points and trigger zones, and finally the game manager, which receives handles to what
 * was built before it. Later steps use objects returned by earlier ones, so blocks cannot be moved
 * freely. The ball is only registered as a template, not placed in the scene. Effects, dancers and
 * the follow camera are built switched off and passed to the game manager, while the pitching
 * marker stays active but invisible.
 */
#include "scenes/GameplayScene.h"

#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MotionHistory.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/FollowCamera.h"
#include "game/core/CommentarySystem.h"
#include "game/core/SoundManager.h"
#include "game/gameplay/BallManager.h"
#include "game/gameplay/BatsmanFigure.h"
#include "game/gameplay/BowlerAnimationManager.h"
#include "game/gameplay/BowlingManager.h"
#include "game/gameplay/CameraShake.h"
#include "game/gameplay/CrowdReactions.h"
#include "game/gameplay/CutSceneManager.h"
#include "game/gameplay/DirectionManager.h"
#include "game/gameplay/DisableIt.h"
#include "game/gameplay/DistanceDetector.h"
#include "game/gameplay/FieldngManager.h"
#include "game/gameplay/FollowCameraBounds.h"
#include "game/gameplay/GameManager.h"
#include "game/gameplay/OutManager.h"
#include "game/gameplay/PlayerAnimationManager.h"
#include "scenes/gameplay/BigScreen.h"
#include "scenes/gameplay/BroadcastBuilder.h"
#include "scenes/gameplay/CharacterBuilder.h"
#include "scenes/gameplay/CutSceneBuilder.h"
#include "scenes/gameplay/FielderBuilder.h"
#include "scenes/gameplay/GameplayTuning.h"
#include "scenes/gameplay/GroundBuilder.h"
#include "scenes/gameplay/PitchWear.h"
#include "scenes/gameplay/StadiumBuilder.h"
#include "scenes/gameplay/WicketBuilder.h"
#include "scenes/menu/BattingControls.h"

namespace scenes {
namespace {

using engine::Color;
using engine::GameObject;
using engine::PrimitiveType;
using engine::Vec3;
using namespace scenes::gameplay;

const Color kBallColor = Color::Hex(0xb3141b);
const Color kSeamColor = Color::Hex(0xf1e4c6);
// The flash where the bat meets the ball, and the dust where it pitches.
constexpr float kHitEffectSeconds = 0.25f;

// The position is local to the parent, and a world position only when there is none or the parent
// sits unmoved at the origin, as the sound and direction roots do.
GameObject& Point(engine::World& world, const char* name, const Vec3& at, GameObject* parent = nullptr) {
    GameObject& o = world.CreateObject(name, parent ? &parent->transform() : nullptr);
    o.transform().SetLocalPosition(at);
    return o;
}

// A trigger reports what passes through it without pushing it, so the ball flies on through these
// zones. The tag lets a collision handler tell one zone from another.
GameObject& TriggerBox(engine::World& world, const char* name, const char* tag, const Vec3& centre, const Vec3& size) {
    GameObject& o = Point(world, name, centre);
    o.SetTag(tag);
    o.AddComponent<engine::BoxCollider>(size).SetTrigger(true);
    return o;
}

// The root carries the physics and stays unscaled, while the visible parts are scaled children.
// Resizing a part therefore never changes the collider, whose size comes from kBallRadius alone.
GameObject& BuildBall(engine::World& world) {
    GameObject& ball = world.CreateObject("Ball");
    ball.SetTag("Ball");
    // First child: the trail shown once the ball is struck.
    Part(world, "Trail", PrimitiveType::Sphere, Color::Hex(0xfff2b0), {0, 0, 0}, Vec3(kBallRadius * 3.2f), &ball)
        .gameObject()
        .SetActive(false);
    // The sphere is sized by diameter, hence twice the radius that the collider takes.
    auto& leather = Part(world, "Leather", PrimitiveType::Sphere, kBallColor, {0, 0, 0}, Vec3(kBallRadius * 2), &ball);
    leather.groundShadow = true;
    // The seam round the leather: a thin stitched band, a shade proud of the ball, that turns with it.
    Part(world, "Seam", PrimitiveType::Cylinder, kSeamColor, {0, 0, 0},
         Vec3(kBallRadius * 2) * Vec3(1.03f, 0.035f, 1.03f), &ball);
    auto& body = ball.AddComponent<engine::Rigidbody>();
    body.SetMass(kBallMass);
    body.SetDrag(kBallDrag);
    body.SetAngularDrag(kBallAngularDrag);
    auto& collider = ball.AddComponent<engine::SphereCollider>(kBallRadius);
    collider.SetSharedMaterial(std::make_shared<engine::PhysicMaterial>(kBallBounce, kTurfFriction, kTurfFriction));
    ball.AddComponent<BallManager>();
    ball.AddComponent<engine::MotionHistory>();  // a precisely timed swing reads the ball between steps
    return ball;
}

// Effects, reactions and music each have a source of their own, so one can sound over another and
// only the music loops. The sources are assigned before the default clips are filled in.
void BuildSound(engine::World& world) {
    GameObject& root = world.CreateObject("Sound Manager");
    auto& sound = root.AddComponent<SoundManager>();
    sound.playSound = Point(world, "effects", {0, 0, 0}, &root).AddComponent<engine::AudioSource>();
    sound.playSoundForCommentry = Point(world, "reactions", {0, 0, 0}, &root).AddComponent<engine::AudioSource>();
    auto& music = Point(world, "music", {0, 0, 0}, &root).AddComponent<engine::AudioSource>();
    music.SetLoop(true);
    sound.playMusic = music;
    SoundManager::FillDefaultClips(sound);

    GameObject& voice = world.CreateObject("Commentary");
    auto& commentary = voice.AddComponent<CommentarySystem>();
    commentary.playSound = voice.AddComponent<engine::AudioSource>();
    CommentarySystem::FillFromIndex(commentary);
}

}  // namespace

void RegisterBallTemplate() { engine::Templates::Register("Ball", BuildBall); }

void BuildGameplay(engine::World& world) {
    RegisterBallTemplate();
    BuildSound(world);

    // Every stadium is shown in the light of the chosen time of day.
    const int timeOfDay = ChosenTimeOfDay();
    // Repeats the chosen sky once per entry of Skies(), so the list keeps its length while its
    // entries are all alike. With three skies and time of day 1, it holds entry 1 three times. The
    // length matters below, where it sets how many stadiums are asked for. The chosen value must
    // be a valid index, since it is not checked here.
    const std::vector<engine::EnvironmentSettings> skies(Skies().size(), Skies()[static_cast<size_t>(timeOfDay)]);
    auto& sky = world.CreateObject("Sky").AddComponent<engine::Environment>();
    sky.settings = skies[0];

    BuildField(world);
    const std::vector<StadiumObjects> stadiums = BuildStadiumSet(world, static_cast<int>(skies.size()));
    const PitchObjects pitch = BuildPitch(world);
    // The crowd answers the match, the strip wears, and the big screen keeps the score.
    auto& crowd = world.CreateObject("Crowd Reaction").AddComponent<CrowdReaction>();
    // Every stadium gets a screen component and a picture of its own, so whichever one is shown
    // has a working screen.
    for (const StadiumObjects& stadium : stadiums) {
        crowd.crowds.emplace_back(stadium.crowd);
        auto& screen = stadium.bigScreen->gameObject().AddComponent<BigScreen>();
        // Starts as a single pixel. The component and the visible panel are given the same picture
        // source, so what is drawn into it later appears on the panel without another assignment.
        screen.picture = std::make_shared<engine::TextureSource>([] { return engine::TextureImage(1, 1, {}); });
        stadium.bigScreen->texture = screen.picture;
    }
    world.CreateObject("Pitch Wear").AddComponent<PitchWear>().strip = pitch.strip;
    const BatsmanWicket wicket = BuildBatsmanWicket(world);

    // Cameras: the fixed one behind the batsman, and the one that chases a struck ball.
    GameObject& rig = Point(world, "Camera Rig", kMainCameraWorld - kMainCameraLocal);
    GameObject& mainCamera = Point(world, "Main Camera", kMainCameraLocal, &rig);
    auto& camera = mainCamera.AddComponent<engine::Camera>();
    camera.fieldOfView = 46;
    camera.nearClipPlane = 0.3f;
    // Aimed only after the camera hangs on the placed rig, because the direction depends on its
    // final world position.
    mainCamera.transform().LookAt(kCameraAim);
    mainCamera.AddComponent<CameraShake>();
    GameObject& followCamera = Point(world, "Ball Follow Camera", kMainCameraWorld);
    followCamera.AddComponent<engine::Camera>().fieldOfView = 55;
    followCamera.AddComponent<engine::FollowCamera>();
    // After the follow: it corrects the pose the follow chose.
    auto& followBounds = followCamera.AddComponent<FollowCameraBounds>();
    followBounds.standsRadius = kFollowCameraRadius;
    followBounds.playerClearance = kFollowCameraPlayerClearance;
    followBounds.minHeight = kFollowCameraMinHeight;
    // Off at the start, which leaves the main camera as the one in use.
    followCamera.SetActive(false);

    GameObject& batsman = BuildBatsman(world);
    // The batting slider's value is the batsman's x along this crease object.
    GameObject& crease = Point(world, "Batting Crease", {-kBattingSliderCentre, 0, 0});
    // Read before the batsman is moved under the crease, while it is still his plain world
    // position. The broadcast builder at the end needs this value too.
    const Vec3 guard = batsman.transform().position();
    batsman.transform().SetParent(&crease.transform());
    // Adding the slider centre cancels the crease's offset, so the batsman stays where he was.
    // Were the centre 0.5 and his x 0.2, the crease would stand at -0.5 and his local x would be
    // 0.7, which is again 0.2 in the world.
    batsman.transform().SetLocalPosition({guard.x + kBattingSliderCentre, guard.y, guard.z});
    auto& player = batsman.AddComponent<PlayerAnimationManager>();
    player.animator = batsman.GetComponent<engine::Animator>();

    const BowlerObjects bowler = BuildBowler(world);
    BuildUmpire(world);
    auto& bowlerAnimation = bowler.bowler->AddComponent<BowlerAnimationManager>();
    bowlerAnimation.ballInHand = bowler.ballInHand;
    // Records where the bowler stands and faces as built, so this must run before anything moves
    // him.
    bowlerAnimation.bowlerPosition = bowler.bowler->transform().position();
    bowlerAnimation.bowlerRotation = bowler.bowler->transform().eulerAngles();

    const FieldingObjects fielding = BuildFielding(world);

    // Launch points.
    GameObject& directionRoot = world.CreateObject("Direction Manager");
    auto& direction = directionRoot.AddComponent<DirectionManager>();
    // The direction root stays at the origin, so both constants can be given as world positions
    // although the points are its children.
    direction.ballBowlingPosition = Point(world, "Ball Bowling Position", kRelease, &directionRoot);
    direction.ballInstantiatePosition1 = Point(world, "Ball Instantiate Position 1", kBatPoint, &directionRoot);

    // Where the next ball pitches, and the marker shown on that spot during the run-up.
    GameObject& area = Point(world, "Pitching Area", kPitchingAreaOrigin);
    area.transform().SetLocalScale(kPitchingAreaScale);
    // These coordinates are in the area's stretched space: in the world each is multiplied by
    // kPitchingAreaScale and then offset by kPitchingAreaOrigin.
    GameObject& pitchPoint = Point(world, "Bowling Pitch Point", {0.44f, -0.81f, 1.19f}, &area);
    auto& bowling = world.CreateObject("Bowling Manager").AddComponent<BowlingManager>();
    bowling.bowler = bowler.bowler;
    bowling.bowlingPitchPoint = pitchPoint;
    bowling.xMinPos = kPitchXMin;
    bowling.xMaxPos = kPitchXMax;
    bowling.zMinPos = kPitchZMin;
    bowling.zMaxPos = kPitchZMax;
    // The marker rides on the pitching point, so it shows where the next ball lands;
    // its scale undoes the pitching area's stretch to stay a round 35 cm disc.
    auto& tip = Part(world, "Ball Tip Pointer", PrimitiveType::Disc, Color::Hex(0xffe14d), {0, 0.03f, 0},
                     Vec3(0.35f) / kPitchingAreaScale, &pitchPoint);
    tip.lit = false;
    // Hidden by its visible flag, not by deactivation, so the object stays active and goes on
    // following the pitching point.
    tip.visible = false;

    // Zones the ball reacts to.
    GameObject& zone = TriggerBox(world, "Distance Detector", "Untagged", kMeasuringZoneCentre, kMeasuringZoneSize);
    auto& detector = zone.AddComponent<DistanceDetector>();
    // The measuring point is a separate object, so distances can be taken from a spot other than
    // the centre of the zone.
    detector.distanceDetectorPoint = Point(world, "Distance Detector Point", kMeasuringPoint);
    TriggerBox(world, "Missed Ball Collider", "MissedBallCollider", kMissedZoneCentre, kMissedZoneSize);

    GameObject& batHit =
        Part(world, "Bat Hit VFX", PrimitiveType::Sphere, Color::Hex(0xfff6c0), kBatPoint, Vec3(0.25f)).gameObject();
    // Added before the object is switched off, so the timer component is already there when the
    // game manager shows the flash. The dust below is set up the same way.
    batHit.AddComponent<DisableIt>(kHitEffectSeconds);
    batHit.SetActive(false);
    GameObject& ballHit =
        Part(world, "Ball Hit VFX", PrimitiveType::Disc, Color::Hex(0xe8d9b0), {0, 0.025f, -5}, Vec3(0.6f))
            .gameObject();
    ballHit.AddComponent<DisableIt>(kHitEffectSeconds);
    ballHit.SetActive(false);
    GameObject& cheerLeader = world.CreateObject("Cheer Leader");
    // Places the four dancers at x -6, -2, 2 and 6, three metres inside the boundary.
    for (int i = 0; i < 4; ++i)
        Part(world, "Dancer", PrimitiveType::Capsule, Color::Hex(0xe8407a),
             {-6 + 4 * static_cast<float>(i), 0.85f, kBoundaryRadius - 3}, {0.35f, 0.85f, 0.35f}, &cheerLeader);
    cheerLeader.SetActive(false);

    // Everyone standing on the field, for the follow camera to keep clear of.
    followBounds.players = {batsman, bowler.bowler};
    // The keeper is optional, so a missing one is left out instead of adding an empty entry.
    if (fielding.keeper) followBounds.players.emplace_back(fielding.keeper);
    for (const auto& fielder : fielding.manager->allFielders) followBounds.players.push_back(fielder);
    for (int i = 0; i < static_cast<int>(cheerLeader.transform().childCount()); ++i)
        followBounds.players.emplace_back(cheerLeader.transform().GetChild(i).gameObject());

    GameObject& gameRoot = world.CreateObject("Game Manager");
    auto& game = gameRoot.AddComponent<GameManager>();
    // Stadium roots are added in the order they were built. The sky list beside them was the
    // source of the stadium count, so the two lists are meant to be read by the same index.
    for (const StadiumObjects& stadium : stadiums) game.environements.push_back(stadium.root);
    game.skyboxes = skies;
    game.sky = sky;
    game._directionManager = direction;
    game._playerAnimationManager = player;
    game.swingLead = kSwingStrike;
    game._distanceDetector = detector;
    game._bowlingManager = bowling;
    game.Player = batsman;
    // A batsman built without this figure component is accepted; the game manager's figure field
    // then keeps its default.
    if (auto* figure = batsman.GetComponent<BatsmanFigure>()) {
        game.batsmanFigure = figure;
        // Uses the very object the direction manager launches struck balls from, so the bat's
        // contact point and the start of the shot cannot drift apart.
        figure->contactPoint = direction.ballInstantiatePosition1;
    }
    game.Bowler = bowler.bowler;
    game.bowlingPitchPoint = pitchPoint;
    game.mainCamera = mainCamera;
    game.mainCameraLocal = kMainCameraLocal;
    game.ballFollowCamera = followCamera;
    game.batHitVFX = batHit;
    game.ballHitVFX = ballHit;
    // Takes the marker's object, not the drawn part, so showing it also means setting the part's
    // visible flag.
    game.ballTipPointer = tip.gameObject();
    game.stump = wicket.wicket;
    game._outManager = wicket.outManager;
    game.cheerLeader = cheerLeader;
    game._cutSceneManager = &BuildCutScenes(world);
    game._fieldingManager = fielding.manager;
    (void)pitch.bowlerWicket;
    // Given the guard position saved earlier, because the batsman's local position is now measured
    // from the crease.
    BuildBroadcast(world, *bowler.bowler, guard);
}

}  // namespace scenes
