#include "desktop/promo/PromoCatalog.h"

#include "engine/core/Files.h"
#include "engine/runtime/Runtime.h"

namespace Desktop {

using nlohmann::json;

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(PromotedApp, key, id, title, slogan, tracksImpressions, hasWebsite)

json PromotedApp::AdFor(const std::string& unit, const std::string& root) const {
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

std::string PromotedApp::Page() const {
    return fmt::format(R"(<!doctype html>
<title>{0}</title>
<body style="background:#241b3a;color:#fff;font:20px sans-serif;text-align:center;padding:10vh 1em">
<img src="/files/{2}-banner.png" alt="" style="max-width:100%;border-radius:16px">
<h1>{0}</h1>
<p>{1}</p>
<p style="opacity:.6">This app is made up, and this page comes from your own computer.</p>
)",
                       title, slogan, key);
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
    const auto found = std::ranges::find(apps, id, &PromotedApp::id);
    return found == apps.end() ? nullptr : &*found;
}

json PromoCatalog::QueueFor(const json& request, const std::string& root) const {
    json units = json::object();
    std::size_t first = 0;
    for (const auto& unit : request.at("ad_units").get<std::vector<std::string>>()) {
        json& ads = units[unit] = json::array();
        for (std::size_t i = 0; i < apps.size(); ++i) ads.push_back(apps[(first + i) % apps.size()].AdFor(unit, root));
        // The square shares its start with the next unit, so that the three that a game shows all differ.
        if (unit != "video") ++first;
    }
    return {{"app", request.at("app_id")}, {"ad_units", units}};
}

}  // namespace Desktop
