#pragma once

#include "engine/core/Service.h"

#include <string>

namespace wisp {

class AppSettings;
class Http;
class JsonRecord;

/// Where a geolocation service places the device's address.
struct UserNetworkData {
    void Map(JsonRecord& json);

    std::string status, country, countryCode, region, regionName, city, zip, timezone, isp, org, as, query;
    double lat = 0, lon = 0;
};

/// Asks the server of the setting "geolocationServer". The game itself never does.
class UserNetworkDataRequest : public Service {
public:
    void Describe(Fields& fields) override;

    void StartRequest(Callback<const UserNetworkData&> successCallback, Callback<> failCallback);

private:
    Http* _http = nullptr;
    AppSettings* _settings = nullptr;
};

} // namespace wisp
