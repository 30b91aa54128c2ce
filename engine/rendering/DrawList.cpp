#include "engine/rendering/DrawList.h"

namespace Engine {
namespace {

// Callers pass an alpha above 0 and at most 1, so adding a half rounds.
Color32 Premultiplied(Vec3 color, float alpha) {
    const glm::ivec3 bytes = glm::clamp(color, 0.f, 1.f) * (alpha * 255.f) + 0.5f;
    Color32 result;
    result.r = std::uint8_t(bytes.r);
    result.g = std::uint8_t(bytes.g);
    result.b = std::uint8_t(bytes.b);
    result.a = std::uint8_t(alpha * 255.f + 0.5f);  // NOLINT(bugprone-incorrect-roundings)
    return result;
}

template <class IndexOf>
void AddFan(std::vector<std::uint32_t>& indices, std::uint32_t cornerCount, IndexOf indexOf) {
    for (std::uint32_t corner = 2; corner < cornerCount; ++corner) {
        indices.push_back(indexOf(0));
        indices.push_back(indexOf(corner - 1));
        indices.push_back(indexOf(corner));
    }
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
    _blendedGroups.clear();
}

void DrawList::AddMesh(const Mesh& mesh, const Mat4& placement, const Look& look) {
    const float alpha = look.tint.a * mesh.opacity;
    const glm::mat3 axes(placement);
    if (alpha <= 0.f || !(std::abs(glm::determinant(axes)) > 1e-12f)) return;

    const Vec3 center(placement * Vec4(mesh.extent.Center(), 1.f));
    const Vec3 half = mesh.extent.Size() / 2.f;
    const glm::mat3 halfEdges(axes[0] * half.x, axes[1] * half.y, axes[2] * half.z);
    const bool isSeen = _view.Sees(center, halfEdges);
    const bool casts = _sunView && look.castsShadow && alpha >= 1.f && _sunView->Sees(center, halfEdges) &&
                       _view.SeesShadowOf(center, halfEdges, _towardsSun);
    if (!isSeen && !casts) return;

    _placedPoints.resize(mesh.points.size());
    std::ranges::transform(mesh.points, _placedPoints.begin(),
                           [&](Vec3 point) { return axes * point + Vec3(placement[3]); });
    if (casts) AddCaster(mesh, placement);
    if (!isSeen) return;
    if (alpha < 1.f) {
        BeginBlended(center);
        AddFaces(mesh, placement, look, _blended);
    } else {
        // Seen from above, what is high hides what is low; drawn first, it spares the ground under it its shading.
        _opaqueGroups.push_back({-center.y, _opaque.indices.size()});
        AddFaces(mesh, placement, look, _opaque);
    }
}

void DrawList::AddFaces(const Mesh& mesh, const Mat4& placement, const Look& look, Triangles<SceneVertex>& target) {
    const glm::mat3 toLocal = glm::inverse(glm::mat3(placement));
    const Vec3 eye = toLocal * (_view.eye - Vec3(placement[3]));
    const float alpha = std::min(look.tint.a * mesh.opacity, 1.f);

    for (const Mesh::Face& face : mesh.faces) {
        if (glm::dot(face.normal, eye) <= face.offset) continue;
        const Vec3 normal = glm::normalize(face.normal * toLocal);
        const float glow = look.unlit ? 1.f : face.glow;
        const Vec3 tint = face.tinted ? Rgb(look.tint) : Vec3(1.f);
        const Vec3 ambient = Lerp(Rgb(_light.ground), Rgb(_light.sky), 0.5f + 0.5f * normal.y);
        const Vec3 sunlight = Rgb(_light.sun) * std::max(glm::dot(normal, _towardsSun), 0.f);
        const Vec3 inShade = Lerp(ambient, Vec3(1.f), glow) * tint;
        const Vec3 inSun = Lerp(ambient + sunlight, Vec3(1.f), glow) * tint;

        const auto base = std::uint32_t(target.vertices.size());
        const Mesh::Corner* corners = &mesh.corners[face.firstCorner];
        SceneVertex vertex;
        for (std::uint32_t i = 0; i < face.cornerCount; ++i) {
            if (i == 0 || corners[i].color != corners[i - 1].color) {
                vertex.inSun = Premultiplied(corners[i].color * inSun + look.emission, alpha);
                vertex.inShade = Premultiplied(corners[i].color * inShade + look.emission, alpha);
            }
            vertex.position = _placedPoints[corners[i].point];
            target.vertices.push_back(vertex);
        }
        AddFan(target.indices, face.cornerCount, [base](std::uint32_t corner) { return base + corner; });
    }
}

void DrawList::AddCaster(const Mesh& mesh, const Mat4& placement) {
    // Only faces that are turned away from the sun cast, so a sunlit face can never shade itself.
    const Vec3 towardsSun = glm::inverse(glm::mat3(placement)) * _towardsSun;
    const auto base = std::uint32_t(_casters.vertices.size());
    const std::size_t indexCount = _casters.indices.size();
    for (const Mesh::Face& face : mesh.casters) {
        if (glm::dot(face.normal, towardsSun) >= 0.f) continue;
        AddFan(_casters.indices, face.cornerCount,
               [&](std::uint32_t corner) { return base + mesh.corners[face.firstCorner + corner].point; });
    }
    if (_casters.indices.size() == indexCount) return;
    _casters.vertices.insert(_casters.vertices.end(), _placedPoints.begin(), _placedPoints.end());
}

void DrawList::BeginBlended(Vec3 center) {
    _blendedGroups.push_back({-glm::dot(center - _view.eye, _view.forward), _blended.indices.size()});
}

std::uint32_t DrawList::AddBlendedVertex(Vec3 position, Color color, bool additive) {
    Color32 premultiplied = Premultiplied(Rgb(color), Clamp01(color.a));
    if (additive) premultiplied.a = 0;
    _blended.vertices.push_back({position, premultiplied, premultiplied});
    return std::uint32_t(_blended.vertices.size() - 1);
}

void DrawList::AddBlendedTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    _blended.indices.insert(_blended.indices.end(), {a, b, c});
}

void DrawList::End() {
    Sort(_opaqueGroups, _opaque.indices);
    Sort(_blendedGroups, _blended.indices);
}

void DrawList::Sort(std::vector<Group>& groups, std::vector<std::uint32_t>& indices) {
    for (std::size_t i = 0; i < groups.size(); ++i) {
        groups[i].end = i + 1 < groups.size() ? groups[i + 1].first : indices.size();
    }
    std::ranges::stable_sort(groups, {}, &Group::key);
    _sortedIndices.clear();
    for (const Group& group : groups) {
        _sortedIndices.insert(_sortedIndices.end(), indices.data() + group.first, indices.data() + group.end);
    }
    indices.swap(_sortedIndices);
}

}  // namespace Engine
