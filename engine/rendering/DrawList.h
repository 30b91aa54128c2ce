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

/// Gathers all that a view shows into three lists of triangles in world space, each of which is one draw call.
///
/// A flat face needs its light worked out only once, so faces are culled, placed and lit here. That halves what reaches
/// the graphics device and leaves its shaders next to nothing to do, which is what a software renderer needs.
class DrawList {
public:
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
    const Triangles<SceneVertex>& Opaque() const { return _opaque; }
    /// From back to front.
    const Triangles<SceneVertex>& Blended() const { return _blended; }
    const Triangles<Vec3>& Casters() const { return _casters; }

private:
    /// A run of indices that is drawn as a whole; those of a lower key go first.
    struct Group {
        float key;
        std::size_t first;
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

    /// An opaque mesh that is seen or casts a shadow into sight, whose triangles are made in `End`.
    struct Placed {
        const Mesh* mesh;
        Mat4 placement;
        Look look;
        float height;
        bool isSeen;
        bool casts;
        Span faces;
        Span caster;
    };

    Span CountFaces(const Mesh& mesh, const Mat4& placement) const;
    static Span CountCaster(const Mesh& mesh, Vec3 towardsSun);
    /// Writes the faces' triangles where `span` says, from the mesh's points as placed.
    void WriteFaces(const Mesh& mesh, const Mat4& placement, const Look& look, std::span<const Vec3> points,
                    Triangles<SceneVertex>& target, Span span) const;
    void WriteCaster(const Mesh& mesh, Vec3 towardsSun, std::span<const Vec3> points, Span span);
    /// Runs the job on the placed meshes, several at a time.
    template <class Job>
    void ForEachPlaced(const Job& job);
    /// Makes the shadows' triangles of the placed meshes.
    void MakeCasters();
    /// Makes the faces' triangles of the placed meshes, from the points placed for their shadows where there are any.
    void MakeFaces();
    void Sort(std::vector<Group>& groups, std::vector<std::uint32_t>& indices);

    View _view;
    Light _light;
    Vec3 _towardsSun;
    std::optional<View> _sunView;
    Triangles<SceneVertex> _opaque;
    Triangles<SceneVertex> _blended;
    Triangles<Vec3> _casters;
    std::vector<Group> _opaqueGroups;
    std::vector<Group> _blendedGroups;
    std::vector<Placed> _placed;
    bool _hasCasters = false;
    std::vector<Vec3> _placedPoints;
    std::vector<std::uint32_t> _sortedIndices;
};

}  // namespace Engine
