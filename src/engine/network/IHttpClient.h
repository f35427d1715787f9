#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

namespace wisp {

struct HttpRequest {
    /// https; or http, to a loopback address only.
    std::string url;
    /// In real time, for the whole transfer.
    float timeoutSeconds = 15;
    /// A longer body is a network error.
    size_t maxBodyBytes = 64 << 20;
};

struct HttpResponse {
    static constexpr int FirstErrorStatus = 400;

    /// 0 when no whole answer arrived.
    int status = 0;
    /// Why the request failed; empty when it did not.
    std::string error;
    std::string body;

    static HttpResponse NetworkError(std::string why) { return {.error = std::move(why)}; }

    /// A refused URL or certificate, no connection, a time-out, or a body cut short or too long.
    bool IsNetworkError() const { return status == 0; }
    bool IsHttpError() const { return status >= FirstErrorStatus; }
    bool Succeeded() const { return !IsNetworkError() && !IsHttpError(); }
};

/// One request in flight. Destroying it cancels the request.
class IHttpTransfer {
public:
    virtual ~IHttpTransfer() = default;

    /// Never blocks. Gives the response once, when the request has ended.
    virtual std::optional<HttpResponse> Poll() = 0;
};

/// The device's way to the network. The game uses it through Http.
class IHttpClient {
public:
    virtual ~IHttpClient() = default;

    /// A request that cannot even start fails through its transfer, which must not outlive the client.
    virtual std::unique_ptr<IHttpTransfer> Get(const HttpRequest& request) = 0;
};

} // namespace wisp
