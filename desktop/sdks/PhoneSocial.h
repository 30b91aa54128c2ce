/*
 * Accepts the social SDK's calls and writes them to the journal. Only Initialize has a further
 * effect: its posted answer sets the flag that IsInitialized reads and then calls the caller back.
 */
#pragma once

#include "desktop/device/Device.h"
#include "platform/sdks/SocialSdk.h"

namespace Desktop {

/// The social network's SDK: it finishes initialising after the frame and keeps the rest in the journal.
class PhoneSocial final : public Platform::SocialSdk {
public:
    explicit PhoneSocial(SharedDevice device) : _device(std::move(device)) {}

    void Initialize(const Options& options, std::function<void()> completed) override {
        _device->journal.Record(Name, "initialize", options.appId, options.locale);
        // The flag is set before `completed` runs, so that callback already finds the SDK
        // initialized. The task holds a bare `this` and calls `completed` unchecked, so the object
        // must live until then and the function must not be empty.
        _device->answers.Post([this, completed = std::move(completed)] {
            _initialized = true;
            completed();
        });
    }
    bool IsInitialized() const override { return _initialized; }

    void SetDataProcessingOptions(const std::vector<std::string>& options) override {
        _device->journal.Record(Name, "setDataProcessingOptions", options);
    }
    void SetAdvertiserTrackingEnabled(bool enabled) override {
        _device->journal.Record(Name, "setAdvertiserTrackingEnabled", enabled);
    }
    void LogPurchase(double amount, const std::string& currency, const Platform::Parameters& parameters) override {
        _device->journal.Record(Name, "logPurchase", amount, currency, parameters);
    }

private:
    static constexpr const char* Name = "social";

    SharedDevice _device;
    // Atomic, so that IsInitialized may be asked from another thread.
    std::atomic<bool> _initialized = false;
};

}  // namespace Desktop
