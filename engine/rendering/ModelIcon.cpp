/*
 * Draws a model in its rest pose into a picture of its own, framed to fit. The model is turned at
 * the origin, measured, moved in front of a distant narrow lens, passed through a draw list
 * without shadows, and the result has its alpha divided out.
 */
#include "engine/rendering/ModelIcon.h"

#include "engine/rendering/gl/FrameRenderer.h"

namespace Engine {
namespace {

// An extent of 2 is shown in a picture 2.12 wide, which leaves 0.06 free on each side.
constexpr float Margin = 1.06f;

/// Where each mesh of the model stands in the rest pose.
std::vector<Mat4> RestPlacements(const Model& model, const Mat4& root) {
    std::vector<Mat4> joints;
    // Works only if parents come before their children in the model's joints.
    const auto placementOf = [&](int joint) { return joint < 0 ? root : joints[std::size_t(joint)]; };
    for (const ModelJoint& joint : model.Joints()) {
        joints.push_back(glm::translate(placementOf(joint.parent), joint.position) * glm::mat4_cast(joint.rotation));
    }
    std::vector<Mat4> placements;
    for (const Mesh& mesh : model.Meshes()) placements.push_back(placementOf(mesh.joint));
    return placements;
}

void StraightenAlpha(Texture& picture) {
    std::vector<std::uint8_t> bytes(picture.Pixels().begin(), picture.Pixels().end());
    for (std::size_t pixel = 0; pixel < bytes.size(); pixel += 4) {
        // At least 1, so that a clear pixel does not divide by zero. A channel of 64 at alpha 128
        // becomes 64 * 255 / 128 = 127; the cap catches channels above their alpha.
        const int alpha = std::max<int>(bytes[pixel + 3], 1);
        for (std::size_t i = pixel; i < pixel + 3; ++i) bytes[i] = std::uint8_t(std::min(bytes[i] * 255 / alpha, 255));
    }
    picture.Write(bytes);
}

}  // namespace

std::shared_ptr<Texture> RenderIcon(const Model& model, const IconView& view) {
    Gl::FrameRenderer* renderer = Gl::FrameRenderer::Current();
    if (!renderer || model.Meshes().empty()) return std::make_shared<Texture>(1, 1);

    // The viewer looks along +z, so a positive tilt shows the model's top.
    const Quat turn = FromEuler({0.f, 0.f, view.turn.z}) * FromEuler({-view.turn.x, 0.f, 0.f}) *
                      FromEuler({0.f, 180.f + view.turn.y, 0.f});
    const std::vector<Mesh>& meshes = model.Meshes();
    const std::vector<Mat4> placements = RestPlacements(model, glm::mat4_cast(turn));
    Extent extent;
    for (std::size_t i = 0; i < meshes.size(); ++i) {
        for (const Vec3& point : meshes[i].points) extent.Include(placements[i] * Vec4(point, 1.f));
    }

    // From this far away there is next to no perspective, so the extent tells how much the picture must show.
    const float reach = glm::length(extent.Size());
    const float distance = reach * 20.f;
    const float half = std::max(extent.Size().x, extent.Size().y) / 2.f * Margin;
    const Mat4 lens = glm::perspective(2.f * std::atan(half / distance), 1.f, distance - reach, distance + reach);
    // The fog begins at twice the distance, well behind the model, so it leaves the colours alone.
    const Light studio{.sunAngles = {35.f, 30.f}, .fog = {distance * 2.f, distance * 3.f}};

    DrawList list;
    // Puts the middle of the extent straight ahead at the chosen distance, halfway between the
    // lens's near and far limits.
    list.Begin({glm::translate(Mat4(1.f), Axis::Forward * distance - extent.Center()), lens}, studio, std::nullopt);
    for (std::size_t i = 0; i < meshes.size(); ++i) list.AddMesh(meshes[i], placements[i], {});
    list.End();
    auto picture = renderer->DrawPicture(list, glm::ivec2(view.size));
    StraightenAlpha(*picture);
    return picture;
}

}  // namespace Engine
