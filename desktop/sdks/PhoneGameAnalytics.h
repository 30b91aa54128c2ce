/*
 * Turns each game-analytics call into one journal entry, with enum values written as words.
 * Nothing is remembered between calls, so they may come in any order.
 */
#pragma once

#include "desktop/device/Device.h"
#include "platform/sdks/GameAnalyticsSdk.h"

namespace Desktop {

/// Keeps the game-analytics events in the journal.
class PhoneGameAnalytics final : public Platform::GameAnalyticsSdk {
public:
    explicit PhoneGameAnalytics(SharedDevice device) : _device(std::move(device)) {}

    void Initialize() override { _device->journal.Record(Name, "initialize"); }

    void AddProgressionEvent(Platform::ProgressionStatus status, const std::string& level, std::optional<int> score,
                             const Platform::Parameters& fields) override {
        // Must follow the order of ProgressionStatus, whose value is the index; a value past the
        // end makes at() throw.
        static constexpr std::array StatusNames{"undefined", "start", "complete", "fail"};
        // A missing score is written as JSON null, which keeps it apart from a score of 0.
        _device->journal.Record(Name, "addProgressionEvent", StatusNames.at(static_cast<std::size_t>(status)), level,
                                score ? Json(*score) : Json(), fields);
    }

    void AddResourceEvent(Platform::ResourceFlow flow, const std::string& currency, float amount,
                          const std::string& itemType, const std::string& itemId) override {
        // Any flow other than Source is written as a sink.
        _device->journal.Record(Name, "addResourceEvent", flow == Platform::ResourceFlow::Source ? "source" : "sink",
                                currency, amount, itemType, itemId);
    }

private:
    static constexpr const char* Name = "gameAnalytics";

    SharedDevice _device;
};

}  // namespace Desktop
