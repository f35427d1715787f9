/*
 * Finds the resources relative to the running executable, and gives each main the same handling of
 * options, exceptions and exit status.
 */
#include "platform/desktop/Desktop.h"

#include "engine/base/Log.h"
#include "engine/storage/UsageError.h"

namespace wisp {

namespace fs = std::filesystem;

std::vector<fs::path> ResourceFolders() {
    // Linux links this path to the executable itself, so the working directory plays no part. A
    // program in /usr/bin gets /usr/share/games/wisp.
    const fs::path home = fs::read_symlink("/proc/self/exe").parent_path();
    // A build keeps what it makes in "resources", and links "authored" to the checkout's.
    if (fs::exists(home / "authored"))
        return {home / "resources", home / "authored"};
    return {home.parent_path() / "share/games/wisp"};
}

int RunProgram(int argc, char** argv, LaunchOptions::Program program,
               const std::function<void(const LaunchOptions&)>& body) {
    try {
        // Skips the program's own name in argv[0]. Parsing happens inside the try, so that a bad
        // option reaches the handlers below.
        const LaunchOptions options = LaunchOptions::Parse({argv + 1, argv + argc}, program);
        if (options.help)
            fmt::print("{}\n", LaunchOptions::Usage(program));
        else
            body(options);
        return 0;
    } catch (const UsageError& error) {
        LogError("{}", error.what());
        return 2;
    } catch (const std::exception& error) {
        LogError("{}", error.what());
        return 1;
    }
}

} // namespace wisp
