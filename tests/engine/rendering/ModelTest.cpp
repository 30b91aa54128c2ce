/*
 * Loads models from snippets of content text and checks the meshes, joints and errors that come of
 * them. The fixture wraps a list of parts in a model and loads it. VolumeOf sums the result's
 * faces, so that a hole, a face turned inwards or a wrong size shows as one wrong number. Further
 * tests compare two loads of the same parts, follow joints into scene objects, or expect the load
 * to throw.
 */
#include "engine/rendering/MeshRenderer.h"
#include "tests/support/EngineTest.h"

namespace Engine {
namespace {

class ModelTest : public EngineTest {
protected:
    const Model& ModelOf(std::string_view parts) {
        // A new name at each call lets the same parts be loaded twice as two separate models.
        const std::string name = fmt::format("Model{}", ++_count);
        AddContent(fmt::format("Model {}: {{parts: [{}]}}", name, parts));
        return Content::Load<Model>(name);
    }

private:
    int _count = 0;
};

/// Right only when the faces close the model and all look outwards.
float VolumeOf(const Model& model) {
    float volume = 0.f;
    for (const Mesh& mesh : model.Meshes()) {
        for (const Mesh::Face& face : mesh.faces) {
            const auto corner = [&](std::uint32_t i) { return mesh.points[mesh.corners[face.firstCorner + i].point]; };
            for (std::uint32_t i = 2; i < face.cornerCount; ++i) {
                // A pyramid from the origin over a triangle holds a third of area times height,
                // and the area is half the cross product's length, hence 6. The offset carries the
                // sign: a face that has the origin in front of it counts negative.
                volume += glm::length(glm::cross(corner(i - 1) - corner(0), corner(i) - corner(0))) * face.offset / 6.f;
            }
        }
    }
    return volume;
}

TEST_F(ModelTest, AModelLargeEnoughToBeSharedAmongThreadsHasEachPartOnce) {
    std::string parts = "{box: 1}";
    for (int i = 0; i < 300; ++i) parts += ", {box: 1}";
    const Model& model = ModelOf(parts);
    EXPECT_NEAR(VolumeOf(model), 301.f, 0.1f);
    // Each thread's share is one mesh, whose boxes all stand on the same eight points.
    for (const Mesh& mesh : model.Meshes()) EXPECT_EQ(mesh.points.size(), 8U);
}

TEST_F(ModelTest, FacesMadeAheadOnOtherThreadsAreThoseMadeWhenFirstDrawn) {
    std::string parts = "{rock: 1, rough: 0.3}";
    for (int i = 1; i < 300; ++i) parts += fmt::format(", {{rock: 1, rough: 0.3, at: [{}, 0, {}]}}", i % 20, i / 20);
    const Model& ahead = ModelOf(parts);
    ahead.PrepareMeshes();
    const std::vector<Mesh>& made = ModelOf(parts).Meshes();
    const std::vector<Mesh>& prepared = ahead.Meshes();
    ASSERT_EQ(prepared.size(), made.size());
    for (std::size_t i = 0; i < made.size(); ++i) {
        EXPECT_EQ(prepared[i].points, made[i].points);
        EXPECT_EQ(prepared[i].corners.size(), made[i].corners.size());
        for (std::size_t corner = 0; corner < made[i].corners.size(); ++corner) {
            EXPECT_EQ(prepared[i].corners[corner].point, made[i].corners[corner].point);
        }
    }
}

TEST_F(ModelTest, EveryShapeIsClosedFacesOutwardsAndHasItsSize) {
    // The bevelled cube is a core of 1, six slabs of 0.5, twelve edge wedges of 0.125 and eight
    // corners of 1/48. The leaning wedge is half of 8, doubled by its mirror image. 2.598 is the
    // area of a hexagon of radius 1, so the torus is expected to have a six-sided tube although
    // sides is 64.
    const std::pair<std::string, float> cases[] = {
        {"box: [1, 2, 3]", 6.f},
        {"box: 2, bevel: 0.5", 5.f + 2.f / 3.f},
        {"box: 3, taper: 0", 9.f},
        {"box: 2, taper: [1, 0], lean: [0, 1], mirror: x", 8.f},
        {"sphere: 2, sides: 64", 4.f / 3.f * Pi},
        {"dome: [2, 1, 2], sides: 64", 2.f / 3.f * Pi},
        {"rock: 2, sides: 64, rough: 0", 4.f / 3.f * Pi},
        {"cylinder: [2, 3], sides: 64", 3.f * Pi},
        {"cylinder: [2, 3], sides: 600", 3.f * Pi},
        {"cone: [2, 3], sides: 64", Pi},
        {"capsule: [2, 4], sides: 64", 10.f / 3.f * Pi},
        {"torus: [6, 2], sides: 64", 4.f * Pi * 2.598f},
        {"ring: [4, 2], depth: 1, sides: 64", 3.f * Pi},
        {"extrude: [[0, 0], [0, 2], [1, 1], [2, 2], [2, 0]], depth: 2", 6.f},
        {"box: 1, repeat: {count: 5, turn: [0, 72, 0]}, scale: [1, 2, 1]", 10.f},
    };
    for (const auto& [part, volume] : cases) {
        // The shift puts the origin outside the first box, whose negative faces must then cancel
        // the surplus. The 2 percent allow for curves made of flat sides.
        EXPECT_NEAR(VolumeOf(ModelOf("{at: [3, 2, 1], " + part + "}")), volume, volume * 0.02f) << part;
    }
}

TEST_F(ModelTest, JointsBecomeObjectsAndTakeOverChildrenOfTheirName) {
    AddContent(R"(
        Model Arms:
          parts:
            - {joint: arm_r, at: [1, 2, 0], turn: [0, 0, 90], mirror: x, parts: [{joint: hand_r, at: [0, -1, 0], box: 1}]}
        Template Fighter:
          MeshRenderer: {model: Arms}
          children: {hand_l: {children: {Sword: {position: [0, -1, 0]}}}}
    )");
    SceneObject& fighter = Template<>("Fighter").Instantiate();
    // The arm's turn makes the hand's (0, -1, 0) into (1, 0, 0), which is added to the arm's (1,
    // 2, 0). Mirrored, hand_l is at (-2, 2, 0) and the sword one further out.
    EXPECT_THAT(fighter.FindDescendant("hand_r")->Position(), IsNear(Vec3(2, 2, 0), 1e-4f));
    const SceneObject& sword = *fighter.FindDescendant("Sword");
    EXPECT_EQ(sword.Path(), "Fighter/arm_l/hand_l/Sword");
    EXPECT_THAT(sword.Position(), IsNear(Vec3(-3, 2, 0), 1e-4f));
}

TEST_F(ModelTest, AnIncludedModelIsRecolouredAndScatteredClearOfTheHole) {
    AddContent(R"(Model Pebble: {palette: {stone: "#0000ff"}, parts: [{box: 0.1, color: stone}]})");
    // Drawn from a copy, so the shared generator stays where it was. If scattering took a number
    // from it, the last check would see another value.
    const std::uint32_t next = RandomGenerator(Random()).Next();
    const Model& field =
        ModelOf(R"({model: Pebble, palette: {stone: "#ff0000"}, scatter: {count: 50, area: 40, hole: 20}})");

    std::size_t faces = 0;
    for (const Mesh& mesh : field.Meshes()) {
        faces += mesh.faces.size();
        for (const Mesh::Corner& corner : mesh.corners) {
            const Vec3 point = glm::abs(mesh.points[corner.point]);
            // Half the hole is 10 and half the area 20, so the larger distance lies between them.
            // The extra 0.1 leaves room for the pebble's own width.
            ASSERT_NEAR(std::max(point.x, point.z), 15.f, 5.1f);
            ASSERT_THAT(corner.color.Rgb(), IsNear(Vec3(1, 0, 0), 0.1f));
        }
    }
    EXPECT_EQ(faces, 50u * 6u);
    EXPECT_EQ(Random().Next(), next);
}

TEST_F(ModelTest, FaultsAreFoundAtLoadWithFileAndLine) {
    AddContent("Model Loop: {parts: [{model: Loop}]}");
    const std::pair<const char*, const char*> cases[] = {
        {"{box: 1, color: plaid}", "no colour \"plaid\""},
        {"{box: 1, sphere: 1}", "one shape"},
        {"{cone: 1, sides: 2}", "sides"},
        {"{joint: ear, mirror: x}", "two joints"},
        {"{model: Loop}", "includes itself"},
    };
    for (const auto& [part, complaint] : cases) {
        EXPECT_THAT([&] { ModelOf(part); }, testing::ThrowsMessage<ContentError>(testing::AllOf(
                                                testing::StartsWith("test.yaml:1"), testing::HasSubstr(complaint))));
    }
}

}  // namespace
}  // namespace Engine
