#pragma once

#include "engine/core/Fields.h"
#include "engine/core/Service.h"
#include "framework/core/FileManager.h"
#include "kova/ServerInput.h"
#include "kova/loading/KovaWebLoader.h"
#include "kova/loading/LoadPaths.h"

namespace wisp {

/// Takes a remote file, or nothing when no copy of it could be had.
template <class T>
using LoadCallback = Callback<const std::optional<T>&>;

/// Where to look for one file, in this order. A place that is left out is skipped.
struct LoadSources {
    /// Of a file that the app has a built-in copy of.
    static LoadSources Of(const AbstractLoadPath& path, Platform platform, CheckedPath url) {
        return {std::move(url), path.GetCachePath(), path.GetResourcesPath(platform)};
    }

    CheckedPath url;
    CheckedPath cachePath;
    std::optional<std::string> resourcesPath;
};

/// One load of one remote file: from the servers, else from the cache, else from the copy built into the app.
/// An answer that is empty, unreadable or absurdly large counts as none, and leaves the cache as it was.
///
///     Start(_loadersFactory->CreateIconDataRuntimeLoader(platform, {this, &Icons::Received},
///     category)->Load());
template <class T>
class AbstractRuntimeLoader : public Service, public std::enable_shared_from_this<AbstractRuntimeLoader<T>> {
public:
    void Describe(Fields& fields) override { fields.Injected(_webLoader).Injected(_files); }

    /// The routine keeps the loader until its callback has run, which is always in a later frame.
    Routine Load() { return Run(this->shared_from_this()); }

    std::optional<T> LoadCachedData() {
        if (_sources.cachePath)
            if (std::optional<T> cached = _files->Load<T>(*_sources.cachePath))
                return cached;
        return LoadPrecachedData();
    }

protected:
    AbstractRuntimeLoader(LoadSources sources, LoadCallback<T> callback)
        : _sources(std::move(sources)), _successLoadCallback(std::move(callback)) {}

    virtual std::optional<T> LoadPrecachedData() {
        if (!_sources.resourcesPath)
            return std::nullopt;
        return _files->LoadFromResources<T>(*_sources.resourcesPath);
    }

private:
    Routine Run([[maybe_unused]] std::shared_ptr<AbstractRuntimeLoader> keepAlive) {
        if (_sources.url) {
            _webLoader->Load(*_sources.url, {this, &AbstractRuntimeLoader::ProcessJson},
                             {this, &AbstractRuntimeLoader::LoadingBreak});
            co_await Until([this] { return _answered; });
        } else {
            co_await NextFrame();
            LoadingBreak();
        }
    }

    void ProcessJson(const HttpResponse& response) {
        const std::optional<T> data =
            Kova::ServerInput::IsModestJson(response.body) ? TryParseJson<T>(response.body) : std::nullopt;
        if (data)
            Save(data);
        else
            LoadingBreak();
    }

    void Save(const std::optional<T>& data) {
        Answer(data);
        if (_sources.cachePath)
            _files->Save(*_sources.cachePath, *data);
    }

    void LoadingBreak() { Answer(LoadCachedData()); }

    void Answer(const std::optional<T>& data) {
        _answered = true;
        _successLoadCallback(data);
    }

    LoadSources _sources;
    LoadCallback<T> _successLoadCallback;
    bool _answered = false;
    KovaWebLoader* _webLoader = nullptr;
    FileManager* _files = nullptr;
};

} // namespace wisp
