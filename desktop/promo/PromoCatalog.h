#pragma once

#include <filesystem>

#include <nlohmann/json.hpp>

namespace Desktop {

/// A made-up app whose ads the build has drawn.
struct PromotedApp {
    /// Its ad for one of "banner", "video", "interstitial" and "rewarded", with addresses below `root`. Throws
    /// `std::invalid_argument` for another unit.
    nlohmann::json AdFor(const std::string& unit, const std::string& root) const;

    /// Begins the names of its files.
    std::string key;
    std::string id;
    std::string title;
    std::string slogan;
    bool tracksImpressions = false;
    bool hasWebsite = false;
};

/// What the promo server has to offer.
struct PromoCatalog {
    /// Throws `Engine::StartupError` when the build's files are missing.
    static PromoCatalog Load();
    static std::filesystem::path Folder();

    /// Null for an unknown app.
    const PromotedApp* Find(std::string_view id) const;
    /// The answer to a queue request. Each unit begins with another app. Throws for a request that is not in order.
    nlohmann::json QueueFor(const nlohmann::json& request, const std::string& root) const;

    std::vector<PromotedApp> apps;
};

}  // namespace Desktop
