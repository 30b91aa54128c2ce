#pragma once

#include "engine/content/DataAsset.h"

namespace Engine {

/// Changes how a renderer shows the colours of its model.
class Material final : public DataAsset {
public:
    static void Describe(TypeBuilder<Material>& type) {
        type.Field("color", &Material::color).Field("emission", &Material::emission).Field("unlit", &Material::unlit);
    }

    /// Multiplies the model's colours. An alpha below 1 makes it transparent.
    Color color;
    /// Added after lighting.
    Color emission{0.f, 0.f, 0.f};
    bool unlit = false;
};

}  // namespace Engine
