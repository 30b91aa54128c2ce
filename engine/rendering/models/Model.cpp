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
    if (!_meshes) _meshes = ModelBuilder::MeshesOf(*this);
    return *_meshes;
}

}  // namespace Engine
