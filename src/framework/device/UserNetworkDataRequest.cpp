/*
 * Fetches a JSON record over HTTP and hands it on as UserNetworkData. Each response ends in
 * exactly one of the two callbacks.
 */
#include "framework/device/UserNetworkDataRequest.h"

#include "engine/core/Fields.h"
#include "engine/network/Http.h"
#include "engine/storage/AppSettings.h"
#include "framework/json/JsonRecord.h"

namespace wisp {

namespace {

constexpr float TimeoutSeconds = 5;

} // namespace

void UserNetworkData::Map(JsonRecord& json) {
    json("status", status)("country", country)("countryCode", countryCode)("region", region);
    json("regionName", regionName)("city", city)("zip", zip)("timezone", timezone);
    json("isp", isp)("org", org)("as", as)("query", query)("lat", lat)("lon", lon);
}

void UserNetworkDataRequest::Describe(Fields& fields) {
    fields.Injected(_http).Injected(_settings);
}

void UserNetworkDataRequest::StartRequest(Callback<const UserNetworkData&> successCallback,
                                          Callback<> failCallback) {
    // Holds copies of both callbacks, so it does not depend on the parameters of StartRequest
    // outliving the call.
    const auto received = [successCallback, failCallback](const HttpResponse& response) {
        // A failed response and a body that does not parse both end as nullopt, so the caller
        // cannot tell them apart.
        const auto data = response.Succeeded() ? TryParseJson<UserNetworkData>(response.body) : std::nullopt;
        if (data)
            successCallback(*data);
        else
            failCallback();
    };
    const std::string& server = _settings->GetString("geolocationServer");
    // The path is added here, so the setting holds the server without it. An unset server gives an
    // empty URL, not a bare "/json".
    _http->Get({.url = server.empty() ? "" : server + "/json", .timeoutSeconds = TimeoutSeconds},
               {this, received});
}

} // namespace wisp
