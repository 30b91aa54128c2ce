#pragma once

#include <functional>
#include <vector>

namespace Engine {

/// Calls that content has wired to something, such as a button. Content writes one call or a list of them:
/// `Window.Open`, `Window.SetActive(false)`, `.Close` for the own object, or `@Channel.Invoke` for a data asset.
/// A call whose target has been destroyed does nothing.
struct Binding {
    void Invoke() const {
        // A copy, since a call may change the binding.
        for (const auto& call : std::vector(calls)) call();
    }

    std::vector<std::function<void()>> calls;
};

}  // namespace Engine
