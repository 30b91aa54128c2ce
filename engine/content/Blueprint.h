#pragma once

#include "engine/content/ContentNode.h"

namespace Engine {

struct Definition;

/// An object as content describes it, after its templates, parameters and overrides have been worked in.
/// Repetition is still to come.
struct Blueprint {
    /// For a scene, the root stands for no object and only holds the scene's roots.
    static Blueprint Of(Definition& definition);

    std::string name;
    /// The templates that it was made from, by whose names its descendants may refer to it.
    std::vector<std::string> templateNames;
    /// The object's own keys and its components.
    ContentNode node;
    std::vector<Blueprint> children;
};

}  // namespace Engine
