#pragma once

#include "desktop/promo/PromoCatalog.h"

/// The promo server's HTML.
namespace Desktop::PromoPages {

/// The pages that host an ad's picture or video, and those that the game's privacy and terms links lead to.
std::optional<std::string> Find(std::string_view path);
/// Stands in for the app's page in the store, and for its own.
std::string DetailsOf(const PromotedApp& app);

}  // namespace Desktop::PromoPages
