/*
 * Builds a navigation mesh from a small field of box colliders and checks paths on it and the
 * agents that walk it. The field's floor is crossed by a ridge that leaves an opening at one end,
 * where only a fence stands that the agents' mesh leaves out. Tests place walkers, give them
 * destinations and run frames until these are reached, often measuring something in each frame.
 */
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/physics/CharacterController.h"
#include "tests/support/EngineTest.h"

namespace Engine {
namespace {

class NavigationTest : public EngineTest {
protected:
    NavigationTest() {
        // The floor's top is at y 0 and spans -10 to 10. Ridge covers x from -10 to 4 and Fence
        // the rest, from 4 to 10. Fence's layer is neither walkable nor an obstacle in the
        // settings, so agents may pass there. Island begins at x 13, across a gap of 3.
        AddContent(R"(
            Template Field:
              NavMeshSurface: {settings: {walkable: Ground, obstacles: Rocks}}
              children:
                Floor: {layer: Ground, position: [0, -0.5, 0], BoxCollider: {size: [20, 1, 20]}}
                Island: {layer: Ground, position: [16, -0.5, 0], BoxCollider: {size: [6, 1, 6]}}
                Ridge: {layer: Rocks, position: [-3, 1, 0], BoxCollider: {size: [14, 2, 0.05]}}
                Keep: {layer: Rocks, position: [-6, 2, 6], rotation: [0, 30, 0], BoxCollider: {size: 4}}
                Fence: {layer: Fences, position: [7, 1, 0], BoxCollider: {size: [6, 2, 0.5]}}
            Template Walker: {NavMeshAgent: {speed: 4}}
            Template Bystander: {NavMeshObstacle: {radius: 0.5}}
            Template Hero: {CharacterController: {radius: 0.4, height: 1.7}}
        )");
        surface = Template<NavMeshSurface>("Field").Instantiate();
        surface->BuildNavMesh();
    }

    static NavMeshAgent& Walker(Vec3 position) { return Template<NavMeshAgent>("Walker").Instantiate(position); }
    // Arrival is seen by the destination being cleared, so an agent that never had one passes at
    // once. The callback runs before the check, which lets it see the last frame too. Gives up
    // after 15 seconds.
    [[nodiscard]] bool Arrives(const NavMeshAgent& agent, const std::function<void()>& eachFrame = [] {}) {
        return RunUntil(
            [&] {
                eachFrame();
                return !agent.Destination();
            },
            15);
    }

