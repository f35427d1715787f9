/*
 * Serves the sample files until a signal ends the process. The address goes to stdout, while
 * requests and errors go to stderr.
 */
#include "serve/LoopbackServer.h"

#include <fmt/core.h>

#include <charconv>
#include <cstdio>
#include <unistd.h>

namespace {

constexpr uint16_t DefaultPort = 8417;

bool ParsePort(std::string_view text, uint16_t& port) {
    // The type of port sets the range: "70000" is an error, and so is "80a", which is not used up.
    // "0" passes and lets the server take a free port.
    const auto [end, error] = std::from_chars(text.begin(), text.end(), port);
    return error == std::errc() && end == text.end();
}

wisp::LoopbackServer::Reply ServeAndLog(const std::string& path) {
    wisp::LoopbackServer::Reply reply = wisp::LoopbackServer::SampleFile(path);
    fmt::print(stderr, "{} /{}\n", reply.status, path);
    return reply;
}

} // namespace

int main(int argc, char** argv) {
    uint16_t port = DefaultPort;
    if (argc > 2 || (argc == 2 && !ParsePort(argv[1], port))) {
        fmt::print(stderr, "Usage: wisp-serve [PORT]\n");
        return 2;
    }
    try {
        const wisp::LoopbackServer server(ServeAndLog, {.port = port});
        fmt::print("Serving the sample data. Start the game with --set dataServer={}\n", server.Url());
        // Output to a pipe is buffered, and the wait below would keep the address from its reader.
        std::fflush(stdout);
        ::pause();
    } catch (const std::runtime_error& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
