#pragma once

namespace Nembril {

/// For editing tools: a section whose defaults have changed since it may have been written.
class IVersionedConfigNode {
public:
    virtual ~IVersionedConfigNode() = default;

    /// Replaces former defaults by the present ones, and tells whether there were any.
    virtual bool UpgradeVersion() = 0;
};

}  // namespace Nembril
