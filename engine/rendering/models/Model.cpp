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
    if (!_meshes) _meshes = _preparedMeshes.valid() ? _preparedMeshes.get() : MakeMeshes();
    return *_meshes;
}

void Model::PrepareMeshes() const {
    if (_meshes || _preparedMeshes.valid()) return;
    _preparedMeshes = std::async(std::launch::async, &Model::MakeMeshes, this);
}

std::vector<Mesh> Model::MakeMeshes() const {
    // The parts are held until the faces are made, so they give up the room that growing their list has left.
    if (_isMadeByCode) _parts.shrink_to_fit();
    std::vector<Mesh> meshes = ModelBuilder::MeshesOf(*this);
    // Nothing else reads the parts of a model that code made, not even while its faces are made on another thread.
    if (_isMadeByCode) std::vector<ModelPart>().swap(_parts);
    return meshes;
}

}  // namespace Engine
