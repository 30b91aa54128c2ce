#pragma once

#include <functional>

#include "engine/content/ContentNode.h"

namespace Engine {

/// Works out a value such as "=$length * 0.5 + 1": numbers, `$names`, the four operations and brackets.
double EvaluateFormula(const ContentNode& formula, const std::function<double(std::string_view)>& valueOf);

}  // namespace Engine
