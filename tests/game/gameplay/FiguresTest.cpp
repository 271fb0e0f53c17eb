// The skinned cricketers of the batting scene: for every shot the stick can ask, the bat's
// face is on the ball at the moment it is struck; a mistimed swing shows its miss and
// claims no contact; a fielder's hand is on the ball he stops; the kit and its pattern
// dress the model. Only the picture: the logic they follow is the match's own.
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "app/MatchSetup.h"
#include "engine/anim/Animator.h"
#include "engine/core/Trace.h"
#include "engine/core/World.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/core/Constants.h"
#include "game/core/PrefKeys.h"
#include "game/economy/ItemMaterials.h"
#include "game/gameplay/BatsmanFigure.h"
#include "game/gameplay/DirectionManager.h"
#include "game/gameplay/FielderFigure.h"
#include "game/gameplay/FieldngManager.h"
#include "game/gameplay/GameManager.h"
#include "game/gameplay/MatchEvents.h"
#include "game/gameplay/UmpireFigure.h"
#include "game/gameplay/ShotClipChoice.h"
#include "scenes/gameplay/CricketerModel.h"
#include "tests/support/MatchWorld.h"
#include "tests/support/TestWorld.h"

namespace {

struct Match : testing_support::TestWorld {
    Match() {
        engine::Trace::OpenMemory();
        prefs.SetInt(PrefKeys::TutorialManager, 5);
        app::SetUpInnings("", 6, std::nullopt);
        testing_support::BuildMatch(*this);
        Frames(2);
    }
    ~Match() { engine::Trace::Close(); }