    Ref<NavMeshSurface> surface;
};

TEST_F(NavigationTest, PathsGoAroundObstaclesButNotIntoThemOrAcrossGaps) {
    const NavMesh& mesh = surface->Mesh();
    const NavPath around = mesh.FindPath({0, 0, -3}, {0, 0, 3});
    EXPECT_TRUE(around.isComplete);
    // By way of the ridge's very end, at x 4, the two legs would be 5 each; the rest is the
    // distance kept from the wall.
    EXPECT_NEAR(around.Length(), 11.5f, 0.8f);
    // The keep reaches 2 to each side, so no floor lies within 1.5 of its middle. The next check
    // shows that its top, at y 4, is not walkable either.
    EXPECT_FALSE(mesh.NearestPoint({-6, 0, 6}, 1.5f));
    EXPECT_FALSE(mesh.NearestPoint({-6, 4, 6}, 1.5f));

    const NavPath toIsland = mesh.FindPath({6, 0, -3}, {16, 0, -2});
    EXPECT_FALSE(toIsland.isComplete);
    // The path ends at the floor's edge at x 10, less the margin an agent keeps.
    EXPECT_NEAR(toIsland.corners.back().x, 9.5f, 0.3f);
    EXPECT_FALSE(mesh.HasPath({0, 0, -3}, {90, 0, 0}));
}

TEST_F(NavigationTest, ACharactersMeshRespectsWhatAgentsWalkThrough) {
    const NavMesh own(surface->Object(), Template<CharacterController>("Hero").Instantiate(),
                      LayerMask::Of({"Ground"}));
    // For this mesh the fence counts as well, and with the ridge it closes the whole width of the
    // floor.
    EXPECT_FALSE(own.HasPath({0, 0, -3}, {0, 0, 3}));
    EXPECT_TRUE(own.HasPath({0, 0, -3}, {8, 0, -8}));
}

TEST_F(NavigationTest, AnAgentWalksAroundAWallAtItsSpeedAndStops) {
    NavMeshAgent& agent = Walker({0, 0, -3});
    ASSERT_TRUE(agent.SetDestination({0, 0, 3}));
    float farthest = 0.f;
    ASSERT_TRUE(Arrives(agent, [&] { farthest = std::max(farthest, agent.Object().Position().x); }));
    EXPECT_GT(farthest, 4.2f);
    // About 11.5 units at speed 4 take 2.9 seconds, and the agent also needs time to get going and
    // turn.
    EXPECT_NEAR(Time::Now(), 3.4, 0.5);
    EXPECT_THAT(agent.Object().Position(), IsNear(Vec3(0, 0, 3), 0.12f));
    EXPECT_NEAR(agent.Object().Position().y, 0.f, 0.03f);
    // It still faces the way it last walked, from the opening back towards x 0.
    EXPECT_LT(agent.Object().Forward().x, -0.5f);
    EXPECT_EQ(agent.Velocity(), Vec3(0.f));
}

TEST_F(NavigationTest, AStoppedAgentWaitsAndThenGoesOnToItsStoppingDistance) {
    NavMeshAgent& agent = Walker({-8, 0, -5});
    agent.SetStoppingDistance(2);
    agent.SetDestination({8, 0, -5});
    RunFor(1);
    agent.SetStopped(true);
    const Vec3 waitingAt = agent.Object().Position();
    RunFor(1);
    // Stopping holds the agent exactly in place but keeps its destination, so no new one is set
    // below.
    EXPECT_EQ(agent.Object().Position(), waitingAt);
    agent.SetStopped(false);
    ASSERT_TRUE(Arrives(agent));
    // The destination at x 8 less the stopping distance of 2.
    EXPECT_NEAR(agent.Object().Position().x, 6.f, 0.15f);
}

TEST_F(NavigationTest, AgentsPassOneAnotherAndObstaclesWithoutWalkingThroughThem) {
    NavMeshAgent& east = Walker({-8, 0, -5});
    NavMeshAgent& west = Walker({8, 0, -5});
    // Stands right on the line that both agents would take.
    const SceneObject& bystander = Template<>("Bystander").Instantiate(Vec3(-4, 0, -5));
    east.SetDestination({8, 0, -5});
    west.SetDestination({-8, 0, -5});
    float nearest = 100.f;
    const auto measure = [&] {
        nearest = std::min({nearest, glm::distance(east.Object().Position(), west.Object().Position()),
                            glm::distance(east.Object().Position(), bystander.Position())});
    };
    EXPECT_TRUE(Arrives(east, measure) && Arrives(west, measure));
    EXPECT_GT(nearest, 0.7f);
    // The 16 units take 4 seconds in a straight line; the rest is allowed for evading, but not for
    // getting stuck.
    EXPECT_LT(Time::Now(), 7.0);
}

TEST_F(NavigationTest, AnAgentFindsTheOpenEndOfARowOfObstacles) {
    // Seven circles of radius 0.5, one unit apart, touch one another and close z from -10, the
    // floor's edge, to -3. The agent starts near the closed end and has to go far out of its way.
    for (int i = 0; i < 7; ++i) Template<>("Bystander").Instantiate(Vec3(0, 0, -9.5f + float(i)));
    NavMeshAgent& agent = Walker({-4, 0, -8.8f});
    agent.SetDestination({4, 0, -8.8f});
    float farthest = -10.f;
    EXPECT_TRUE(Arrives(agent, [&] { farthest = std::max(farthest, agent.Object().Position().z); }));
    EXPECT_GT(farthest, -2.8f);
}

TEST_F(NavigationTest, AgentsOutlastTheirMeshAndJoinTheNextHoweverManyThereAre) {
    std::vector<NavMeshAgent*> agents;
    agents.reserve(100);
    for (int i = 0; i < 100; ++i) {
        const int row = i / 16;
        // Rows of 16 put the agents at x -8 to 7 and z -8 to -2, all on one side of the ridge.
        agents.push_back(&Walker({i % 16 - 8.f, 0, float(row) - 8.f}));
    }
    const auto onMesh = [&] { return std::ranges::count_if(agents, &NavMeshAgent::IsOnNavMesh); };
    EXPECT_EQ(onMesh(), 100);

    surface->Object().Destroy();
    RunFrames(2);
    EXPECT_EQ(onMesh(), 0);
    // Without a mesh the request is refused, not kept for later.
    EXPECT_FALSE(agents[0]->SetDestination({0, 0, 0}));

    Template<NavMeshSurface>("Field").Instantiate().BuildNavMesh();
    agents[0]->Object().SetPosition({90, 0, 0});
    RunFrames();
    // The agents joined the new mesh by themselves, except the one moved far off the field.
    EXPECT_EQ(onMesh(), 99);
}

}  // namespace
}  // namespace Engine
