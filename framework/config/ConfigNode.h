#pragma once

#include "framework/config/ExternalUpdates.h"
#include "framework/json/JsonAttributes.h"

namespace Nembril {

/// Field attribute: editing tools leave the field out when they write the configuration.
struct DontSerializeToConfig {};

/// The spreadsheet that editing tools fill a section from.
struct GoogleSheetsCache {
    static void Describe(TypeBuilder<GoogleSheetsCache>& type);

    /// Empty when the preferred sheet is unknown or has no guid.
    std::string PreferredSheetGuid() const;

    std::string url;
    std::vector<std::string> sheetsNames;
    std::vector<std::string> sheetsGuids;
    std::string preferredSheet;
};

/// Base of a section of the configuration. The members' initial values are the defaults, and a patch changes the
/// object in place and raises its `UpdatedExternally`.
///
///     struct ClockConfig : ConfigNode {
///         static constexpr std::string_view ConfigKey = "clock";
///         static void Describe(TypeBuilder<ClockConfig>& type) { type.Field("interval", &ClockConfig::interval); }
///         std::string_view Key() const override { return ConfigKey; }
///         int interval = 60;
///     };
///
///     config = Core::Config()->GetSection<ClockConfig>();
class ConfigNode : public IExternalUpdateController, public IExternalUpdateNotifier, public IDeserializationCallback {
public:
    using RootType = ConfigNode;
    static void Describe(TypeBuilder<ConfigNode>& type);

    virtual std::string_view Key() const = 0;
    void OnDeserialization() override {}

    // For editing tools.
    virtual bool SupportsCache() const { return true; }
    virtual bool SupportsGoogleSheets() const { return false; }
    virtual void OnWillSerialize() {}
    virtual bool IsValid() const { return true; }
    /// Brings the section up to date, and tells whether it must be saved again.
    virtual bool Validate() { return false; }
    virtual void OnOwnerContainerUpdated() {}

    /// Never raised: `UpdatedExternally` has taken its place.
    Event<> ContainerUpdated;

    bool useThisConfig = true;
    bool isUpToDateWithConfig = true;
    GoogleSheetsCache googleSheetsCache;
};

/// Base of a section whose key is its type's qualified name.
class JsonConfigNode : public IExternalUpdateController, public IExternalUpdateNotifier {
public:
    using RootType = JsonConfigNode;
    static void Describe(TypeBuilder<JsonConfigNode>& type);

    static std::string GetConfigKey(const TypeInfo& type) { return TypeNames::QualifiedName(type); }
    template <class T>
    static std::string GetConfigKey() {
        return GetConfigKey(TypeOf<T>());
    }
};

/// For editing tools: values that another module adds to a section.
class ConfigNodeExtension {
public:
    virtual ~ConfigNodeExtension() = default;
    virtual const TypeInfo& ExtendedType() const = 0;
    virtual void MergeTo(ConfigNode& node) const = 0;
};

}  // namespace Nembril
