/*
 * Checks trigger messages, spatial queries, explosions and the repeatability of the simulation on
 * two small scenes given as text and a third that the last test adds. For triggers, a probe on
 * each root object writes what it hears into one list of the fixture, and Step runs the game and
 * takes that list away, so a test sees just what has happened since the last Step. Queries are
 * asked directly, with no frame in between. The tests of rigid bodies let time run and then look
 * at positions.
 */
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "tests/support/EngineTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// Writes "Zone+Ball" when Zone hears that Ball came in and "Zone-Ball" when it hears that it left,
// so the two sides of one contact give two different lines.
struct ContactProbe final : Component {
    void OnTriggerEnter(Collider& other) override {
        lines->push_back(Object().Name() + "+" + other.Object().Name());
        // Called after the line is written, so a callback that switches the collider off does not
        // lose the contact that set it off.
        if (onEnter) onEnter();
    }
    void OnTriggerExit(Collider& other) override { lines->push_back(Object().Name() + "-" + other.Object().Name()); }

    // Belongs to the fixture. It must be set before the first contact, as the handlers use it
    // unchecked.
    std::vector<std::string>* lines = nullptr;
    std::function<void()> onEnter;
};

class PhysicsTest : public EngineTest {
protected:
    PhysicsTest() {
        AddContent(R"(
            Scene Shapes:
              Zone: {rotation: [0, 45, 0], BoxCollider: {size: [4, 2, 1], isTrigger: true, collidesWith: Default}}
              Ball: {position: [10, 0, 0], SphereCollider: {radius: 0.5}}
              Post: {position: [20, 0, 0], CapsuleCollider: {radius: 0.5, height: 4}}
              Crate: {position: [30, 0, 0], layer: Crates, BoxCollider: {size: 2}}

            Scene Pile:
              Floor: {position: [0, -0.5, 0], BoxCollider: {size: [40, 1, 40]}}
              Block:
                position: [-1, 0.5, 0]
                repeat: [{count: 3, step: [1.01, 0, 0]}, {count: 4, step: [0, 1.01, 0]}]
                BoxCollider: {size: 1}
                RigidBody: {frozen: true}
        )");
    }

    void LoadShapes() {
        Scene::Load("Shapes");
        for (SceneObject* object : Scene::Roots()) object->Add<ContactProbe>().lines = &lines;
    }
    static SceneObject& Named(std::string_view name) { return *Scene::FindByName(name); }
    // Leaves an empty list behind, so lines are not reported twice. Lines from an earlier
    // RunFrames without a Step are still in the list and come back too.
    std::vector<std::string> Step() {
        RunFrames();
        return std::exchange(lines, {});
    }

    std::vector<std::string> lines;
};

TEST_F(PhysicsTest, BothSidesHearOfAnEntryAndAnExitOnceByTheTrueShapes) {
    LoadShapes();
    for (const std::string name : {"Ball", "Post"}) {
        // The box's short side faces this way: the distance is 1.2 * 1.41 = 1.7, more than the 0.5
        // of the box and the 0.5 of the shape together, while the upright bounds reach to 2.5 *
        // 0.71 = 1.77 on both axes.
        Named(name).SetPosition({1.2f, 0, 1.2f});  // Within the bounds of the turned box, but beside it.
        EXPECT_THAT(Step(), IsEmpty());
        // Past the end of the box by 0.26 and, for the ball, above its top by 0.2. That is 0.33
        // from the edge, within the radius of 0.5.
        Named(name).SetPosition({1.6f, 1.2f, -1.6f});
        EXPECT_THAT(Step(), UnorderedElementsAre("Zone+" + name, name + "+Zone"));
        // Still inside, so a move within the trigger must not count as a second entry.
        Named(name).SetPosition({0, 0, 0});
        EXPECT_THAT(Step(), IsEmpty());
        Named(name).SetPosition({0, 9, 0});
        EXPECT_THAT(Step(), UnorderedElementsAre("Zone-" + name, name + "-Zone"));
    }
    // Right inside the zone, but on the layer Crates, which the zone's collidesWith leaves out.
    Named("Crate").SetPosition({0, 0, 0});
    EXPECT_THAT(Step(), IsEmpty());
}

TEST_F(PhysicsTest, ATriggerFindsWhatItIsEnabledOrGrownAroundAndWhatIsSwitchedOffReportsNoExit) {
    LoadShapes();
    auto& zone = Named("Zone").Get<BoxCollider>();
    // Turned by 45 degrees, a box of 16 reaches 8 * 1.41 = 11.3 along x: past Ball at 10, short of
    // Post at 20.
    zone.SetSize(Vec3(16.f));
    EXPECT_THAT(Step(), UnorderedElementsAre("Zone+Ball", "Ball+Zone"));
    zone.SetEnabled(false);
    EXPECT_THAT(Step(), IsEmpty());
    zone.SetEnabled(true);
    EXPECT_THAT(Step(), UnorderedElementsAre("Zone+Ball", "Ball+Zone"));
    Named("Ball").Destroy();
    // The lines of this frame stay in the list, so the Step below covers both the frame of the
    // removal and the one after it.
    RunFrames();
    EXPECT_THAT(Step(), IsEmpty());
}

