/*
 * Holds the request for a signature and its answer, with their JSON names. The answer also
 * implements IAdSignature, so that the waterfall source can return it directly to callers that
 * know only the interface.
 */
#pragma once

#include "crosspromo/IWaterfallsSource.h"
#include "framework/json/JsonAttributes.h"

/// The records of signed attribution, which this platform's store does not use.
namespace Nembril::CrossPromo::Welm {

// The two apps are "promoted_app_id" and "source_app_id" here but "promoted_app" and "source_app"
// in the answer, so the tables cannot be shared.
struct SignRequest {
    static void Describe(TypeBuilder<SignRequest>& type) {
        using As = SerializeToJsonAsAttribute;
        type.Field("promotedAppId", &SignRequest::promotedAppId, As{"promoted_app_id"})
            .Field("promotingAppId", &SignRequest::promotingAppId, As{"source_app_id"})
            .Field("adUnit", &SignRequest::adUnit, As{"ad_unit"})
            .Field("apiVersion", &SignRequest::apiVersion, As{"api_version"})
            .Field("fidelityType", &SignRequest::fidelityType, As{"fidelity_type"});
    }

    std::string promotedAppId;
    std::string promotingAppId;
    std::string adUnit;
    std::string apiVersion = "2.1";
    std::uint16_t fidelityType = 0;
};

// The accessors return the fields as they stand and check nothing. One that was made without
// parsing has empty strings and zeros, and that is what GetSkAdNetworkSignatureAsync hands out.
struct SignResponse final : IAdSignature {
    static void Describe(TypeBuilder<SignResponse>& type) {
        using As = SerializeToJsonAsAttribute;
        type.Field("promotedAppId", &SignResponse::promotedAppId, As{"promoted_app"})
            .Field("promotingAppId", &SignResponse::promotingAppId, As{"source_app"})
            .Field("nonce", &SignResponse::nonce)
            .Field("signature", &SignResponse::signature)
            .Field("campaignId", &SignResponse::campaignId, As{"campaign_id"})
            .Field("timestamp", &SignResponse::timestamp);
    }

    std::string Signature() const override { return signature; }
    std::string Nonce() const override { return nonce; }
    std::int64_t Timestamp() const override { return timestamp; }
    std::uint16_t CampaignId() const override { return campaignId; }
    std::string PromotedAppId() const override { return promotedAppId; }
    std::string PromotingAppId() const override { return promotingAppId; }

    std::string promotedAppId;
    std::string promotingAppId;
    std::string nonce;
    std::string signature;
    // Sixteen bits wide, as the interface returns it, so the range is 0 to 65535.
    std::uint16_t campaignId = 0;
    std::int64_t timestamp = 0;
};

}  // namespace Nembril::CrossPromo::Welm
