#include "serve/LoopbackServer.h"

#include "engine/base/Files.h"

#include <fmt/core.h>
#include <httplib.h>

#include <future>
#include <thread>

namespace wisp {

namespace {

constexpr const char* Address = "127.0.0.1";
constexpr const char* ContentType = "application/octet-stream";
constexpr int NotFound = 404;

std::unique_ptr<httplib::Server> MakeSelfSignedServer() {
    constexpr long ValidSeconds = 3600;
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const uint8_t*>(Address), -1, -1,
                               0);
    // Naming the subject as its own issuer makes the certificate self-signed.
    X509_set_issuer_name(certificate.get(), name);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -ValidSeconds);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), ValidSeconds);
    X509_set_pubkey(certificate.get(), key.get());
    // Comes last, because the signature covers the fields set above.
    X509_sign(certificate.get(), key.get(), EVP_sha256());
    return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
}

} // namespace

struct LoopbackServer::Parts {
    void Send(Reply reply, httplib::Response& response) const {
        response.status = reply.status;
        if (reply.delivery == Reply::Delivery::Whole)
            return response.set_content(reply.body, ContentType);
        if (reply.delivery == Reply::Delivery::Never)
            return stopped.wait();
        // Announces the full length but sends half, then returns false to break off: a body of
        // 1000 bytes ends after 500. The body is copied because this runs after Send has returned.
        const auto sendHalf = [body = reply.body](size_t, size_t, httplib::DataSink& sink) {
            sink.write(body.data(), body.size() / 2);
            return false;
        };
        response.set_content_provider(reply.body.size(), ContentType, sendHalf);
    }

    std::unique_ptr<httplib::Server> server;
    std::promise<void> stop;
    // Initialised from stop, so it must be declared after it.
    std::shared_future<void> stopped = stop.get_future();
    std::jthread listener;
};

LoopbackServer::LoopbackServer(Handler handler, Options options) : _parts(std::make_unique<Parts>()) {
    _parts->server = options.selfSigned ? MakeSelfSignedServer() : std::make_unique<httplib::Server>();
    httplib::Server& server = *_parts->server;
    // Stopping waits for every connection that is still open.
    server.set_keep_alive_max_count(1);
    server.Get("/(.*)", [this, handler = std::move(handler)](const auto& request, auto& response) {
        _parts->Send(handler(request.matches[1]), response);
    });

    const int port = options.port ? options.port : server.bind_to_any_port(Address);
    // A port that was asked for is bound here; a free one was already bound above, where failure
    // gives a negative number.
    if (port < 0 || (options.port && !server.bind_to_port(Address, port)))
        throw std::runtime_error(fmt::format("Cannot listen on port {}", options.port));
    _url = fmt::format("{}://{}:{}", options.selfSigned ? "https" : "http", Address, port);

    _parts->listener = std::jthread([&server] { server.listen_after_bind(); });
    // stop() has no effect on a server that is not running yet, so a quick destruction would
    // otherwise hang in join.
    while (!server.is_running())
        std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    // Must come first: a reply that is never delivered still holds a thread, and the listener
    // cannot finish until it is released.
    _parts->stop.set_value();
    _parts->server->stop();
    _parts->listener.join();
}

LoopbackServer::Reply LoopbackServer::SampleFile(const std::string& path) {
    const auto folder = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "sample_server";
    // The path is checked before the join, since an absolute path would replace the folder
    // altogether. A refused path and an unreadable file give the same 404.
    std::optional<std::string> bytes = StaysInsideFolder(path) ? ReadFile(folder / path) : std::nullopt;
    return bytes ? Reply{std::move(*bytes)} : Reply{.status = NotFound};
}

} // namespace wisp
