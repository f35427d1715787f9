#pragma once

#include "engine/network/IHttpClient.h"

namespace wisp {

class CurlSession;

/// HTTP through libcurl, which is loaded with the first request. Certificates are always checked, and a
/// redirect may lead only to https.
class CurlHttpClient : public IHttpClient {
public:
    CurlHttpClient();
    ~CurlHttpClient() override;

    std::unique_ptr<IHttpTransfer> Get(const HttpRequest& request) override;

private:
    std::unique_ptr<CurlSession> _session;
};

} // namespace wisp
