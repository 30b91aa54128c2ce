#pragma once

#include "platform/text/Culture.h"

/// The device's culture and region, read once before the first scene. Main thread only.
namespace Nembril::SystemLocaleProvider {

inline ::Platform::CultureInfo CultureInfo;
inline ::Platform::RegionInfo RegionInfo = ::Platform::RegionInfo::Current();

/// An unknown country gives the process's own region and the language alone; an unknown language changes no culture.
/// A query of the locale that fails counts as an unknown answer.
void Initialize();

}  // namespace Nembril::SystemLocaleProvider
