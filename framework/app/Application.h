#pragma once

#include <string>

namespace Nembril {

/// The engine's paths and flags, copied before the first scene loads so that any thread may read them.
struct Application {
    static void CacheRuntimeValues();

    static inline std::string DataPath;
    static inline std::string PersistentDataPath;
    static inline std::string TemporaryCachePath;
    /// The packaged assets: a folder that is only ever read.
    static inline std::string StreamingAssetsPath;
    static inline bool IsBatchMode = false;
};

}  // namespace Nembril
