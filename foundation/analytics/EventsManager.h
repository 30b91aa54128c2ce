#pragma once

#include "foundation/core/SingletonBehaviour.h"

namespace HarnodLib {

/// Reports the milestones of a level to the analytics.
class EventsManager final : public SingletonBehaviour<EventsManager> {
public:
    void LevelStart(const std::string& /*level*/, int /*attemptNum*/, std::optional<int> /*score*/ = {}) {}
    void LevelComplete(const std::string& /*level*/, int /*attemptNum*/, std::optional<int> /*score*/ = {}) {}
    void LevelFail(const std::string& /*level*/, int /*attemptNum*/, std::optional<int> /*score*/ = {}) {}
    void LevelRestart(const std::string& /*level*/, int /*attemptNum*/, std::optional<int> /*score*/ = {}) {}
};

}  // namespace HarnodLib
