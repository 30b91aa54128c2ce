/*
 * Culls, places and lights meshes on the processor and keeps the triangles in an opaque, a blended
 * and a shadow-casting list. A transparent mesh is written as soon as it is added, while an opaque
 * one is only noted and gets its triangles at the end, on several threads. Each threaded stage
 * counts, hands out places on the calling thread and then writes, so no two jobs touch the same
 * elements. Sorting comes last and reorders indices, not vertices.
 */
#include "engine/rendering/DrawList.h"

#include "engine/core/Parallel.h"

namespace Engine {
namespace {

// Callers pass an alpha above 0 and at most 1, so adding a half rounds.
Color32 Premultiplied(Vec3 color, float alpha) {
    // The colour is clamped before alpha scales it, so no channel ends above alpha. The conversion
    // cuts off the fraction: 0.5 at alpha 0.5 gives 63.75 + 0.5 and so 64.
    const glm::ivec3 bytes = glm::clamp(color, 0.f, 1.f) * (alpha * 255.f) + 0.5f;
    Color32 result;
    result.r = std::uint8_t(bytes.r);
    result.g = std::uint8_t(bytes.g);
    result.b = std::uint8_t(bytes.b);
    result.a = std::uint8_t(alpha * 255.f + 0.5f);  // NOLINT(bugprone-incorrect-roundings)
    return result;
}

/// Opaque meshes are made this many at a time, on this many threads besides the caller at most.
constexpr std::size_t PlacedPerJob = 32;
constexpr int MostHelpers = 3;

// A face of 5 corners makes 3 triangles and takes 9 indices. With fewer than 2 corners the
// unsigned subtraction would wrap round, hence the test.
std::uint32_t FanIndexCount(std::uint32_t cornerCount) {
    return cornerCount > 2 ? 3 * (cornerCount - 2) : 0;
}

// All triangles share corner 0, so four corners give 0 1 2 and 0 2 3, which suits convex faces.
// The returned pointer is just past the last index written, where the next face can go on.
template <class IndexOf>
std::uint32_t* WriteFan(std::uint32_t* indices, std::uint32_t cornerCount, IndexOf indexOf) {
    for (std::uint32_t corner = 2; corner < cornerCount; ++corner) {
        *indices++ = indexOf(0);
        *indices++ = indexOf(corner - 1);
        *indices++ = indexOf(corner);
    }
    return indices;
}

void PlacePoints(const Mesh& mesh, const Mat4& placement, std::vector<Vec3>& points) {
    const glm::mat3 axes(placement);
    points.resize(mesh.points.size());
    std::ranges::transform(mesh.points, points.begin(), [&](Vec3 point) { return axes * point + Vec3(placement[3]); });
}

/// In the mesh's own space.
Vec3 Local(const Mat4& placement, Vec3 direction) {
    // Translation plays no part, so a caller with a position subtracts it first. The placement
    // must be invertible, which AddMesh checks.
    return glm::inverse(glm::mat3(placement)) * direction;
}

// The same tests decide what is counted and what is written.
bool FaceIsSeen(const Mesh::Face& face, Vec3 eye) {
    return !(glm::dot(face.normal, eye) <= face.offset);
}

// Only faces that are turned away from the sun cast, so a sunlit face can never shade itself.
bool FaceCasts(const Mesh::Face& face, Vec3 towardsSun) {
    return !(glm::dot(face.normal, towardsSun) >= 0.f);
}

/// Visits the faces that cast the mesh's shadow and are turned away from the sun: its own that cast, then its plainer
/// shapes.
template <class Visit>
void ForEachCaster(const Mesh& mesh, Vec3 towardsSun, Visit visit) {
    for (const Mesh::Face& face : mesh.faces) {
        if (face.casts && FaceCasts(face, towardsSun)) visit(face);
    }
    for (const Mesh::Face& face : mesh.casters) {
        if (FaceCasts(face, towardsSun)) visit(face);
    }
}

/// For each point, a bit for each side of sight that it lies beyond.
void FindSidesBeyond(std::span<const Vec3> points, const Mat4& viewProjection, std::vector<std::uint8_t>& beyond) {
    beyond.resize(points.size());
    std::ranges::transform(points, beyond.begin(), [&](Vec3 point) {
        const Vec4 clip = viewProjection * Vec4(point, 1.f);
        int sides = 0;
        for (int axis = 0; axis < 3; ++axis) {
            // Axis x uses bits 0 and 1, y bits 2 and 3, z bits 4 and 5. A clip position of (-3, 5,
            // 0) with w 1 gives 1 + 8 = 9.
            sides |= (clip[axis] < -clip.w ? 1 : 0) << (2 * axis);
            sides |= (clip[axis] > clip.w ? 1 : 0) << (2 * axis + 1);
        }
        return std::uint8_t(sides);
    });
}

template <class Vertex>
void Grow(Triangles<Vertex>& triangles, std::uint32_t vertexCount, std::uint32_t indexCount) {
    // Resizing can move the storage, so it must be done before any job takes a pointer into it.
    triangles.vertices.resize(triangles.vertices.size() + vertexCount);
    triangles.indices.resize(triangles.indices.size() + indexCount);
}

}  // namespace

void DrawList::Begin(const View& view, const Light& light, std::optional<View> sunView) {
    _view = view;
    _light = light;
    _towardsSun = light.TowardsSun();
    _sunView = sunView;
    _opaque.Clear();
    _blended.Clear();
    _casters.Clear();
    _opaqueGroups.clear();
    _opaqueBatches.clear();
    _blendedGroups.clear();
    _placed.clear();
    _hasCasters = false;
}

void DrawList::AddMesh(const Mesh& mesh, const Mat4& placement, const Look& look) {
    const float alpha = look.tint.a * mesh.opacity;
    const glm::mat3 axes(placement);
    // A flattened placement has no inverse, which culling and normals need. A scale of 0.001 on
    // each axis gives a determinant of 1e-9 and passes; the negated comparison also turns away
    // NaN.
    if (alpha <= 0.f || !(std::abs(glm::determinant(axes)) > 1e-12f)) return;

    const Vec3 center(placement * Vec4(mesh.extent.Center(), 1.f));
    const Vec3 half = mesh.extent.Size() / 2.f;
    // The columns are the box's half edges in world space: a box 2 wide under a scale of 3 has a
    // half edge of length 3.
    const glm::mat3 halfEdges(axes[0] * half.x, axes[1] * half.y, axes[2] * half.z);
    const bool isSeen = _view.Sees(center, halfEdges);
    // A mesh out of sight is still kept when its shadow can fall into sight.
    const bool casts = _sunView && look.castsShadow && alpha >= 1.f && _sunView->Sees(center, halfEdges) &&
                       _view.SeesShadowOf(center, halfEdges, _towardsSun);
    if (!isSeen && !casts) return;
    if (alpha >= 1.f) {
        const bool crosses = isSeen && !_view.Contains(center, halfEdges);
        _placed.push_back({&mesh, placement, look, center.y, isSeen, crosses, casts, {}, {}, {}});
        return;
    }
    PlacePoints(mesh, placement, _placedPoints);
    // This must come before the list grows, because the group starts at the index count of this
    // moment.
    BeginBlended(center);
    Span span = CountFaces(mesh, placement);
    span.firstVertex = std::uint32_t(_blended.vertices.size());
    span.firstIndex = std::uint32_t(_blended.indices.size());
    Grow(_blended, span.vertexCount, span.indexCount);
    WriteFaces(mesh, placement, look, _placedPoints, {}, _blended, span);
}

// Gives the most that WriteFaces can need, since that applies the same eye test and may then drop
// more faces. Faces share no vertices, as each is lit on its own, so a square takes 4 vertices and
// 6 indices.
DrawList::Span DrawList::CountFaces(const Mesh& mesh, const Mat4& placement) const {
    const Vec3 eye = Local(placement, _view.eye - Vec3(placement[3]));
    Span span;
    for (const Mesh::Face& face : mesh.faces) {
        if (!FaceIsSeen(face, eye)) continue;
        span.vertexCount += face.cornerCount;
        span.indexCount += FanIndexCount(face.cornerCount);
    }
    return span;
}

// Casters carry no colours, so their faces share the mesh's points, and all points are taken as
// soon as one face casts. If none does, the span stays empty, and later steps go by its zero index
// count.
DrawList::Span DrawList::CountCaster(const Mesh& mesh, Vec3 towardsSun) {
    Span span;
    ForEachCaster(mesh, towardsSun,
                  [&](const Mesh::Face& face) { span.indexCount += FanIndexCount(face.cornerCount); });
    if (span.indexCount > 0) span.vertexCount = std::uint32_t(mesh.points.size());
    return span;
}

DrawList::FaceSplit DrawList::WriteFaces(const Mesh& mesh, const Mat4& placement, const Look& look,
                                         std::span<const Vec3> points, std::span<const std::uint8_t> beyond,
                                         Triangles<SceneVertex>& target, Span span) const {
    const glm::mat3 toLocal = glm::inverse(glm::mat3(placement));
    const Vec3 eye = Local(placement, _view.eye - Vec3(placement[3]));
    // A product above 1 would overflow the alpha byte.
    const float alpha = std::min(look.tint.a * mesh.opacity, 1.f);

    // Faces in sight are written from the start of the span on, and those that cross its edge from the end back.
    std::uint32_t frontVertex = span.firstVertex;
    std::uint32_t frontIndex = span.firstIndex;
    // The span has room for every face that can be written, so the two ends cannot overlap. With
    // first vertex 100 and 12 vertices, a square in sight takes 100 to 103 and a crossing one 108
    // to 111.
    std::uint32_t backVertex = span.firstVertex + span.vertexCount;
    std::uint32_t backIndex = span.firstIndex + span.indexCount;
    for (const Mesh::Face& face : mesh.faces) {
        if (!FaceIsSeen(face, eye)) continue;
        const Mesh::Corner* corners = &mesh.corners[face.firstCorner];
        // A side of sight that all its corners lie beyond hides the face, and one that some lie beyond cuts it.
        int beyondAll = 0;
        int beyondAny = 0;
        if (!beyond.empty()) {
            // All bits start set, and each corner can only take some away. Corners with 2, 2 and
            // 10 have 2 in common, which hides the face; 2, 0 and 0 share none but make it cross.
            // With no sides given both values stay 0 and the face counts as in sight.
            beyondAll = ~0;
            for (std::uint32_t i = 0; i < face.cornerCount; ++i) {
                beyondAll &= beyond[corners[i].point];
                beyondAny |= beyond[corners[i].point];
            }
        }
        if (beyondAll != 0) continue;
        const std::uint32_t indexCount = FanIndexCount(face.cornerCount);
        const bool crosses = beyondAny != 0;
        if (crosses) {
            backVertex -= face.cornerCount;
            backIndex -= indexCount;
        }
        const std::uint32_t base = crosses ? backVertex : frontVertex;
        SceneVertex* written = target.vertices.data() + base;
        WriteFan(target.indices.data() + (crosses ? backIndex : frontIndex), face.cornerCount,
                 [base](std::uint32_t corner) { return base + corner; });
        if (!crosses) {
            frontVertex += face.cornerCount;
            frontIndex += indexCount;
        }

        // A vector on the left of the inverse is multiplied by its transpose, which keeps the
        // normal at right angles to the face under uneven scaling.
        const Vec3 normal = glm::normalize(face.normal * toLocal);
        const float glow = look.unlit ? 1.f : face.glow;
        const Vec3 tint = face.tinted ? Rgb(look.tint) : Vec3(1.f);
        // A normal straight up has weight 1 and takes the sky's light alone, straight down 0 and
        // the ground's, and a level one half of each.
        const Vec3 ambient = Lerp(Rgb(_light.ground), Rgb(_light.sky), 0.5f + 0.5f * normal.y);
        const Vec3 sunlight = Rgb(_light.sun) * std::max(glm::dot(normal, _towardsSun), 0.f);
        const Vec3 inShade = Lerp(ambient, Vec3(1.f), glow) * tint;
        const Vec3 inSun = Lerp(ambient + sunlight, Vec3(1.f), glow) * tint;

        SceneVertex vertex;
        for (std::uint32_t i = 0; i < face.cornerCount; ++i) {
            // The light is the same all over the face, so the colours are made anew only where a
            // corner's colour differs from the one before.
            if (i == 0 || corners[i].color != corners[i - 1].color) {
                const Vec3 color = corners[i].color.Rgb();
                vertex.inSun = Premultiplied(color * inSun + look.emission, alpha);
                vertex.inShade = Premultiplied(color * inShade + look.emission, alpha);
            }
            vertex.position = points[corners[i].point];
            *written++ = vertex;
        }
    }
    return {frontIndex - span.firstIndex, span.firstIndex + span.indexCount - backIndex};
}

void DrawList::WriteCaster(const Mesh& mesh, Vec3 towardsSun, std::span<const Vec3> points, Span span) {
    if (span.indexCount == 0) return;
    std::ranges::copy(points, _casters.vertices.begin() + span.firstVertex);
    std::uint32_t* indices = _casters.indices.data() + span.firstIndex;
    const std::uint32_t base = span.firstVertex;
    // With the same direction this visits the same faces as CountCaster did, so it writes exactly
    // the counted indices.
    ForEachCaster(mesh, towardsSun, [&](const Mesh::Face& face) {
        indices = WriteFan(indices, face.cornerCount,
                           [&](std::uint32_t corner) { return base + mesh.corners[face.firstCorner + corner].point; });
    });
}

template <class Job>
void DrawList::ForEachPlaced(const Job& job) {
    // Rounds up: 70 meshes make 3 jobs, of 32, 32 and 6. The parts do not overlap, so a job may
    // change its own meshes without a lock.
    const std::size_t jobs = (_placed.size() + PlacedPerJob - 1) / PlacedPerJob;
    ForEachInParallel(jobs, MostHelpers, [&](std::size_t index) {
        const std::size_t first = index * PlacedPerJob;
        job(std::span(_placed).subspan(first, std::min(PlacedPerJob, _placed.size() - first)));
    });
}

// Counting first gives each mesh its place in the lists, so that they are filled in their order without a lock.
void DrawList::MakeCasters() {
    ForEachPlaced([this](std::span<Placed> some) {
        for (Placed& placed : some) {
            if (placed.casts) placed.caster = CountCaster(*placed.mesh, Local(placed.placement, _towardsSun));
        }
    });
    Span total{.firstVertex = std::uint32_t(_casters.vertices.size()),
               .firstIndex = std::uint32_t(_casters.indices.size())};
    // Vertex counts of 8, 0 and 24 get first vertices 0, 8 and 8 in an empty list, and the total
    // is 32.
    for (Placed& placed : _placed) total.Append(placed.caster);
    Grow(_casters, total.vertexCount, total.indexCount);

    ForEachPlaced([this](std::span<Placed> some) {
        std::vector<Vec3> points;
        for (const Placed& placed : some) {
            if (placed.caster.indexCount == 0) continue;
            PlacePoints(*placed.mesh, placed.placement, points);
            WriteCaster(*placed.mesh, Local(placed.placement, _towardsSun), points, placed.caster);
        }
    });
}

// Must follow MakeCasters, whose spans and vertices it reads. The casters' list may not grow
// meanwhile, as the jobs hold views into it.
void DrawList::MakeFaces() {
    ForEachPlaced([this](std::span<Placed> some) {
        for (Placed& placed : some) {
            if (placed.isSeen) placed.faces = CountFaces(*placed.mesh, placed.placement);
        }
    });
    Span total{.firstVertex = std::uint32_t(_opaque.vertices.size()),
               .firstIndex = std::uint32_t(_opaque.indices.size())};
    for (Placed& placed : _placed) total.Append(placed.faces);
    Grow(_opaque, total.vertexCount, total.indexCount);

    ForEachPlaced([this](std::span<Placed> some) {
        std::vector<Vec3> points;
        std::vector<std::uint8_t> beyond;
        for (Placed& placed : some) {
            if (!placed.isSeen) continue;
            // The points of a mesh that casts a shadow are among the casters' already, as placed.
            const bool casts = placed.caster.indexCount > 0;
            if (!casts) PlacePoints(*placed.mesh, placed.placement, points);
            const std::span<const Vec3> placedPoints =
                casts ? std::span<const Vec3>(_casters.vertices)
                            .subspan(placed.caster.firstVertex, placed.caster.vertexCount)
                      : points;
            // An empty list makes WriteFaces skip the test, so what the mesh before left here has
            // to go.
            beyond.clear();
            if (placed.crosses) FindSidesBeyond(placedPoints, _view.viewProjection, beyond);
            placed.split =
                WriteFaces(*placed.mesh, placed.placement, placed.look, placedPoints, beyond, _opaque, placed.faces);
        }
    });

    for (const Placed& placed : _placed) {
        if (!placed.isSeen) continue;
        // Seen from above, what is high hides what is low; drawn first, it spares the ground under it its shading.
        const std::size_t first = placed.faces.firstIndex;
        const std::size_t end = first + placed.faces.indexCount;
        // With first index 300 and 30 indices, 12 in sight and 6 crossing, the groups are 300 to
        // 312 and 324 to 330, ends excluded. Sort copies only what groups cover, so the gap is not
        // drawn.
        _opaqueGroups.push_back({-placed.height, first, false, first + placed.split.inSight});
        if (placed.split.crossing > 0)
            _opaqueGroups.push_back({-placed.height, end - placed.split.crossing, true, end});
    }
}

// The key is the negated distance along the view's direction: 10 ahead gives -10 and goes before 2
// ahead with -2. Triangles added before the first group belong to none and are dropped by Sort.
void DrawList::BeginBlended(Vec3 center) {
    _blendedGroups.push_back({-glm::dot(center - _view.eye, _view.forward), _blended.indices.size()});
}

std::uint32_t DrawList::AddBlendedVertex(Vec3 position, Color color, bool additive) {
    Color32 premultiplied = Premultiplied(Rgb(color), Clamp01(color.a));
    // Alpha 0 beside a colour that is already multiplied covers nothing behind it, so the colour
    // is only added.
    if (additive) premultiplied.a = 0;
    _blended.vertices.push_back({position, premultiplied, premultiplied});
    return std::uint32_t(_blended.vertices.size() - 1);
}

void DrawList::AddBlendedTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    _blended.indices.insert(_blended.indices.end(), {a, b, c});
}

