#pragma once

#include <future>

#include "engine/content/DataAsset.h"
#include "engine/rendering/models/Mesh.h"
#include "engine/rendering/models/ModelPart.h"

namespace Engine {

/// A named place in a model that moves the parts inside it.
struct ModelJoint {
    std::string name;
    int parent = -1;  ///< An earlier joint, or -1 for the model's root.
    Vec3 position;
    Quat rotation;
};

/// A flat-shaded figure put together from primitives. It is checked when it is loaded, but its faces are made only
/// when it is first drawn.
class Model final : public DataAsset {
public:
    static void Describe(TypeBuilder<Model>& type);

    Model() = default;
    /// A model that code has put together. Its parts must have no joints; they are let go once its faces are made.
    Model(Palette palette, std::vector<ModelPart> parts)
        : _palette(std::move(palette)), _parts(std::move(parts)), _isMadeByCode(true) {}

    const std::vector<ModelJoint>& Joints() const { return _joints; }
    /// Waits for the faces if they are being made ahead.
    const std::vector<Mesh>& Meshes() const;
    /// Starts making the faces on other threads, for a model that is soon to be drawn.
    void PrepareMeshes() const;

private:
    friend class ModelBuilder;

    void OnLoad() override;
    std::vector<Mesh> MakeMeshes() const;

    Palette _palette;
    /// Other models may include a loaded model's parts, so only those of one that code made are let go.
    mutable std::vector<ModelPart> _parts;
    bool _isMadeByCode = false;
    std::vector<ModelJoint> _joints;
    mutable std::optional<std::vector<Mesh>> _meshes;
    mutable std::future<std::vector<Mesh>> _preparedMeshes;
};

}  // namespace Engine
