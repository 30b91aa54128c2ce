#pragma once

#include "engine/rendering/models/MeshCollector.h"
#include "engine/rendering/models/Model.h"

namespace Engine {

/// Walks a model's parts with their mirrored, repeated and scattered copies and the models that they include.
class ModelBuilder {
public:
    /// Makes no faces. Throws for an unknown colour, a doubled joint and a model that includes itself.
    static std::vector<ModelJoint> JointsOf(const Model& model);
    /// The parts of a large model without joints, such as a level's scenery, are shared out among threads.
    static std::vector<Mesh> MeshesOf(const Model& model);

private:
    using Colors = std::map<std::string, std::pair<Color, Color>>;

    /// What a part inherits from those around it.
    struct Context {
        void Move(Vec3 offset, Quat turn, Vec3 scale);
        void Flip(Vec3 signs);

        /// Relative to the joint.
        Mat4 placement{1.f};
        /// The turn within `placement`, which mirroring and scaling make hard to read from it.
        Quat rotation;
        Vec3 flip{1.f};
        int joint = -1;
        /// Repeated and scattered parts are scenery, and their joints are plain groups.
        bool makesJoints = true;
        int nesting = 0;
        Surface surface;
        const Colors* colors = nullptr;
    };

    static std::vector<Mesh> MeshesOfParts(const Model& model, std::span<const ModelPart> parts);
    static std::pair<Color, Color> Resolve(const Paint& paint, const Colors& colors);

    void AddModel(const Model& model, Context context) { AddParts(model, model._parts, context); }
    void AddParts(const Model& model, std::span<const ModelPart> parts, Context context);
    void AddMirrored(const ModelPart& part, const Context& context);
    void AddRepeated(const ModelPart& part, Context context);
    void AddScattered(const ModelPart& part, Context context);
    void AddOne(const ModelPart& part, Context context);
    void EnterJoint(std::string name, Context& context);

    std::optional<MeshCollector> _collector;
    std::vector<ModelJoint> _joints;
    std::int64_t _scatterCount = 0;
};

}  // namespace Engine
