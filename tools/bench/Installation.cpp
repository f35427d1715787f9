/*
 * Runs CMake's install step, as a child process, from the folder that holds this program into a
 * folder from the bench, then adds up the regular files found there and reports the sum in MiB
 * against a budget.
 */
#include "Bench.h"
#include "Measure.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace wisp {
namespace {

namespace fs = std::filesystem;

constexpr double MostMiB = 50;

void Install(const fs::path& prefix) {
    const fs::path build = fs::read_symlink("/proc/self/exe").parent_path();
    const char* const arguments[] = {WISP_CMAKE, "--install",    build.c_str(),
                                     "--prefix", prefix.c_str(), nullptr};

    posix_spawn_file_actions_t quietly;
    posix_spawn_file_actions_init(&quietly);
    posix_spawn_file_actions_addopen(&quietly, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int error =
        posix_spawn(&child, WISP_CMAKE, &quietly, nullptr, const_cast<char* const*>(arguments), environ);
    posix_spawn_file_actions_destroy(&quietly);
    // A failed spawn is caught first, because waitpid with child still 0 would wait for any child
    // of the process group. A nonzero status covers a failing exit as well as death by a signal.
    if (int status = 0; error != 0 || waitpid(child, &status, 0) != child || status != 0)
        throw std::runtime_error("The game does not install");
}

} // namespace

void MeasureInstallation(Bench& bench) {
    const fs::path prefix = bench.NewFolder();
    Install(prefix);
    double bytes = 0;
    for (const auto& entry : fs::recursive_directory_iterator(prefix))
        if (entry.is_regular_file())
            bytes += static_cast<double>(entry.file_size());

    bench.GetReport().Heading("The installed game");
    bench.GetReport().Add({"all its files", bytes / BytesPerMebibyte, "MiB", MostMiB});
}

} // namespace wisp
