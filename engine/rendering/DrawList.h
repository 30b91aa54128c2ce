#pragma once

#include <span>

#include "engine/rendering/Color32.h"
#include "engine/rendering/Lighting.h"
#include "engine/rendering/View.h"
#include "engine/rendering/models/Mesh.h"

namespace Engine {

/// How one copy of a mesh is shown.
struct Look {
    Color tint;
    Vec3 emission{0.f};
    bool unlit = false;
    bool castsShadow = true;
};

/// Both colours are multiplied by their alpha.
struct SceneVertex {
    Vec3 position;
    Color32 inSun;
    Color32 inShade;
};

template <class Vertex>
struct Triangles {
    void Clear() {
        vertices.clear();
        indices.clear();
    }

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
};

/// Gathers all that a view shows into three lists of triangles in world space.
///
/// A flat face needs its light worked out only once, so faces are culled, placed and lit here. That halves what reaches
/// the graphics device and leaves its shaders next to nothing to do, which is what a software renderer needs.
class DrawList {
public:
    /// A software renderer's threads start on what is handed to them while the next draw is readied, so the opaque
    /// triangles are drawn in batches of about this many at most.
    static constexpr std::size_t TrianglesPerBatch = 4096;

    /// A run of the opaque list's indices that is drawn, and handed to the device, as one.
    struct Batch {
        std::size_t first;
        std::size_t end;
    };

    /// Without a sun's view nothing casts a shadow.
    void Begin(const View& view, const Light& light, std::optional<View> sunView);
    /// The mesh is read until `End`, where the faces of opaque ones are placed and lit on several threads.
    void AddMesh(const Mesh& mesh, const Mat4& placement, const Look& look);

    /// Starts a group of unlit, transparent triangles, which is sorted among the others by this point.
    void BeginBlended(Vec3 center);
    std::uint32_t AddBlendedVertex(Vec3 position, Color color, bool additive = false);
    void AddBlendedTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);

    /// Makes the list of shadow casters, so that the shadow map can be drawn while the rest is made. Optional.
    void EndCasters();
    void End();

    const View& GetView() const { return _view; }
    const Light& GetLight() const { return _light; }
    const std::optional<View>& SunView() const { return _sunView; }
    /// The triangles that lie wholly in sight, from high to low, and then those that cross its edge, from high to low.
    /// A device cuts a triangle that crosses the edge of sight, and may take a slower way with every triangle drawn
    /// together with one that it has to cut, so no batch holds both kinds.
    const Triangles<SceneVertex>& Opaque() const { return _opaque; }
    const std::vector<Batch>& OpaqueBatches() const { return _opaqueBatches; }
    /// From back to front.
    const Triangles<SceneVertex>& Blended() const { return _blended; }
    const Triangles<Vec3>& Casters() const { return _casters; }

private:
    /// A run of indices that is drawn as a whole; those of a lower key go first.
    struct Group {
        float key;
        std::size_t first;
        bool crosses = false;
        std::size_t end = 0;
    };

    /// How many vertices and indices some triangles take, and where in their lists they start.
    struct Span {
        /// Puts `next` right after what this counts, and counts it too.
        void Append(Span& next) {
            next.firstVertex = firstVertex + vertexCount;
            next.firstIndex = firstIndex + indexCount;
            vertexCount += next.vertexCount;
            indexCount += next.indexCount;
        }

        std::uint32_t vertexCount = 0;
        std::uint32_t indexCount = 0;
        std::uint32_t firstVertex = 0;
        std::uint32_t firstIndex = 0;
    };

    /// How many of a mesh's indices are of faces wholly in sight, and how many of faces that cross the edge of sight.
    struct FaceSplit {
        std::uint32_t inSight = 0;
        std::uint32_t crossing = 0;
    };

    /// An opaque mesh that is seen or casts a shadow into sight, whose triangles are made in `End`.
    struct Placed {
        const Mesh* mesh;
        Mat4 placement;
        Look look;
        float height;
        bool isSeen;
        /// Its box crosses the edge of sight, so each face is tried against it.
        bool crosses;
        bool casts;
        Span faces;
        Span caster;
        /// Of the faces' indices: those of faces wholly in sight come first, those of faces that cross the edge of
        /// sight last, and what lies between them is of no use.
        FaceSplit split;
    };

    Span CountFaces(const Mesh& mesh, const Mat4& placement) const;
    static Span CountCaster(const Mesh& mesh, Vec3 towardsSun);
    /// Writes the faces' triangles where `span` says, from the mesh's points as placed. Given the sides of sight that
    /// each point lies beyond, it leaves out the faces that lie wholly beyond one, and puts those that cross the edge
    /// of sight at the end of the span.
    FaceSplit WriteFaces(const Mesh& mesh, const Mat4& placement, const Look& look, std::span<const Vec3> points,
                         std::span<const std::uint8_t> beyond, Triangles<SceneVertex>& target, Span span) const;
    void WriteCaster(const Mesh& mesh, Vec3 towardsSun, std::span<const Vec3> points, Span span);
    /// Runs the job on the placed meshes, several at a time.
    template <class Job>
    void ForEachPlaced(const Job& job);
    /// Makes the shadows' triangles of the placed meshes.
    void MakeCasters();
    /// Makes the faces' triangles of the placed meshes, from the points placed for their shadows where there are any.
    void MakeFaces();
    /// Puts the groups' indices in the order of their keys. Given a list of batches, it puts those that cross the edge
    /// of sight after the others and divides them into batches. Each group's end must be set.
    void Sort(std::vector<Group>& groups, std::vector<std::uint32_t>& indices, std::vector<Batch>* batches = nullptr);

    View _view;
    Light _light;
    Vec3 _towardsSun;
    std::optional<View> _sunView;
    Triangles<SceneVertex> _opaque;
    Triangles<SceneVertex> _blended;
    Triangles<Vec3> _casters;
    std::vector<Group> _opaqueGroups;
    std::vector<Batch> _opaqueBatches;
    std::vector<Group> _blendedGroups;
    std::vector<Placed> _placed;
    bool _hasCasters = false;
    std::vector<Vec3> _placedPoints;
    std::vector<std::uint32_t> _sortedIndices;
};

}  // namespace Engine
