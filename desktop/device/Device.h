#pragma once

#include "desktop/device/AnswerThread.h"
#include "desktop/device/DeviceProfile.h"
#include "desktop/device/Journal.h"
#include "platform/java/JavaObject.h"

namespace Desktop {

/// What the phone's plugins work with. They share it, since a handle of a plugin may outlive the phone.
struct Device {
    Device(DeviceProfile deviceProfile, const std::filesystem::path& journalFile)
        : profile(std::move(deviceProfile)), journal(journalFile) {}

    /// Calls a method of the listener from the answer thread. Without a listener nobody is told.
    template <class... Args>
    void Answer(const Platform::JavaObject& listener, const char* method, Args... args) {
        if (listener) answers.Post([=] { listener.Call(method, args...); });
    }

    DeviceProfile profile;  ///< Main thread only.
    Journal journal;
    AnswerThread answers;
};

using SharedDevice = std::shared_ptr<Device>;

}  // namespace Desktop
