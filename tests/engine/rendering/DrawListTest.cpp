/*
 * Checks the triangles that a draw list makes from many cubes, without a graphics device. A list
 * is used in a fixed order: Begin with the views, AddMesh for each placement, End, and then its
 * opaque, blended and caster triangles can be read. The first test compares one big list with many
 * lists of a single mesh, after turning both into sorted triangles that can be compared as plain
 * numbers. The second reads the batches of one list and works out for itself which faces cross the
 * edge of sight.
 */
#include "engine/rendering/DrawList.h"
#include "tests/support/EngineTest.h"

namespace Engine {
namespace {

/// A unit cube about its middle, each face a square of its own colour.
Mesh Cube() {
    Mesh cube;
    // The three bits of a point's number choose its side on x, y and z. Point 5, binary 101, is
    // (0.5, -0.5, 0.5). The faces below build their corners from the same bits.
    for (int i = 0; i < 8; ++i)
        cube.points.emplace_back(i & 1 ? 0.5f : -0.5f, i & 2 ? 0.5f : -0.5f, i & 4 ? 0.5f : -0.5f);
    for (int axis = 0; axis < 3; ++axis) {
        for (const float side : {-1.f, 1.f}) {
            Mesh::Face face{.normal = Vec3(0.f), .offset = 0.5f, .firstCorner = std::uint32_t(cube.corners.size())};
            face.normal[axis] = side;
            const int bit = 1 << axis;
            const int across = 1 << ((axis + 1) % 3);
            const int along = 1 << ((axis + 2) % 3);
            // This order goes round the square. For axis 0 on the positive side the bits are 1, 2
            // and 4, which gives points 1, 3, 7 and 5, all with x = 0.5. Taking the numbers in
            // rising order would cross over the middle.
            for (const int corner : {0, across, across | along, along}) {
                cube.corners.push_back(
                    {std::uint32_t(corner | (side > 0.f ? bit : 0)), Vec3(0.2f * float(axis), 0.5f, side)});
            }
            face.cornerCount = 4;
            cube.faces.push_back(face);
        }
    }
    cube.casters = cube.faces;
    cube.extent.Include(Vec3(-0.5f));
    cube.extent.Include(Vec3(0.5f));
    return cube;
}

using Corner = std::array<float, 11>;
using Triangle = std::array<Corner, 3>;

// Flattens a vertex to numbers, three of place and four for each of the two colours, so that
// std::array supplies both the exact comparison and the order that sorting needs.
Corner CornerOf(const SceneVertex& vertex) {
    const auto& [position, inSun, inShade] = vertex;
    return {position.x,     position.y,       position.z,       float(inSun.r),   float(inSun.g),  float(inSun.b),
            float(inSun.a), float(inShade.r), float(inShade.g), float(inShade.b), float(inShade.a)};
}

// Casters have a place and no colours. The other eight numbers are zero, so they fit the same
// Triangle type and sort in the same way.
Corner CornerOf(Vec3 position) {
    return {position.x, position.y, position.z};
}

/// Every triangle of some lists, in an order of their own.
template <class Vertex>
std::vector<Triangle> TrianglesOf(const Triangles<Vertex>& triangles) {
    std::vector<Triangle> all;
    // Written as i + 2 < size because size is unsigned: size - 2 would wrap round for an empty
    // list. An index outside the vertices throws from at() and so fails the test.
    for (std::size_t i = 0; i + 2 < triangles.indices.size(); i += 3) {
        all.push_back({CornerOf(triangles.vertices.at(triangles.indices[i])),
                       CornerOf(triangles.vertices.at(triangles.indices[i + 1])),
                       CornerOf(triangles.vertices.at(triangles.indices[i + 2]))});
    }
    return all;
}

struct Made {
    std::vector<Triangle> opaque, blended, casters;

