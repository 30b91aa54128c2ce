#pragma once

#include "framework/services/CoreServiceInitializer.h"

namespace Nembril {

using ServiceInitializers = std::vector<std::shared_ptr<CoreServiceInitializer>>;

/// Finds the services among the registered types and puts each after those it depends on; unrelated ones keep the
/// order of their registration. None, after an error line for each service concerned, when a required service is
/// missing or doubled. Throws `std::runtime_error` for a cycle.
std::optional<ServiceInitializers> DiscoverServices(PropertyTree& config);

}  // namespace Nembril
