/*
 * Ties a model to scene objects: each joint gets an object, and drawing hands each mesh to the
 * draw list with the world matrix of the object it hangs on. The joint objects are kept in the
 * order of the model's joints, so a joint's number finds its object.
 */
#include "engine/rendering/MeshRenderer.h"

#include "engine/rendering/DrawList.h"

namespace Engine {

void MeshRenderer::Describe(TypeBuilder<MeshRenderer>& type) {
    type.Field("model", &MeshRenderer::_model)
        .Field("material", &MeshRenderer::_material)
        .Field("color", &MeshRenderer::_color)
        .Field("castsShadows", &MeshRenderer::_castsShadows);
}

void MeshRenderer::SetModel(Ref<Model> model) {
    _model = model;
    MakeJoints();
}

void MeshRenderer::OnCreate() {
    MakeJoints();
}

void MeshRenderer::MakeJoints() {
    // The old joints are set aside so that the new list starts empty, yet can still be searched by
    // name.
    const auto former = std::exchange(_joints, {});
    if (!_model) return;
    const auto existing = [&](const std::string& name) -> SceneObject* {
        // Former joints are searched first because they may lie deeper than the direct children
        // searched next.
        for (const Ref<SceneObject>& joint : former) {
            if (joint && joint->Name() == name) return joint.Get();
        }
        const auto child = std::ranges::find(Object().Children(), name, &SceneObject::Name);
        return child == Object().Children().end() ? nullptr : *child;
    };

    for (const ModelJoint& joint : _model->Joints()) {
        // A joint's parent must come before it in the model, since its object is looked up among
        // those already made.
        SceneObject& parent = joint.parent < 0 ? Object() : *_joints[std::size_t(joint.parent)];
        SceneObject* object = existing(joint.name);
        if (!object) object = &SceneObject::Create(joint.name, &parent);
        if (object->Parent() != &parent) object->SetParent(&parent, false);
        object->SetLocalPosition(joint.position);
        object->SetLocalRotation(joint.rotation);
        _joints.emplace_back(object);
    }
}

void MeshRenderer::Draw(DrawList& list) const {
    if (!_model) return;
    Look look{.tint = _color, .unlit = _unlit, .castsShadow = _castsShadows};
    if (const Material* material = _material.Get()) {
        look.tint = look.tint * material->color;
        look.emission = Rgb(material->emission);
        look.unlit |= material->unlit;
    }
    for (const Mesh& mesh : _model->Meshes()) {
        const SceneObject* object = mesh.joint < 0 ? &Object() : _joints[std::size_t(mesh.joint)].Get();
        // A joint that is gone or inactive hides only the meshes that hang on it.
        if (object && object->IsActive()) list.AddMesh(mesh, object->WorldMatrix(), look);
    }
}

}  // namespace Engine