TEST_F(PhysicsTest, ATriggerThatSwitchesItselfOffAtOneContactGetsNoOther) {
    LoadShapes();
    Named("Zone").Get<ContactProbe>().onEnter = [] { Named("Zone").Get<Collider>().SetEnabled(false); };
    // Now Ball and Post both lie inside. Post must go unreported, as the zone is off after its
    // first contact, yet Ball still gets its own half of that contact.
    Named("Zone").SetLocalScale(100.f);
    EXPECT_THAT(Step(), ElementsAre("Zone+Ball", "Ball+Zone"));
}

TEST_F(PhysicsTest, QueriesSeeTheCollidersOfTheirLayersWhereTheyAreNow) {
    LoadShapes();
    Collider* zone = Named("Zone").Find<Collider>();
    Collider* ball = Named("Ball").Find<Collider>();
    Collider* crate = Named("Crate").Find<Collider>();
    // No frame runs before the queries, so they must find the crate at its new place at once.
    Named("Crate").SetPosition({5, 0, 0});
    // The sphere reaches x = 9.6 and the ball begins at 9.5. Triggers count for overlaps, and the
    // results come in scene order.
    EXPECT_THAT(Physics::OverlapSphere({5, 0, 0}, 4.6f), ElementsAre(zone, ball, crate));
    EXPECT_THAT(Physics::OverlapSphere({5, 0, 0}, 4.6f, LayerMask::Of({"Crates"})), ElementsAre(crate));
    // The second vector holds half sizes: x runs from 6.4 to 9.6, which touches the ball at 9.5
    // and misses the crate, which ends at 6.
    EXPECT_THAT(Physics::Overlap(Volume::Box({8, 0, 0}, {1.6f, 1, 1})), ElementsAre(ball));

    // The second point is the end of the ray, not a direction. The ray crosses the zone at the
    // origin first, but a trigger does not stop it, so the crate's face at 5 - 1 = 4 is the first
    // hit.
    const auto hit = Physics::Raycast({-5, 0, 0}, {50, 0, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, crate);
    EXPECT_THAT(hit->point, IsNear(Vec3(4, 0, 0), 0.02f));
    EXPECT_THAT(hit->normal, IsNear(-Axis::Right, 0.02f));
    EXPECT_EQ(Physics::Raycast({-5, 0, 0}, {50, 0, 0}, LayerMask::Of({"Default"}))->collider, ball);
    // Starts inside the crate, which is not reported, and ends 0.5 short of the ball.
    EXPECT_FALSE(Physics::Raycast({5, 0, 0}, {9, 0, 0}));
}

TEST_F(PhysicsTest, OnlyALooseBodyIsThrownByAnExplosionAndFreezingHoldsItAgain) {
    Scene::Load("Pile");
    const auto bodies = Scene::FindAll<RigidBody>();
    RigidBody& top = *bodies.back();
    const Vec3 home = top.Object().Position();
    // Blocks are numbered along x first, three to a row, so 8 is right below the last one, 11.
    const Vec3 below = bodies[8]->Object().Position();
    top.SetFrozen(false);
    // The blast goes to all twelve from the side of +z, so the loose block must land towards -z,
    // and the frozen ones must not move even by a rounding error.
    for (RigidBody* body : bodies) body->AddExplosionForce(400, {1, 2, 2}, 10);
    RunFor(4);
    EXPECT_NEAR(top.Object().Position().y, 0.5f, 0.02f);
    EXPECT_LT(top.Object().Position().z, -2.f);
    EXPECT_EQ(bodies[8]->Object().Position(), below);

    top.Object().SetPosition(home + Axis::Up);
    top.SetFrozen(true);
    RunFor(1);
    EXPECT_EQ(top.Object().Position(), home + Axis::Up);
}

TEST_F(PhysicsTest, ACollapseEndsTheSameWayEveryTime) {
    const auto collapse = [this] {
        // Comes first, so that the second run does not begin with anything left over from the
        // first.
        Restart();
        AddContent(R"(
            Scene Tower:
              Floor: {position: [0, -0.5, 0], BoxCollider: {size: [40, 1, 40]}}
              Block:
                position: [-1, 0.5, 0]
                repeat: [{count: 4, step: [1.01, 0, 0]}, {count: 6, step: [0, 1.01, 0], stagger: [0.5, 0, 0]}]
                BoxCollider: {size: 1}
                RigidBody: {}
        )");
        Scene::Load("Tower");
        for (RigidBody* body : Scene::FindAll<RigidBody>()) body->AddExplosionForce(300, {0, 1, 1}, 10);
        RunFor(3);
        std::vector<Vec3> places;
        for (SceneObject* object : Scene::Roots()) places.push_back(object->Position());
        return places;
    };
    // Compared exactly, with no tolerance: a tiny difference in one contact would grow as the
    // blocks tumble.
    EXPECT_TRUE(collapse() == collapse());
}

}  // namespace
}  // namespace Engine