void DrawList::EndCasters() {
    // The flag lets End call this whether or not the caller did. An opaque mesh added after the
    // first call still gets its faces but casts no shadow.
    if (std::exchange(_hasCasters, true)) return;
    MakeCasters();
}

void DrawList::End() {
    EndCasters();
    MakeFaces();
    Sort(_opaqueGroups, _opaque.indices, &_opaqueBatches);
    // Ends must be set before sorting, while neighbours in the vector are still neighbours in the
    // index list.
    for (std::size_t i = 0; i < _blendedGroups.size(); ++i) {
        _blendedGroups[i].end = i + 1 < _blendedGroups.size() ? _blendedGroups[i + 1].first : _blended.indices.size();
    }
    Sort(_blendedGroups, _blended.indices);
}

void DrawList::Sort(std::vector<Group>& groups, std::vector<std::uint32_t>& indices, std::vector<Batch>* batches) {
    std::ranges::stable_sort(groups, {}, &Group::key);
    _sortedIndices.clear();
    const auto append = [&](const Group& group) {
        _sortedIndices.insert(_sortedIndices.end(), indices.data() + group.first, indices.data() + group.end);
    };
    if (!batches) {
        std::ranges::for_each(groups, append);
    } else {
        // Stable, like the sort above, so both kinds keep their order from high to low.
        std::ranges::stable_partition(groups, [](const Group& group) { return !group.crosses; });
        for (auto first = groups.begin(); first != groups.end();) {
            // A batch takes at least one group, and more of the same kind while they fit.
            auto last = first;
            // The limit is 3 * 4096 = 12288 indices. Groups of 9000, 3000 and 600 of one kind make
            // batches of 12000 and 600; one of 15000 is not split but gets its own batch.
            std::size_t indexCount = 0;
            do {
                indexCount += last->end - last->first;
                ++last;
            } while (last != groups.end() && last->crosses == first->crosses &&
                     indexCount + (last->end - last->first) <= 3 * TrianglesPerBatch);
            const std::size_t start = _sortedIndices.size();
            std::for_each(first, last, append);
            batches->push_back({start, _sortedIndices.size()});
            first = last;
        }
    }
    indices.swap(_sortedIndices);
}

}  // namespace Engine
