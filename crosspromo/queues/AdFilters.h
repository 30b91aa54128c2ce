#pragma once

#include <string>

namespace Nembril::CrossPromo {

struct AdFilterArgs {
    std::string bundleId;
    std::string numericId;
    std::string advertisingIdentifier;
    std::string idfv;
    std::string name;
};

class IAdFilter {
public:
    virtual ~IAdFilter() = default;
    virtual void Initialize() {}
    virtual void Deinitialize() {}
    virtual bool CanShowAd(const AdFilterArgs& args) = 0;
};

/// Keeps out ads for apps that the phone has already. When the phone cannot tell, the ad may show.
class LocalAdFilter final : public IAdFilter {
public:
    bool CanShowAd(const AdFilterArgs& args) override;
};

/// For where the installed apps cannot be queried.
class EditorAdFilter final : public IAdFilter {
public:
    bool CanShowAd(const AdFilterArgs&) override { return true; }
};

}  // namespace Nembril::CrossPromo