    BatsmanFigure& batsman() {
        BatsmanFigure* f = GameManager::instance->batsmanFigure.get();
        EXPECT_NE(f, nullptr) << "the batsman is the skinned cricketer";
        return *f;
    }
    engine::Vec3 contactPoint() {
        return GameManager::instance->_directionManager->ballInstantiatePosition1->transform().position();
    }
    // Starts a swing asked for at `angle` and plays it up to its strike.
    void SwingTo(int angle, float band, bool lofted) {
        // The stick as it was let go, held as a swing holds it.
        Constants::directionAngleForShot = angle;
        Constants::shortNumber = band;
        Constants::loftPower = lofted ? 400 : 0;
        Constants::waitForNextShot = true;
        batsman().swing->SetBool("Batting", true);
        Frames(12);  // 0.2 s at 60 frames a second
    }
    std::optional<nlohmann::json> LastEvent(const std::string& ev) {
        std::optional<nlohmann::json> found;
        for (const std::string& line : engine::Trace::Lines()) {
            nlohmann::json j = nlohmann::json::parse(line, nullptr, false);
            if (j.is_object() && j.value("ev", "") == ev) found = j;
        }
        return found;
    }
};

TEST(Figures, TheBatsFaceIsOnTheBallForEveryShotAtItsStrike) {
    ASSERT_TRUE(scenes::gameplay::CricketerAvailable());
    struct Case {
        int angle;
        float band;
        bool lofted;
    };
    for (const Case& c : {Case{0, 1, false}, Case{30, 0.8f, false}, Case{60, 0.6f, false}, Case{-30, 1, false},
                          Case{-60, 0.8f, false}, Case{10, 0.2f, false}, Case{0, 1, true}}) {
        Match m;
        m.SwingTo(c.angle, c.band, c.lofted);
        // Graded as the match grades a well-timed swing (this one had no ball to time).
        m.batsman().Graded(ShotGrade::Perfect, false);
        m.Frames(1);
        const std::string asked = ShotClipFor(c.angle, c.band, c.lofted);
        EXPECT_EQ(m.batsman().figure->clip(), asked);
        const std::optional<float> contact = m.batsman().Struck(m.contactPoint());
        ASSERT_TRUE(contact) << asked;
        EXPECT_LE(*contact, 5.0f) << asked << ": the bat meets the ball";
        // And the picture drawn that frame is that pose.
        EXPECT_LE(glm::distance(m.batsman().BatFaceCentre(), m.contactPoint()), 0.05f) << asked;
    }
}

TEST(Figures, AMistimedSwingShowsItsMissAndClaimsNoContact) {
    for (ShotGrade grade : {ShotGrade::TooEarly, ShotGrade::Late}) {
        Match m;
        m.SwingTo(0, 1, false);
        m.batsman().Graded(grade, false);
        m.Frames(1);
        EXPECT_EQ(m.batsman().figure->clip(), GradedClipFor("Drive", grade, false));
        EXPECT_FALSE(m.batsman().Struck(m.contactPoint())) << "a miss meets nothing";
    }
}

TEST(Figures, AFieldersHandIsOnTheBallHeStops) {
    Match m;
    engine::GameObject* cover = nullptr;
    for (const auto& f : FieldngManager::instance->allFielders)
        if (f && f->name() == "Cover") cover = f.get();
    ASSERT_NE(cover, nullptr);
    FielderFigure* figure = cover->transform().Find("Model")->gameObject().GetComponent<FielderFigure>();
    ASSERT_NE(figure, nullptr);
    // A ball at rest a stride in front of him.
    engine::GameObject& ball = m.world.CreateObject("Ball");
    ball.transform().SetPosition(cover->transform().position() + cover->transform().forward() * 0.4f +
                                 engine::Vec3(0, 0.036f, 0));
    figure->Gather(ball);
    m.Frames(20);
    const auto gather = m.LastEvent("gather");
    ASSERT_TRUE(gather) << "the take goes to the trace";
    EXPECT_EQ(gather->value("by", ""), "Cover");
    EXPECT_LE(gather->value("hand_cm", 1e9), 10.0);
}

TEST(Figures, TheUmpireSignalsAndTheBowlerAndBatsmanReactAsABallEnds) {
    struct Case {
        std::function<void()> end;
        const char* umpire;
        const char* batsman;
    };
    const Case cases[] = {
        {[] { MatchEvents::boundaryScored.Emit(6); }, "UmpireSix", "Stance"},
        {[] { MatchEvents::boundaryScored.Emit(4); }, "UmpireFour", "Stance"},
        {[] { MatchEvents::wicketFell.Emit(); }, "UmpireOut", "Dejected"},
    };
    for (const Case& c : cases) {
        Match m;
        UmpireFigure* umpire = m.world.FindObjectOfType<UmpireFigure>();
        ASSERT_NE(umpire, nullptr) << "an umpire stands at the bowler's end";
        m.Frames(1);
        EXPECT_EQ(umpire->figure->clip(), "UmpireIdle");
        c.end();
        m.Frames(2);
        EXPECT_EQ(umpire->figure->clip(), c.umpire);
        EXPECT_EQ(m.batsman().figure->clip(), c.batsman);
        m.Frames(240);
        EXPECT_EQ(umpire->figure->clip(), "UmpireIdle") << "back to watching once the signal is made";
    }
}

TEST(Figures, TheKitAndItsPatternDressTheModel) {
    Match m;
    ASSERT_FALSE(ItemMaterials::kits.empty());
    engine::SkinnedMeshRenderer& body = *m.batsman().figure->body;
    for (int kit = 0; kit < static_cast<int>(ItemMaterials::kits.size()); ++kit) {
        ItemMaterials::SetPlayerKit(kit);
        m.Frames(1);
        const KitScheme scheme = ItemMaterials::Kit(kit);
        const auto& looks = body.materialLooks();
        ASSERT_TRUE(looks.count("Shirt") && looks.at("Shirt").color);
        EXPECT_EQ(looks.at("Shirt").color->r, scheme.body.r) << "kit " << kit;
        EXPECT_EQ(looks.at("Hoops").visible, scheme.pattern == KitPattern::Hoops) << "kit " << kit;
        EXPECT_FALSE(looks.at("Cap").visible) << "the batsman wears his helmet";
    }
}

}  // namespace
