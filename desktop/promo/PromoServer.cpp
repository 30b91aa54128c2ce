/*
 * Answers the promo server's HTTP requests through a private Site that owns the catalog, the HTTP
 * server and its listener. Each request runs through the wrapper made by Route, which tells the
 * observer, calls the matching method and turns an exception into status 400. The JSON endpoints
 * check their bodies first, and the others look up an app, a page or a file and answer 404 if
 * there is none. Requests are handled on several threads at once, so the answering methods are
 * const and the observer must cope with concurrent calls.
 */
#include "desktop/promo/PromoServer.h"

#include "desktop/promo/LoopbackServer.h"
#include "desktop/promo/PromoPages.h"
#include "engine/core/Files.h"

namespace Desktop {
namespace {

using nlohmann::json;

constexpr int NoContent = 204;
constexpr int BadRequest = 400;
constexpr int NotFound = 404;
constexpr std::size_t Threads = 4;
constexpr std::size_t LongestBody = 64 * 1024;

/// Throws unless the body is JSON with a text in each of these fields.
json BodyOf(const httplib::Request& request, std::initializer_list<const char*> texts) {
    // Compares only the beginning, so that "application/json; charset=utf-8" passes too.
    if (!request.get_header_value("Content-Type").starts_with("application/json")) {
        throw std::invalid_argument("The body must be application/json.");
    }
    json body = json::parse(request.body);
    for (const char* field : texts) {
        // `at` throws for an absent field, and the check refuses one of another type, such as
        // `"app_id": 7`.
        if (!body.at(field).is_string()) throw std::invalid_argument(fmt::format("\"{}\" must be a text.", field));
    }
    return body;
}

}  // namespace

class PromoServer::Site {
public:
    Site(int port, Observer observer) : _observer(std::move(observer)) {
        // The library takes ownership of the pool, so the bare `new` is not a leak.
        _server.new_task_queue = [] { return new httplib::ThreadPool(Threads); };
        _server.set_payload_max_length(LongestBody)
            .Post("/api/queue", Route(&Site::Queue))
            .Post("/api/event", Route(&Site::Event))
            .Get("/(track/impression|track/click|details)", Route(&Site::Link))
            .Get(R"(/files/([\w-]{1,64}\.(png|mp4)))", Route(&Site::File))
            .Get("/.*", Route(&Site::Page));
        // Comes last, because requests can arrive as soon as the listener exists and need every
        // route in place.
        _listening.emplace(_server, port);
    }

    std::string Address() const { return _listening->Address(); }

private:
    using In = const httplib::Request&;
    using Out = httplib::Response&;

    httplib::Server::Handler Route(void (Site::*answer)(In, Out) const) const {
        return [this, answer](In request, Out response) {
            // Stands outside the `try`, so an exception from the observer does not become a 400
            // here.
            if (_observer) _observer({request.method, request.target, request.body});
            try {
                (this->*answer)(request, response);
            } catch (const std::exception& fault) {
                response.status = BadRequest;
                response.set_content(fault.what(), "text/plain");
            }
        };
    }

    void Queue(In request, Out response) const {
        const json body = BodyOf(request, {"idfa", "app_id", "device_region", "device_language"});
        // The addresses in the answer use the host and port by which the client reached the
        // server. "ad_units" is missing from the checked texts because it is a list, which
        // `QueueFor` reads itself.
        const json queue = _catalog.QueueFor(body, "http://" + request.get_header_value("Host"));
        response.set_content(queue.dump(), "application/json");
    }

    void Event(In request, Out response) const {
        // Called only for its check; the body is then dropped.
        BodyOf(request, {"tracking_idfa", "app_id", "event_type", "placement_name", "promoted_app_name",
                         "promoted_app_id", "promoted_app_type", "url", "asset"});
        response.status = NoContent;
    }

    void Link(In request, Out response) const {
        const PromotedApp* app = _catalog.Find(request.get_param_value("id"));
        if (!app) {
            response.status = NotFound;
        } else if (request.matches[1] == "details") {
            response.set_content(PromoPages::DetailsOf(*app), "text/html");
        } else if (request.matches[1] == "track/click" && !app->hasWebsite) {
            response.set_redirect(
                fmt::format("https://play.google.com/store/apps/details?id={}&referrer=promo", app->id));
        } else {
            response.status = NoContent;
        }
    }

    void Page(In request, Out response) const {
        if (const auto page = PromoPages::Find(request.path)) {
            response.set_content(*page, "text/html");
        } else {
            response.status = NotFound;
        }
    }

    void File(In request, Out response) const {
        if (const auto bytes = Engine::ReadFile(PromoCatalog::Folder() / request.matches.str(1))) {
            // Group 1 is the whole file name and group 2 its extension, which can only be "png" or
            // "mp4".
            response.set_content(*bytes, request.matches[2] == "png" ? "image/png" : "video/mp4");
        } else {
            response.status = NotFound;
        }
    }

    const PromoCatalog _catalog = PromoCatalog::Load();
    const Observer _observer;
    httplib::Server _server;
    // Declared last so that it is destroyed first: that stops the server and joins its thread
    // while the handlers' catalog and observer still exist.
    std::optional<LoopbackServer> _listening;
};

PromoServer::PromoServer(int port, Observer observer) : _site(std::make_unique<Site>(port, std::move(observer))) {}

// Defined here because destroying the `unique_ptr` needs the complete Site, which the header only
// declares.
PromoServer::~PromoServer() = default;

std::string PromoServer::Address() const {
    return _site->Address();
}

}  // namespace Desktop
