#pragma once

#include <string>

#include "platform/Pluggable.h"

namespace Platform {

/// The phone's browser and store. Callers use `OpenUrl`.
class Browser : public Pluggable<Browser> {
public:
    virtual void Open(const std::string& /*url*/) {}
};

/// Opens an http, https or market link. Links come from servers, so any other is refused with a warning.
void OpenUrl(const std::string& url);

}  // namespace Platform
