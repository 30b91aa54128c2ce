/*
 * Sends requests to the local test server and checks the response, the events and what the server
 * received. Most tests go through WebRequest, whose events arrive on the pool unless it is told to
 * use the main thread; Fetch calls the platform's HTTP layer directly, for matters such as routing
 * and certificates. A malformed request throws from Send itself, while a failure on the way ends
 * in a response with a message. The /echo answers list method and target, content type,
 * authorization, user agent and body, separated by bars.
 */
#include <openssl/x509.h>

#include "framework/http/WebRequest.h"
#include "platform/http/Http.h"
#include "platform/http/Network.h"
#include "tests/framework/http/HttpTest.h"

namespace Nembril {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Failure = ::Platform::HttpFailure;

struct Score {
    static void Describe(TypeBuilder<Score>& type) { type.Field("a", &Score::a); }
    int a = 1;
};

class WebRequests : public HttpTest {
protected:
    // Keeps the request in the fixture, because the returned response belongs to it; the reference
    // holds until the next call. All listeners are attached before sending, since a quick answer
    // could otherwise overtake them.
    const WebResponse& Send(std::shared_ptr<WebRequest> sent) {
        request = std::move(sent);
        heard.clear();
        request->Succeeded.Subscribe(Lifetime::Endless(), Note("succeeded"));
        request->Failed.Subscribe(Lifetime::Endless(), Note("failed"));
        request->Executed.Subscribe(Lifetime::Endless(), Note("executed"));
        request->Send(Note("callback"));
        Finish();
        return *request->Response();
    }
    std::shared_ptr<WebRequest> To(const std::string& path) { return std::make_shared<WebRequest>(Url(path)); }

    ::Platform::HttpResponse Fetch(::Platform::HttpRequest direct) {
        const auto task = ::Platform::Http::SendAsync(std::move(direct));
        EXPECT_TRUE(RunUntil([&] { return task.IsDone(); }));
        return task.Result();
    }

    std::shared_ptr<WebRequest> request;
};

TEST_F(WebRequests, EachKindOfAnswerFinishesTheRequestOnce) {
    // Text is empty only where no answer arrived, and the code is then 0. /cut keeps its 200 and
    // three bytes, because the status line came before the connection broke. /redirect without a
    // target points to itself, so following has to stop at some point.
    const struct {
        std::string path;
        bool success;
        int code;
        std::optional<std::string> text;
    } cases[] = {
        {"/ok", true, 200, Body()},
        {"/redirect?to=/ok", true, 200, Body()},
        {"/status/404", false, 404, "error page"},
        {"/status/503", false, 503, "error page"},
        {"/cut", false, 200, "xxx"},
        {"/redirect", false, 0, {}},
        {"/redirect?to=file:///etc/passwd", false, 0, {}},
        {"http://127.0.0.1:1/", false, 0, {}},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.path);
        const WebResponse& response = Send(To(expected.path));
        EXPECT_EQ(response.success, expected.success);
        EXPECT_EQ(response.message.empty(), expected.success);
        EXPECT_EQ(response.code, expected.code);
        EXPECT_EQ(response.Text, expected.text);
        // The final callback comes after the events, and exactly one of the two outcomes is heard.
        EXPECT_THAT(heard,
                    ElementsAre(expected.success ? "succeeded@pool" : "failed@pool", "executed@pool", "callback@pool"));
    }
}

TEST_F(WebRequests, PayloadsAndHeadersReachTheServerAndEventsTheMainThread) {
    const auto query = std::make_shared<WebRequest>(
        Url("/echo"), UrlEncodedPayload::CreateFromDictionary({{"a", "x y"}, {"b", "ü&"}}));
    query->SetRequestHeader("user-agent", "Tester");
    query->DispatchEventsInMainThread = true;
    // The fields go into the address and leave the body empty: the space becomes %20, ü its two
    // UTF-8 bytes %C3%BC, and & becomes %26 so that it doesn't start another field.
    EXPECT_EQ(Send(query).Text, "GET /echo?a=x%20y&b=%C3%BC%26|application/x-www-form-urlencoded||Tester|");
    EXPECT_THAT(heard, ElementsAre("succeeded", "executed", "callback"));

    const auto post = std::make_shared<WebRequest>(Url("/echo"), JsonPayload::CreatePostFromObject(Score{}));
    post->Authorization = "Token 1";
    EXPECT_EQ(Send(post).Text, R"(POST /echo|application/json|Token 1||{"a":1})");

    // Content sent at the platform level names its charset, unlike the payload above.
    EXPECT_EQ(Fetch({.url = Url("/echo"), .method = "POST", .content = JsonHttpContent(Score{})}).body,
              R"(POST /echo|application/json; charset=utf-8|||{"a":1})");
}

