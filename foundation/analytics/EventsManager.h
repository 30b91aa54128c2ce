#pragma once

#include "foundation/core/SingletonBehaviour.h"

namespace HarnodLib {

/// Reports the milestones of a level twice: as progression events of the game-analytics SDK, and as custom events
/// through the publisher's. A level goes by its number as text; starting or completing any other throws
/// `std::invalid_argument`, after the general events have been sent.
class EventsManager final : public SingletonBehaviour<EventsManager> {
public:
    void LevelStart(const std::string& level, int attemptNum, std::optional<int> score = {});
    void LevelComplete(const std::string& level, int attemptNum, std::optional<int> score = {});
    void LevelFail(const std::string& level, int attemptNum, std::optional<int> score = {});
    void LevelRestart(const std::string& level, int attemptNum, std::optional<int> score = {});
    void LevelSkip(const std::string& level);

    void AddResources(const std::string& currency, float amount, const std::string& itemType,
                      const std::string& itemId);
    void SubtractResources(const std::string& currency, float amount, const std::string& itemType,
                           const std::string& itemId);
};

}  // namespace HarnodLib
