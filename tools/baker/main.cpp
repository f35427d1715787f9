// wisp-bake SOURCES OUTPUT: bakes every SVG under SOURCES into the atlases and manifests that the game reads.

#include "Atlas.h"
#include "BakeCache.h"

#include <fmt/core.h>

#include <algorithm>
#include <list>
#include <mutex>
#include <set>

namespace wisp {
namespace {

namespace fs = std::filesystem;

/// Relative to the folder, and sorted.
std::set<fs::path> FilesUnder(const fs::path& folder) {
    std::set<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            files.insert(entry.path().lexically_relative(folder));
    return files;
}

class Bakery {
public:
    // _cache is built from _output, so it must stay declared after it.
    Bakery(fs::path sources, fs::path output)
        : _sources(std::move(sources)), _output(std::move(output)), _cache(_output.parent_path() / ".baked") {
    }

    /// Bakes all that it can and reports the rest; false if there was any.
    bool Run() {
        // Listing the output for stale files would throw if the folder did not exist, even with
        // nothing to deliver.
        fs::create_directories(_output);
        const std::vector<Atlas> atlases = ReadAtlases();
        _workers.ForEach(atlases.size(), [&](size_t i) { Attempt([&] { Deliver(atlases[i]); }); });
        // Must follow the loop, when _delivered is complete and no thread writes to it. An atlas
        // whose bake threw has delivered nothing, so its earlier files go too.
        RemoveStaleOutput();
        if (_bakedCount > 0) {
            fmt::print("Baked {} of {} atlases\n", _bakedCount.load(), atlases.size());
            _cache.RemoveLongUnused();
        }
        return !_failed;
    }

private:
    // Keeps a failed step from ending the run. It is called from several threads at once, hence
    // the atomic flag; what is not a std::exception passes through.
    void Attempt(const std::function<void()>& step) {
        try {
            step();
        } catch (const std::exception& error) {
            fmt::print(stderr, "{}\n", error.what());
            _failed = true;
        }
    }

    std::vector<Atlas> ReadAtlases() {
        std::vector<Atlas> atlases;
        for (const fs::path& file : FilesUnder(_sources))
            if (file.extension() == ".svg")
                Attempt([&] { _drawings.emplace_back(_sources / file, fs::path(file).replace_extension()); });
        // Starts only when every drawing has been read, and follows the sorted order of the files,
        // so atlases and their drawings come in the same order on each run.
        for (const Drawing& drawing : _drawings) {
            // A drawing that names no atlas gets one under its own name; those that name "ui"
            // share "Atlases/ui".
            const auto name = drawing.AtlasName().empty() ? drawing.Name() : "Atlases/" + drawing.AtlasName();
            auto atlas = std::ranges::find(atlases, name, &Atlas::name);
            // Inserting may move the vector's elements, so the iterator is taken anew from the
            // result.
            if (atlas == atlases.end())
                atlas = atlases.insert(atlas, {name});
            atlas->drawings.push_back(&drawing);
        }
        return atlases;
    }

    // Runs for several atlases at once. Each is baked only if the cache has no entry to use, then
    // copied from the entry either way, so fresh and cached results take the same path.
    void Deliver(const Atlas& atlas) {
        const fs::path entry = _cache.EntryFor(atlas);
        if (!_cache.Use(entry)) {
            // Bake gets the same workers, so its loops share the cores with the loop over the
            // atlases.
            _cache.Store(entry, Bake(atlas, _workers));
            ++_bakedCount;
        }
        for (const fs::path& file : FilesUnder(entry)) {
            CopyIfChanged(entry / file, _output / file);
            // Taken after the copy, so that threads wait for each other only to note the name.
            const std::lock_guard lock(_deliveredMutex);
            _delivered.insert(file);
        }
    }

    /// A copy carries its original's time, by which the next run knows it.
    static void CopyIfChanged(const fs::path& from, const fs::path& to) {
        const auto time = fs::last_write_time(from);
        if (fs::exists(to) && fs::last_write_time(to) == time && fs::file_size(to) == fs::file_size(from))
            return;
        fs::create_directories(to.parent_path());
        fs::copy_file(from, to, fs::copy_options::overwrite_existing);
        // Copying gives the file a new time; without this line the next run would find a
        // difference and copy it again.
        fs::last_write_time(to, time);
    }

    void RemoveStaleOutput() const {
        // The names are gathered before anything is removed, so the folder does not change under
        // the iterator. Files with other extensions stay.
        for (const fs::path& file : FilesUnder(_output))
            if (!_delivered.contains(file) &&
                (file.extension() == ".webp" || file.extension() == ".png" || file.extension() == ".json"))
                fs::remove(_output / file);
    }

    fs::path _sources;
    fs::path _output;
    BakeCache _cache;
    Workers _workers;
    // Atlases point to these drawings, and a list never moves its elements as it grows.
    std::list<Drawing> _drawings;
    std::mutex _deliveredMutex;
    std::set<fs::path> _delivered;
    std::atomic<int> _bakedCount = 0;
    std::atomic<bool> _failed = false;
};

} // namespace
} // namespace wisp

// Exits with 0 if all went well, 1 if anything failed and 2 for a wrong number of arguments.
int main(int count, char** arguments) {
    if (count != 3) {
        fmt::print(stderr, "Usage: wisp-bake SOURCES OUTPUT\n");
        return 2;
    }
    try {
        // Errors outside a single drawing or atlas, such as a missing SOURCES folder, end the run
        // here.
        return wisp::Bakery(arguments[1], arguments[2]).Run() ? 0 : 1;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
