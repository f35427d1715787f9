/*
 * Queues requests in Get and finishes them in Tick, which drops, polls and then answers them.
 */
#include "engine/network/Http.h"

#include <algorithm>

namespace wisp {

void Http::Get(const HttpRequest& request, Done done) {
    Pending pending{std::move(done)};
    // These failures are queued with their response already set, so they too reach the callback
    // from Tick; they have no transfer to poll.
    if (request.url.empty())
        pending.response = HttpResponse::NetworkError("No server is set");
    else if (!_client)
        pending.response = HttpResponse::NetworkError("The device has no network");
    else
        pending.transfer = _client->Get(request);
    _pending.push_back(std::move(pending));
}

bool Http::IsWaitingForNetwork() const {
    return std::ranges::any_of(_pending, [](const Pending& pending) { return !pending.response; });
}

void Http::Tick() {
    // Dropping an entry destroys its transfer, which cancels the request.
    std::erase_if(_pending, [](const Pending& pending) { return !pending.done; });

    // Callbacks start new requests, so those that have ended are taken out before any of them runs.
    std::list<Pending> ended;
    for (auto next = _pending.begin(); next != _pending.end();) {
        // Steps on before the splice, which would otherwise lead the loop into the other list.
        const auto pending = next++;
        if (!pending->response)
            pending->response = pending->transfer->Poll();
        if (pending->response)
            ended.splice(ended.end(), _pending, pending);
    }
    for (const Pending& pending : ended)
        pending.done(*pending.response);
}

} // namespace wisp
