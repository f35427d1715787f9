#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace wisp {

/// What the command line asks for.
struct LaunchOptions {
    enum class Program { Game, Drive };

    /// Takes the arguments after the program's name; only the drive has `--seed`. Throws a UsageError.
    static LaunchOptions Parse(std::span<const char* const> arguments, Program program);
    static std::string Usage(Program program);

    /// Where saves, preferences and journals are kept. It need not exist yet.
    std::filesystem::path dataFolder;
    /// The window's size in pixels.
    int width = 1280;
    int height = 720;
    /// The keys and texts given with `--set`, in order.
    std::vector<std::pair<std::string, std::string>> settings;
    std::optional<uint64_t> seed;
    /// The program should print its usage and do nothing else.
    bool help = false;
};

} // namespace wisp
