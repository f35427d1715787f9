#pragma once

#include "engine/base/Json.h"
#include "engine/network/Http.h"
#include "serve/LoopbackServer.h"
#include "support/TestGame.h"

#include <map>
#include <mutex>
#include <nlohmann/json.hpp>

namespace wisp {

/// The files of the sample tree, as the game asks for them.
namespace SampleFiles {

inline const std::string Platform = "Android/PlatformData.json";
inline const std::string BackFill = "Android/Kids/Crosspromo/CrosspromoBackFill.json";
inline const std::string Featured = "Android/Kids/Crosspromo/CrosspromoFeatured.json";
inline const std::string Icon = "Android/Kids/Crosspromo/CrosspromoIcon.json";

inline std::string OfApp(const std::string& bundleId, const std::string& file) {
    return "Android/Kids/AppsInfo/" + bundleId + "/" + file;
}

inline const std::string AppInfo = OfApp("com.velmora.wisp", "AppInfo.json");
inline const std::string Monetization = OfApp("com.velmora.wisp", "MonetizationData.json");
inline const std::string Mediation = OfApp("com.velmora.wisp", "ISBiddingData.json");

} // namespace SampleFiles

/// A real server with the sample tree, which a test may change at any time. Its program USES `serve`.
///
///     DataServer server;
///     server.Patch(SampleFiles::Monetization, R"({"Default": {"MonetizationType": "NoAds"}})");
///     game.Set("dataServer", server.Url());
///     game.Start();
///     FinishDownloads(game);
class DataServer {
public:
    using Reply = LoopbackServer::Reply;

    explicit DataServer(LoopbackServer::Options options = {})
        : _server([this](const std::string& path) { return Serve(path); }, options) {}

    const std::string& Url() const { return _server.Url(); }

    void Answer(const std::string& path, Reply reply) {
        const std::lock_guard lock(_mutex);
        _replies[path] = std::move(reply);
    }
    /// In place of the sample tree, for each path that has no answer of its own.
    void AnswerAll(Reply reply) {
        const std::lock_guard lock(_mutex);
        _otherwise = std::move(reply);
    }
    /// Merges JSON into a file: a null removes a key, and a list replaces a list.
    void Patch(const std::string& path, std::string_view patch) {
        const std::lock_guard lock(_mutex);
        Json json = Json::parse(ReplyTo(path).body);
        json.merge_patch(Json::parse(patch));
        _replies[path] = {json.dump()};
    }

    /// The paths asked for since the last call, in order of arrival.
    std::vector<std::string> TakeRequests() {
        const std::lock_guard lock(_mutex);
        return std::exchange(_requests, {});
    }

private:
    static inline const std::string Prefix = "velmora/";

    Reply Serve(const std::string& fullPath) {
        const std::lock_guard lock(_mutex);
        if (!fullPath.starts_with(Prefix))
            return {.status = 404};
        return ReplyTo(_requests.emplace_back(fullPath.substr(Prefix.size())));
    }
    Reply ReplyTo(const std::string& path) const {
        if (const auto found = _replies.find(path); found != _replies.end())
            return found->second;
        return _otherwise ? *_otherwise : LoopbackServer::SampleFile(Prefix + path);
    }

    std::mutex _mutex;
    std::map<std::string, Reply> _replies;
    std::optional<Reply> _otherwise;
    std::vector<std::string> _requests;
    LoopbackServer _server;
};

/// Steps until no request is left, with a server or without one.
inline void FinishDownloads(TestGame& game) {
    if (!game->WaitUntil([&game] { return !game->Get<Http>().IsBusy(); }, 30))
        throw std::runtime_error("The downloads do not end");
}

} // namespace wisp
