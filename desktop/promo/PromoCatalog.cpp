/*
 * Loads the made-up apps from the build's "apps.json" and turns them into the JSON answers of the
 * promo server. QueueFor lists every app for each requested unit, and AdFor writes a single entry
 * with its asset and tracking addresses. The tracking links carry the app's id, which the server
 * hands to Find when a link is followed.
 */
#include "desktop/promo/PromoCatalog.h"

#include "engine/core/Files.h"
#include "engine/runtime/Runtime.h"

namespace Desktop {

using nlohmann::json;

// Reading requires all six fields: one that is absent raises a `json::exception`, which `Load`
// turns into its startup error.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(PromotedApp, key, id, title, slogan, tracksImpressions, hasWebsite)

json PromotedApp::AdFor(const std::string& unit, const std::string& root) const {
    // With the key "tea", a banner's picture is at root + "/files/tea-banner.png".
    const std::string files = fmt::format("{}/files/{}", root, key);
    json assets;
    if (unit == "banner") {
        assets = {{"standard", files + "-banner.png"}, {"ipad", files + "-banner.png"}};
    } else if (unit == "video") {
        assets = {{"video", files + "-square.mp4"}};
    } else if (unit == "interstitial" || unit == "rewarded") {
        assets = {{"html", root + "/pages/video.html"}, {"video", files + "-clip.mp4"}};
    } else {
        throw std::invalid_argument(fmt::format("There is no ad unit \"{}\".", unit));
    }
    // The id goes into the query unencoded, so it must hold only characters that are allowed
    // there.
    const auto link = [&](std::string_view path) { return fmt::format("{}/{}?id={}&unit={}", root, path, id, unit); };
    return {{"app_id", id},
            {"app_name", title},
            {"app_type", "game"},
            {"app_store_product_page_id", nullptr},
            {"click_url", link("track/click")},
            {"impression_url", tracksImpressions ? link("track/impression") : ""},
            {"alternative_click_url", hasWebsite ? link("details") : ""},
            {"assets", assets}};
}

std::filesystem::path PromoCatalog::Folder() {
    return Engine::AppInfo::GeneratedResourceFolder() / "promo";
}

PromoCatalog PromoCatalog::Load() {
    const auto file = Folder() / "apps.json";
    try {
        return {json::parse(Engine::ReadFile(file).value_or("")).get<std::vector<PromotedApp>>()};
    } catch (const json::exception&) {
        throw Engine::StartupError(fmt::format("{} is missing or damaged: build again.", file.string()));
    }
}

const PromotedApp* PromoCatalog::Find(std::string_view id) const {
    // The pointer leads into `apps` and holds only while that vector is unchanged.
    const auto found = std::ranges::find(apps, id, &PromotedApp::id);
    return found == apps.end() ? nullptr : &*found;
}

json PromoCatalog::QueueFor(const json& request, const std::string& root) const {
    json units = json::object();
    std::size_t first = 0;
    for (const auto& unit : request.at("ad_units").get<std::vector<std::string>>()) {
        // A unit named twice keeps only its last list.
        json& ads = units[unit] = json::array();
        // Each list holds every app once, rotated to begin at `first`. With apps A, B and C, the
        // units banner, interstitial, video, rewarded begin with A, B, C, C. Without apps the loop
        // does not run, so the remainder is never taken by zero.
        for (std::size_t i = 0; i < apps.size(); ++i) ads.push_back(apps[(first + i) % apps.size()].AdFor(unit, root));
        // The square shares its start with the next unit, so that the three that a game shows all differ.
        if (unit != "video") ++first;
    }
    return {{"app", request.at("app_id")}, {"ad_units", units}};
}

}  // namespace Desktop
