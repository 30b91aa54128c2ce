#pragma once

#include <optional>

#include "platform/Parameters.h"
#include "platform/Pluggable.h"

namespace Platform {

enum class ProgressionStatus { Undefined, Start, Complete, Fail };
/// `Source` is resources gained, `Sink` resources spent.
enum class ResourceFlow { Source, Sink };

/// The outside SDK that charts how players get on. Main thread only.
class GameAnalyticsSdk : public Pluggable<GameAnalyticsSdk> {
public:
    virtual void Initialize() {}
    virtual void AddProgressionEvent(ProgressionStatus /*status*/, const std::string& /*level*/,
                                     std::optional<int> /*score*/, const Parameters& /*fields*/) {}
    virtual void AddResourceEvent(ResourceFlow /*flow*/, const std::string& /*currency*/, float /*amount*/,
                                  const std::string& /*itemType*/, const std::string& /*itemId*/) {}
};

}  // namespace Platform