    // Appends, so the lists of many single meshes gather into one. Sort must follow the last Add,
    // before two of these are compared.
    void Add(const DrawList& list) {
        std::ranges::copy(TrianglesOf(list.Opaque()), std::back_inserter(opaque));
        std::ranges::copy(TrianglesOf(list.Blended()), std::back_inserter(blended));
        std::ranges::copy(TrianglesOf(list.Casters()), std::back_inserter(casters));
    }
    // Orders triangles but not the corners inside one, so a triangle whose corners begin elsewhere
    // or run the other way still counts as different.
    void Sort() {
        std::ranges::sort(opaque);
        std::ranges::sort(blended);
        std::ranges::sort(casters);
    }
};

// Meshes are made on several threads at the end, so each must land whole and in its own place, whatever their number.
TEST(DrawList, ManyMeshesGiveTheTrianglesThatEachGivesAlone) {
    const Mesh cube = Cube();
    const View view(glm::lookAt(Vec3(0, 50, 20), Vec3(0), Axis::Up), glm::perspective(1.f, 0.8f, 1.f, 120.f));
    const Light light;
    const View sun = View::OfSun(view, light.TowardsSun(), light.shadowDistance, 1024);

    std::vector<std::pair<Mat4, Look>> placed;
    // 40 * 30 = 1200 cubes, raised and turned by different amounts, over a field that is wider
    // than the view, so that some fall outside it.
    for (int x = -20; x < 20; ++x) {
        for (int z = -15; z < 15; ++z) {
            const Mat4 placement = glm::rotate(glm::translate(Mat4(1.f), Vec3(3 * x, 0.5f * float(x % 3), 3 * z)),
                                               0.1f * float(x * z), Normalized(Vec3(1, 2, 3)));
            // A remainder of 0 is found for negative sums too, so about one cube in seven is half
            // transparent and goes to the blended list. Likewise one row in five casts no shadow.
            const float alpha = (x + z) % 7 == 0 ? 0.5f : 1.f;
            placed.push_back({placement, {.tint = Color(1.f, 0.8f, 0.6f, alpha), .castsShadow = z % 5 != 0}});
        }
    }

    DrawList all;
    all.Begin(view, light, sun);
    Made alone;
    for (const auto& [placement, look] : placed) {
        all.AddMesh(cube, placement, look);
        // A list of its own for this cube, with the same views and light, gives the result that
        // the shared list has to match.
        DrawList one;
        one.Begin(view, light, sun);
        one.AddMesh(cube, placement, look);
        one.End();
        alone.Add(one);
    }
    all.End();
    Made together;
    together.Add(all);
    together.Sort();
    alone.Sort();

    // Enough of each kind to be made by several jobs, and some left out.
    EXPECT_GT(alone.opaque.size(), 1000u);
    EXPECT_GT(alone.blended.size(), 100u);
    EXPECT_GT(alone.casters.size(), 400u);
    // A cube turns at most three of its faces to the eye, which makes six triangles.
    EXPECT_LT(alone.opaque.size(), placed.size() * 6);
    EXPECT_EQ(together.opaque, alone.opaque);
    EXPECT_EQ(together.blended, alone.blended);
    EXPECT_EQ(together.casters, alone.casters);
}

// A device cuts the triangles that cross the edge of sight, and may take a slower way with those drawn beside them.
TEST(DrawList, TrianglesThatCrossTheEdgeOfSightComeLastInBatchesOfTheirOwn) {
    const Mesh cube = Cube();
    const View view(glm::lookAt(Vec3(0, 40, 20), Vec3(0), Axis::Up), glm::perspective(1.f, 0.8f, 1.f, 120.f));
    DrawList list;
    list.Begin(view, Light(), std::nullopt);
    for (int x = -30; x < 30; ++x) {
        for (int z = -30; z < 30; ++z) {
            // The scale of 0.9 leaves a gap of 0.1 between neighbours, so no two cubes share a
            // face.
            list.AddMesh(cube, glm::scale(glm::translate(Mat4(1.f), Vec3(x, 0, z)), Vec3(0.9f)), {});
        }
    }
    list.End();

    const Triangles<SceneVertex>& opaque = list.Opaque();
    // For each corner, the sides of sight that it lies beyond.
    const auto sidesBeyond = [&](std::size_t index) {
        // The vertices are already in world space, so the view's matrix alone takes them to clip
        // space, where a point is in sight if x, y and z all lie between -w and w.
        const Vec4 clip = view.viewProjection * Vec4(opaque.vertices.at(opaque.indices.at(index)).position, 1.f);
        int sides = 0;
        // Two bits for each axis: a corner beyond the right side sets bit 1, one below the bottom
        // sets bit 2, and a corner in sight gives 0.
        for (int axis = 0; axis < 3; ++axis)
            sides |= (clip[axis] < -clip.w) << (2 * axis) | (clip[axis] > clip.w) << (2 * axis + 1);
        return sides;
    };
    std::size_t next = 0;
    std::vector<int> crossingFaces;
    for (const DrawList::Batch& batch : list.OpaqueBatches()) {
        // Each batch must start where the one before it ended. With the check after the loop this
        // proves that no index is left out or drawn twice.
        EXPECT_EQ(batch.first, next);
        EXPECT_LE(batch.end - batch.first, 3 * DrawList::TrianglesPerBatch);
        next = batch.end;
        // The reference holds until the next emplace_back, which may move the numbers, so it is
        // used only within this turn of the loop.
        int& crossing = crossingFaces.emplace_back(0);
        // Each face of a cube is two triangles in a row.
        for (std::size_t face = batch.first; face < batch.end; face += 6) {
            // Starts with all bits set, and each corner keeps only the sides that it too lies
            // beyond. A bit that survives means all six corners are past the same side, so the
            // face cannot be seen.
            int beyondAll = ~0;
            int beyondAny = 0;
            for (std::size_t i = face; i < face + 6; ++i) {
                beyondAll &= sidesBeyond(i);
                beyondAny |= sidesBeyond(i);
            }
            EXPECT_EQ(beyondAll, 0) << "a face wholly out of sight";
            // One corner outside is enough to make the face a crossing one, since the check above
            // has ruled out those wholly beyond one side.
            crossing += beyondAny != 0;
        }
        // A face has six indices, so a batch of 600 indices must have either 0 or 100 crossing
        // faces.
        EXPECT_TRUE(crossing == 0 || std::size_t(crossing) * 6 == batch.end - batch.first) << "a batch of both kinds";
    }
    EXPECT_EQ(next, opaque.indices.size());
    // Some batches of each kind, and those in sight first.
    ASSERT_GE(crossingFaces.size(), 3u);
    EXPECT_EQ(crossingFaces[0], 0);
    EXPECT_EQ(crossingFaces[1], 0);
    EXPECT_GT(crossingFaces.back(), 0);
    // Sorts false before true: once a batch with crossing faces has come, no batch without them
    // may follow.
    EXPECT_TRUE(std::ranges::is_sorted(crossingFaces, {}, [](int count) { return count > 0; }));
}

}  // namespace
}  // namespace Engine
