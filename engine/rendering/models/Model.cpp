#include "engine/rendering/models/Model.h"

#include "engine/rendering/models/ModelBuilder.h"

namespace Engine {

void Model::Describe(TypeBuilder<Model>& type) {
    type.Field("palette", &Model::_palette).Field("parts", &Model::_parts, Required{});
}

void Model::OnLoad() {
    _joints = ModelBuilder::JointsOf(*this);
}

const std::vector<Mesh>& Model::Meshes() const {
    if (!_meshes) _meshes = _preparedMeshes.valid() ? _preparedMeshes.get() : ModelBuilder::MeshesOf(*this);
    return *_meshes;
}

void Model::PrepareMeshes() const {
    if (_meshes || _preparedMeshes.valid()) return;
    _preparedMeshes = std::async(std::launch::async, &ModelBuilder::MeshesOf, std::cref(*this));
}

}  // namespace Engine
