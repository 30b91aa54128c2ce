#pragma once

#include "desktop/device/Device.h"
#include "platform/Browser.h"

namespace Desktop {

/// Records each link and, when somebody is watching, hands it to the desktop's browser.
class PhoneBrowser final : public Platform::Browser {
public:
    explicit PhoneBrowser(SharedDevice device) : _device(std::move(device)) {}

    void Open(const std::string& url) override;

private:
    SharedDevice _device;
};

}  // namespace Desktop