TEST_F(WebRequests, RestrictedHeadersAreSetFromTheirTypesAndOthersGoAsTheyStand) {
    const auto request = To("/headers?names=If-Modified-Since,Date,Connection,Accept,X-Note");
    // An ISO date is converted to the HTTP form, so the server sees "Wed, 30 Dec 2026 10:00:00
    // GMT".
    request->SetRequestHeader("if-modified-since", "2026-12-30T10:00:00Z");
    request->SetRequestHeader("Date", "Tue, 29 Dec 2026 23:59:59 GMT");
    // Read as a boolean regardless of case and surrounding spaces, and sent as "Connection:
    // close".
    request->SetRequestHeader("Keep-Alive", " False ");
    request->SetRequestHeader("Accept", "text/plain");
    request->SetRequestHeader("X-Note", "as it stands");
    EXPECT_EQ(Send(request).Text,
              "If-Modified-Since: Wed, 30 Dec 2026 10:00:00 GMT\nDate: Tue, 29 Dec 2026 23:59:59 GMT\n"
              "Connection: close\nAccept: text/plain\nX-Note: as it stands\n");

    // None of these texts can be read as the number, boolean or date that its header calls for.
    // Send throws before anything goes out, so the request doesn't count as sent.
    for (const auto& [name, text] : std::initializer_list<std::pair<std::string, std::string>>{
             {"Content-Length", "many"}, {"keep-alive", "timeout=5"}, {"If-Modified-Since", "yesterday"}}) {
        const auto misread = To("/echo");
        misread->SetRequestHeader(name, text);
        EXPECT_THROW(misread->Send(), std::invalid_argument) << name;
        EXPECT_FALSE(misread->Sent());
    }
}

TEST_F(WebRequests, ACompressedAnswerIsUnpackedWhenAskedFor) {
    const auto compressed = To("/ok");
    compressed->AutomaticDecompression = true;
    EXPECT_EQ(Send(compressed).Text, Body());
    // The header still tells how the body travelled, although the text is already unpacked.
    EXPECT_EQ(compressed->GetResponseHeader("content-encoding"), "gzip");
}

TEST_F(WebRequests, LocalFilesAndSmuggledHeadersAreRefused) {
    // Refused at once by an exception, while a redirect to such an address shows up as a failed
    // response.
    EXPECT_THROW(To("file:///etc/passwd")->Send(), std::invalid_argument);
    const auto smuggler = To("/echo");
    // The line break would end this header and begin a second one, so the value is rejected.
    smuggler->SetRequestHeader("X-Note", "a\r\nAuthorization: stolen");
    EXPECT_THROW(smuggler->Send(), std::invalid_argument);
}

TEST_F(WebRequests, ARedirectCanBeLeftAloneAndCarriesNoSecretToAnotherHost) {
    const auto unfollowed = Fetch({.url = Url("/redirect?to=/ok"), .followRedirects = false});
    EXPECT_EQ(unfollowed.status, 302);
    EXPECT_EQ(unfollowed.headers.Find("Location"), "/ok");

    const auto post = std::make_shared<WebRequest>(Url(fmt::format("/redirect?to=http://localhost:{}/echo", Port())),
                                                   JsonPayload::CreatePostFromObject(Score{}));
    post->Authorization = "Token 1";
    EXPECT_EQ(Send(post).Text, "GET /echo||||");
}

TEST_F(WebRequests, OnlyHostsThatTheNetworkRoutesAreReached) {
    // No route has been plugged in yet, so a host other than the local one can't be reached.
    EXPECT_EQ(Fetch({.url = "http://promo.example.test/ok"}).failure, Failure::Unreachable);

    struct Router final : ::Platform::Network {
        // Sends every host to the one address, whichever name and port are asked for.
        std::optional<std::string> Route(const std::string&, int) override { return address; }
        std::string address;
    };
    const auto router = std::make_shared<Router>();
    router->address = fmt::format("127.0.0.1:{}", Port());
    // Held in a variable so that it lives until the fetch below has ended.
    const auto connection = ::Platform::Network::Plug(router);
    EXPECT_EQ(Fetch({.url = "http://promo.example.test/ok"}).body, Body());
}

TEST_F(WebRequests, AStalledRequestEndsByTimeOutByAbortOrByQuitting) {
    const auto aborted = To("/stall");
    aborted->Send();
    // A request can't be sent again while it is under way.
    EXPECT_THROW(aborted->Send(), std::logic_error);
    // Waits until the first byte is out, so that the abort meets a transfer in progress.
    stalled.wait(false);
    aborted->Abort();
    Finish();
    EXPECT_THAT(aborted->Response()->message, HasSubstr("canceled"));

    const auto impatient = To("/stall");
    impatient->Timeout = 100;
    EXPECT_THAT(Send(impatient).message, HasSubstr("timed out"));

    std::vector<std::shared_ptr<WebRequest>> inFlight;
    for (int i = 0; i < 40; ++i) inFlight.emplace_back(To("/stall"))->Send();
    const auto quitting = std::chrono::steady_clock::now();
    // Quitting has to cancel all forty requests instead of waiting for them to time out. The
    // responses are read directly afterwards without Finish, so each request must have ended when
    // this returns.
    runtime.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - quitting, std::chrono::seconds(1));
    for (const auto& each : inFlight) EXPECT_THAT(each->Response()->message, HasSubstr("canceled"));
}

TEST_F(WebRequests, AnUntrustedCertificateFailsTheRequest) {
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    // The name belongs to the certificate, so it isn't freed here.
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("localhost"), -1, -1,
                               0);
    // Issuer and subject are the same, which makes the certificate self-signed. Its host name and
    // dates are in order, so the unknown issuer is the only reason left for refusing it.
    X509_set_issuer_name(certificate.get(), name);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -60);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    // The signature covers the fields set above and therefore comes last.
    X509_sign(certificate.get(), key.get(), EVP_sha256());

    httplib::SSLServer impostor(certificate.get(), key.get());
    // Declared after the server, so it stops listening before the server is destroyed.
    const Listening listening(impostor);
    EXPECT_EQ(Fetch({.url = fmt::format("https://localhost:{}/", listening.Port())}).failure, Failure::Certificate);
}

}  // namespace
}  // namespace Nembril
