#pragma once

#include "engine/rendering/Material.h"
#include "engine/rendering/Renderer.h"
#include "engine/rendering/models/Model.h"

namespace Engine {

/// Shows a model at its object. Each joint of the model becomes a descendant of that name, which animations move and
/// to which things can be attached. A child that the template already has under a joint's name becomes that joint, so
/// that content can refer to it.
class MeshRenderer : public Renderer {
public:
    static void Describe(TypeBuilder<MeshRenderer>& type);

    Ref<Model> GetModel() const { return _model; }
    /// Joints of the old model that the new one lacks stay as plain objects.
    void SetModel(Ref<Model> model);

    Ref<Material> GetMaterial() const { return _material; }
    void SetMaterial(Ref<Material> material) { _material = material; }
    /// This renderer's own colour, which multiplies the material's and leaves other users of that alone.
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }

    void Draw(DrawList& list) const override;

protected:
    bool _unlit = false;
    bool _castsShadows = true;

private:
    void OnCreate() override;
    void MakeJoints();

    Ref<Model> _model;
    Ref<Material> _material;
    Color _color;
    std::vector<Ref<SceneObject>> _joints;
};

/// Shows a flat model, such as an icon over a wall, in its own colours: unlit and without a shadow.
class SpriteRenderer final : public MeshRenderer {
public:
    static void Describe(TypeBuilder<SpriteRenderer>& type) { type.Base<MeshRenderer>(); }

    SpriteRenderer() {
        _unlit = true;
        _castsShadows = false;
    }
};

}  // namespace Engine
