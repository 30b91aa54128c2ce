#pragma once

#include <string>

#include "platform/Pluggable.h"

namespace Platform {

/// The phone's browser and store. Callers use `OpenUrl`.
class Browser : public Pluggable<Browser> {
public:
    virtual void Open(const std::string& /*url*/) {}
};

/// Opens an http, https or market link, and tells whether it did. Links come from servers, so any other is refused
/// with a warning.
bool OpenUrl(const std::string& url);

}  // namespace Platform
