/*
 * Runs the HTTP client against a real server on the loopback interface and checks whether the
 * callback gets a body, an error status or a network error. The fixture registers its routes first
 * and only then starts the server, which lives as long as the test. A request never completes
 * inside Get: answers are delivered while Tick is called, so most tests go through Fetch, which
 * ticks until the client is idle. Two tests call Get directly to see what becomes of requests
 * whose owner dies.
 */
#include "engine/network/Http.h"

#include "platform/desktop/network/CurlHttpClient.h"
#include "serve/LoopbackServer.h"

#include <gmock/gmock.h>
#include <httplib.h>

#include <future>
#include <thread>

namespace wisp {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

/// Serves on a free loopback port for as long as it lives.
class Serving {
public:
    // Members are initialised in the order of their declaration, so the port is bound before the
    // thread begins to listen on it. Waiting for is_running means that the first request finds a
    // listening server, and that stop() has a running loop to end.
    explicit Serving(httplib::Server& server)
        : _server(server), _port(server.bind_to_any_port("127.0.0.1")),
          _thread([&server] { server.listen_after_bind(); }) {
        while (!server.is_running())
            std::this_thread::sleep_for(1ms);
    }
    // Stopping makes listen_after_bind return. It has to come first, because the thread joins
    // itself when the members are destroyed after this body.
    ~Serving() { _server.stop(); }

    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(_port) + path;
    }

private:
    httplib::Server& _server;
    int _port;
    std::jthread _thread;
};

struct HttpTest : testing::Test, Owner {
    HttpTest() {
        // The length is given because the body holds a zero byte, at which a plain C string would
        // end after "a".
        server.Get("/bytes", [](auto&, auto& answer) { answer.set_content("a\0b", 3, "text/plain"); });
        server.Get("/large",
                   [](auto&, auto& answer) { answer.set_content(std::string(4 << 20, 'x'), "a/b"); });
        // Holds its answer back until the test is over, so a request for it can end only by timing
        // out or by being dropped.
        server.Get("/slow", [this](auto&, auto&) { testOver.wait(); });
        server.Get("/away",
                   [](auto& asked, auto& answer) { answer.set_redirect(asked.get_param_value("to")); });
        // Promises 100 bytes, sends 4 and gives up, so the connection closes in the middle of the
        // body.
        server.Get("/cut", [](auto&, auto& answer) {
            answer.set_content_provider(100, "text/plain", [](size_t, size_t, httplib::DataSink& sink) {
                sink.write("half", 4);
                return false;
            });
        });
        serving.emplace(server);
    }
    // Releases the handlers that still wait in /slow. The members go after this body, and joining
    // the server's thread would hang while a handler is blocked.
    ~HttpTest() override { endOfTest.set_value(); }

    void TickUntilIdle() {
        while (http.IsBusy()) {
            http.Tick();
            std::this_thread::sleep_for(2ms);
        }
    }

    // The fixture itself owns the request, so the callback cannot be dropped early. If it was
    // never called, value() throws and the test fails.
    HttpResponse Fetch(const HttpRequest& request) {
        std::optional<HttpResponse> response;
        http.Get(request, {this, [&](const HttpResponse& given) { response = given; }});
        EXPECT_FALSE(response) << "completed inside the call";
        TickUntilIdle();
        return response.value();
    }

    std::promise<void> endOfTest;
    std::shared_future<void> testOver = endOfTest.get_future();
    httplib::Server server;
    std::optional<Serving> serving;
    CurlHttpClient client;
    Http http{&client};
};

TEST_F(HttpTest, GivesTheBodyOrTheErrorStatus) {
    const HttpResponse found = Fetch({serving->Url("/bytes")});
    EXPECT_TRUE(found.Succeeded()) << found.error;
    EXPECT_EQ(found.body, std::string("a\0b", 3));
    EXPECT_EQ(Fetch({serving->Url("/large")}).body.size(), 4u << 20);

    const HttpResponse missing = Fetch({serving->Url("/missing")});
    EXPECT_TRUE(missing.IsHttpError());
    EXPECT_FALSE(missing.IsNetworkError());
    EXPECT_THAT(missing.error, HasSubstr("404"));
}

