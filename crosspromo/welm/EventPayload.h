/*
 * Describes the body of an impression event and ties its fields to their JSON names.
 * WelmImpressionTarget fills one for each display it reports and hands it to JsonHttpContent. The
 * names in Describe are what the server reads, so renaming a member is harmless while changing an
 * attribute is not.
 */
#pragma once

#include "framework/json/JsonAttributes.h"

namespace Nembril::CrossPromo::Welm {

struct PayloadBase {
    static void Describe(TypeBuilder<PayloadBase>& type) {
        using As = SerializeToJsonAsAttribute;
        type.Field("idfa", &PayloadBase::idfa, As{"tracking_idfa"})
            .Field("idfv", &PayloadBase::idfv, As{"tracking_idfv"})
            .Field("appId", &PayloadBase::appId, As{"app_id"});
    }

    // Holds DefaultIdfa when consent does not allow the real one.
    std::string idfa;
    /// Always null on this platform.
    std::optional<std::string> idfv;
    std::string appId;
};

/// What "api/event" is sent.
struct EventPayload : PayloadBase {
    static void Describe(TypeBuilder<EventPayload>& type) {
        using As = SerializeToJsonAsAttribute;
        type.Base<PayloadBase>()
            .Field("eventType", &EventPayload::eventType, As{"event_type"})
            .Field("adUnitType", &EventPayload::adUnitType, As{"placement_name"})
            .Field("promotedAppName", &EventPayload::promotedAppName, As{"promoted_app_name"})
            .Field("promotedAppId", &EventPayload::promotedAppId, As{"promoted_app_id"})
            .Field("promotedAppType", &EventPayload::promotedAppType, As{"promoted_app_type"})
            .Field("clickTrackingUrl", &EventPayload::clickTrackingUrl, As{"url"})
            .Field("assetUrl", &EventPayload::assetUrl, As{"asset"});
    }

    std::string eventType;
    // One of the names that PlacementNameOf gives, where an embedded square is "default".
    std::string adUnitType;
    std::string promotedAppName;
    std::string promotedAppId;
    std::string promotedAppType;
    std::string clickTrackingUrl;
    // Filled from the displayed ad's creationId.
    std::string assetUrl;
};

}  // namespace Nembril::CrossPromo::Welm
