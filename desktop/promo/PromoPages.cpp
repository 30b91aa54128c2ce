/*
 * Builds the promo server's HTML from two frames: a bare black page around one media element, and
 * a styled article with a title. Find picks a fixed page by its path, and DetailsOf fills an
 * article from an app of the catalog.
 */
#include "desktop/promo/PromoPages.h"

namespace Desktop::PromoPages {
namespace {

std::string HostPage(std::string_view element) {
    return fmt::format("<!doctype html>\n<body style=\"margin:0;background:#000\">{}</body>\n", element);
}

// Both arguments go in as HTML, which lets `body` bring its own tags. The template is a format
// string, so a literal brace added to its styles must be doubled.
std::string Article(std::string_view title, std::string_view body) {
    return fmt::format(R"(<!doctype html>
<title>{0}</title>
<body style="background:#241b3a;color:#fff;font:20px/1.5 sans-serif;max-width:36em;margin:10vh auto;padding:0 1em">
<h1>{0}</h1>
{1}
<p style="opacity:.6">This page comes from your own computer.</p>
)",
                       title, body);
}

}  // namespace

std::optional<std::string> Find(std::string_view path) {
    // The match is exact, without a query. The `$asset_path_0$` mark is sent as it stands; nothing
    // here fills it in.
    if (path == "/pages/banner.html") return HostPage(R"(<img src="$asset_path_0$" alt="" width="100%">)");
    if (path == "/pages/video.html")
        return HostPage(R"(<video src="$asset_path_0$" autoplay muted width="100%"></video>)");
    // The ads SDK tests its connection with this page.
    if (path == "/") return Article("Promo server", "<p>The ads for the publisher's other apps come from here.</p>");
    if (path == "/privacy") {
        return Article(
            "Privacy policy",
            "<p>Tarnwick runs on a simulated phone and sends no data off this computer. Your progress, your "
            "choices and the phone's journal stay in the game's data folder; delete it and they are gone.</p>");
    }
    if (path == "/terms") {
        return Article("Terms of service",
                       "<p>Tarnwick is free to play. Its coins have no value, its ads are for "
                       "made-up products, and nothing is for sale.</p>");
    }
    return std::nullopt;
}

std::string DetailsOf(const PromotedApp& app) {
    // The picture's address has no host, so the browser fetches it from the server that sent the
    // page.
    return Article(app.title, fmt::format(R"(<img src="/files/{}-banner.png" alt="" width="100%">
<p>{} This app is made up, so there is nothing to install.</p>)",
                                          app.key, app.slogan));
}

}  // namespace Desktop::PromoPages
