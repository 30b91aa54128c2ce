#pragma once

#include <map>
#include <optional>
#include <type_traits>
#include <vector>

#include "engine/content/ContentNode.h"
#include "engine/types/TypeBuilder.h"

namespace Engine {

class Model;

/// A colour as a model writes it, by value or by its name in a palette; two of them run from the bottom to the top.
struct Paint {
    static void Describe(TypeBuilder<Paint>& type);

    struct Shade {
        std::string name;  ///< Empty for a colour given by value.
        Color color;

        bool operator==(const Shade&) const = default;
    };

    Shade bottom;
    Shade top;
    std::string where;

    bool operator==(const Paint&) const = default;
};

using Palette = std::map<std::string, Paint>;

/// Copies of a part, each one a step and a turn about the parent's origin further than the last.
struct PartRepeat {
    static void Describe(TypeBuilder<PartRepeat>& type);

    int count = 1;
    Vec3 step{0.f};
    Vec3 turn{0.f};

    bool operator==(const PartRepeat&) const = default;
};

/// Copies of a part at random places, headings and sizes within a rectangle on the ground.
struct PartScatter {
    static void Describe(TypeBuilder<PartScatter>& type);

    int count = 1;
    Vec2 area{1.f};
    Vec2 hole{0.f};  ///< A rectangle in the middle that stays free.
    Vec2 scale{0.8f, 1.2f};
    float spacing = 0.f;

    bool operator==(const PartScatter&) const = default;
};

/// One entry of a model: at most one shape or included model, and the parts inside it. docs/art.md lists the keys.
struct ModelPart {
    static void Describe(TypeBuilder<ModelPart>& type);

    ModelPart() = default;
    ModelPart(const ModelPart&) = default;
    /// As with `Extent`, glm's members would otherwise make a growing list of parts copy every one.
    ModelPart(ModelPart&&) noexcept = default;
    ModelPart& operator=(const ModelPart&) = default;
    ModelPart& operator=(ModelPart&&) noexcept = default;

    enum class Mirror { None, X, Z, XZ };

    // A shape is named by the key that gives its size.
    std::optional<Vec3> box;
    std::optional<Vec3> sphere;
    std::optional<Vec3> dome;
    std::optional<Vec3> rock;
    std::optional<Vec2> cylinder;
    std::optional<Vec2> cone;
    std::optional<Vec2> capsule;
    std::optional<Vec2> torus;
    std::optional<Vec2> ring;
    std::optional<Vec2> ground;
    std::vector<Vec2> lathe;
    std::vector<Vec2> extrude;
    std::vector<Vec2> patch;
    Ref<Model> model;

    float bevel = 0.f;
    Vec2 taper{1.f};
    Vec2 lean{0.f};
    int sides = 0;
    float depth = 0.1f;
    float cell = 1.5f;
    std::optional<float> rough;
    int seed = 0;

    // These hold for the parts inside too.
    std::optional<Paint> color;
    std::optional<float> vary;
    std::optional<float> glow;
    std::optional<bool> tinted;
    std::optional<bool> shadow;
    Palette palette;

    Vec3 at{0.f};
    Vec3 turn{0.f};
    Vec3 scale{1.f};
    Mirror mirror = Mirror::None;
    std::optional<PartRepeat> repeat;
    std::optional<PartScatter> scatter;
    std::string joint;
    std::vector<ModelPart> parts;

    bool operator==(const ModelPart&) const = default;
};

static_assert(std::is_nothrow_move_constructible_v<ModelPart>);

void Describe(TypeBuilder<ModelPart::Mirror>& type);

}  // namespace Engine
