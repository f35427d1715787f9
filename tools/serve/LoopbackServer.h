#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace wisp {

/// Answers HTTP requests on 127.0.0.1, on threads of its own, for as long as it lives.
class LoopbackServer {
public:
    struct Reply {
        enum class Delivery { Whole, CutShort, Never };

        std::string body;
        int status = 200;
        Delivery delivery = Delivery::Whole;
    };
    /// Takes the decoded path, without its first slash.
    using Handler = std::function<Reply(const std::string& path)>;

    struct Options {
        /// 0 takes a free one.
        int port = 0;
        /// Speaks https, with a certificate that nobody has vouched for.
        bool selfSigned = false;
    };

    /// Throws a std::runtime_error when the port cannot be had.
    LoopbackServer(Handler handler, Options options);
    ~LoopbackServer();

    /// "http://127.0.0.1:8417".
    const std::string& Url() const { return _url; }

    /// A file of tools/sample_server, or the status 404.
    static Reply SampleFile(const std::string& path);

private:
    struct Parts;

    std::unique_ptr<Parts> _parts;
    std::string _url;
};

} // namespace wisp