TEST_F(HttpTest, WhatIsRefusedOrBreaksOffIsANetworkErrorWithNoBody) {
    // Plain http is accepted for the loopback address only, and that is judged by the real host:
    // what stands before the @ is a user name, and 127.0.0.1.wisp.invalid merely begins like the
    // address. Redirects are held to stricter rules than the first address, and their error names
    // the scheme that was refused.
    const std::pair<HttpRequest, const char*> cases[] = {
        {{""}, "No server"},
        {{"no scheme"}, "Malformed"},
        {{"file:///etc/passwd"}, "Only https"},
        {{"http://wisp.invalid/"}, "Only https"},
        {{"http://127.0.0.1@wisp.invalid/"}, "Only https"},
        {{"http://127.0.0.1.wisp.invalid/"}, "Only https"},
        {{serving->Url("/away?to=file:///etc/passwd")}, "\"file\""},
        {{serving->Url("/away?to=http://wisp.invalid/")}, "\"http\""},
        {{"http://127.0.0.1:1/"}, "connect"},
        {{serving->Url("/cut")}, "closed"},
        {{.url = serving->Url("/slow"), .timeoutSeconds = 0.1f}, "timed out"},
        {{.url = serving->Url("/large"), .maxBodyBytes = 1000}, "over 1000 bytes"},
    };
    for (const auto& [request, why] : cases) {
        const HttpResponse response = Fetch(request);
        EXPECT_TRUE(response.IsNetworkError()) << request.url;
        EXPECT_THAT(response.error, HasSubstr(why)) << request.url;
        // Holds for /cut too, where "half" had already arrived: a partial body is not handed on.
        EXPECT_EQ(response.body, "") << request.url;
    }
}

TEST_F(HttpTest, AnUntrustedCertificateIsRefused) {
    const LoopbackServer impostor(LoopbackServer::SampleFile, {.selfSigned = true});
    const HttpResponse response = Fetch({impostor.Url()});
    EXPECT_TRUE(response.IsNetworkError());
    EXPECT_THAT(response.error, HasSubstr("self-signed"));
}

TEST_F(HttpTest, ARequestEndsWithItsOwner) {
    auto owner = std::make_unique<Owner>();
    // The server never answers this in time, so the request is still running when its owner goes.
    // The next Tick has to drop it without calling back.
    http.Get({serving->Url("/slow")}, {owner.get(), [] { ADD_FAILURE(); }});
    http.Tick();
    EXPECT_TRUE(http.IsBusy());
    owner.reset();
    http.Tick();
    EXPECT_FALSE(http.IsBusy());
}

TEST_F(HttpTest, ACallbackMayDestroyItsOwnerAndStartAnotherRequest) {
    auto owner = std::make_unique<Owner>();
    std::vector<std::string> calls;
    // Destroys the owner of the very request that is being reported, then starts a new one under
    // the fixture's ownership. The response is read after both, so it has to outlive them. As the
    // error is noted after Get returns, its place before "retry" also shows that Get did not
    // complete at once.
    const auto first = [&](const HttpResponse& response) {
        owner.reset();
        http.Get({serving->Url("/bytes")}, {this, [&] { calls.push_back("retry"); }});
        calls.push_back(response.error);
    };
    http.Get({"file:///"}, {owner.get(), first});
    // Refused just like the first, but its owner is gone by the time it would be reported, so its
    // callback must stay silent.
    http.Get({"file:///"}, {owner.get(), [] { ADD_FAILURE(); }});
    TickUntilIdle();
    EXPECT_THAT(calls, testing::ElementsAre(HasSubstr("Only https"), "retry"));
}

} // namespace
} // namespace wisp
