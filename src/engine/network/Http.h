#pragma once

#include "engine/base/Callback.h"
#include "engine/network/IHttpClient.h"

#include <list>

namespace wisp {

/// Downloads without ever blocking a frame:
///
///     _http->Get({.url = url, .timeoutSeconds = 15}, {this, &Loader::Received});
class Http {
public:
    using Done = Callback<const HttpResponse&>;

    /// With no client every request fails. The client must outlive this.
    explicit Http(IHttpClient* client) : _client(client) {}

    /// `done` runs in a later tick, never inside this call. The request is cancelled when the callback's
    /// owner ends. An empty URL fails without touching the network.
    void Get(const HttpRequest& request, Done done);

    /// Whether any request is in flight.
    bool IsBusy() const { return !_pending.empty(); }
    /// Whether one of them has really gone out, and so takes real time.
    bool IsWaitingForNetwork() const;

    /// Once a frame.
    void Tick();

private:
    struct Pending {
        Done done;
        std::unique_ptr<IHttpTransfer> transfer;
        std::optional<HttpResponse> response;
    };

    IHttpClient* _client;
    std::list<Pending> _pending;
};

} // namespace wisp
