/*
 * Runs HTTP downloads through libcurl without blocking, moved on by polling. The client makes one
 * session on its first request, and each transfer adds its own handle to it. Polling any transfer
 * advances them all and stores the results of those that ended, for each to collect. A request
 * that cannot start becomes a transfer that reports the reason, so callers see every
 * std::runtime_error as a network error. Transfers refer to the client's session and must be
 * destroyed before the client.
 */
#include "platform/desktop/network/CurlHttpClient.h"

#include "platform/desktop/SharedLibrary.h"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <stdexcept>

namespace wisp {

/// The library, and the connections that its transfers share.
class CurlSession {
    // Declared before the imports that use it, so it is loaded first and outlasts them. The
    // destructor's body runs before members go, so it can still call the library.
    SharedLibrary _library{"libcurl.so.4"};

public:
    WISP_IMPORT(_library, curl_easy_cleanup);
    WISP_IMPORT(_library, curl_easy_getinfo);
    WISP_IMPORT(_library, curl_easy_init);
    WISP_IMPORT(_library, curl_easy_setopt);
    WISP_IMPORT(_library, curl_easy_strerror);
    WISP_IMPORT(_library, curl_free);
    WISP_IMPORT(_library, curl_global_init);
    WISP_IMPORT(_library, curl_multi_add_handle);
    WISP_IMPORT(_library, curl_multi_cleanup);
    WISP_IMPORT(_library, curl_multi_info_read);
    WISP_IMPORT(_library, curl_multi_init);
    WISP_IMPORT(_library, curl_multi_perform);
    WISP_IMPORT(_library, curl_multi_remove_handle);
    WISP_IMPORT(_library, curl_url);
    WISP_IMPORT(_library, curl_url_cleanup);
    WISP_IMPORT(_library, curl_url_get);
    WISP_IMPORT(_library, curl_url_set);

    CurlSession() {
        if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK || !(_multi = curl_multi_init()))
            throw std::runtime_error("libcurl cannot start");
    }
    ~CurlSession() { curl_multi_cleanup(_multi); }
    CurlSession(const CurlSession&) = delete;
    CurlSession& operator=(const CurlSession&) = delete;

    void Add(CURL* transfer) {
        if (curl_multi_add_handle(_multi, transfer) != CURLM_OK)
            throw std::runtime_error("libcurl cannot start the request");
    }

    void Remove(CURL* transfer) {
        // The result must go with the handle, or a later transfer given the same address would
        // seem to have ended already.
        curl_multi_remove_handle(_multi, transfer);
        _results.erase(transfer);
    }

    /// Moves every transfer on, and gives this one's result if it has ended.
    std::optional<CURLcode> Poll(CURL* transfer) {
        int count = 0;
        curl_multi_perform(_multi, &count);
        // libcurl hands out each message once, and it may belong to another transfer, so every
        // result is kept until its own transfer is removed. The count is needed only as an
        // argument.
        while (const CURLMsg* message = curl_multi_info_read(_multi, &count))
            _results[message->easy_handle] = message->data.result;
        const auto result = _results.find(transfer);
        return result == _results.end() ? std::nullopt : std::optional(result->second);
    }

private:
    CURLM* _multi = nullptr;
    std::map<CURL*, CURLcode> _results;
};

namespace {

constexpr long MostRedirects = 5;
/// One poll reads about a buffer, so this sets how fast a download can be at 60 polls a second.
constexpr long ReceiveBufferBytes = 512 * 1024;

bool IsLoopback(const std::string& host) {
    // The shift leaves the top byte of the address, and 127 there means loopback whatever the
    // other three hold. An IPv6 host comes from libcurl in its brackets.
    in_addr address{};
    if (::inet_pton(AF_INET, host.c_str(), &address) == 1)
        return ntohl(address.s_addr) >> IN_CLASSA_NSHIFT == IN_LOOPBACKNET;
    return host == "localhost" || host == "[::1]";
}

class CurlTransfer : public IHttpTransfer {
public:
    // Throws if the request is not allowed or cannot be set up. A NUL in the URL is refused
    // because c_str() would end there, and a shorter URL than the given one would be parsed.
    CurlTransfer(CurlSession& curl, const HttpRequest& request)
        : _curl(curl), _url(curl.curl_url(), curl.curl_url_cleanup),
          _easy(curl.curl_easy_init(), curl.curl_easy_cleanup), _maxBodyBytes(request.maxBodyBytes) {
        // The URL is parsed once, so the host that is judged is the host that is called.
        if (request.url.find('\0') != std::string::npos ||
            _curl.curl_url_set(_url.get(), CURLUPART_URL, request.url.c_str(), 0) != CURLUE_OK)
            throw std::runtime_error("Malformed URL");
        const bool loopback = IsLoopback(UrlPart(CURLUPART_HOST));
        const std::string scheme = UrlPart(CURLUPART_SCHEME);
        if (scheme != "https" && !(scheme == "http" && loopback))
            throw std::runtime_error("Only https is allowed, and http to a loopback address");

        Set(CURLOPT_CURLU, _url.get());
        if (loopback)
            Set(CURLOPT_PROXY, "");
        Set(CURLOPT_SSL_VERIFYPEER, 1L);
        Set(CURLOPT_SSL_VERIFYHOST, 2L);
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        // The check above sees just the first URL, so this limits where redirects lead: plain http
        // is refused there, even to a loopback address.
        Set(CURLOPT_REDIR_PROTOCOLS_STR, "https");
        Set(CURLOPT_MAXREDIRS, MostRedirects);
        // libcurl takes 0 as no limit at all, so a time of 0 becomes 1 ms; 30 seconds become
        // 30000.
        Set(CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(request.timeoutSeconds * 1000)));
        Set(CURLOPT_NOSIGNAL, 1L);
        // Or else giving up on a slow name look-up would block the frame until the look-up ends.
        Set(CURLOPT_QUICK_EXIT, 1L);
        Set(CURLOPT_BUFFERSIZE, ReceiveBufferBytes);
        // libcurl keeps this pointer, and `this` below, while the transfer runs, so the object
        // must not move.
        Set(CURLOPT_ERRORBUFFER, _errorText);
        Set(CURLOPT_WRITEFUNCTION, &Receive);
        Set(CURLOPT_WRITEDATA, this);
        // Comes last, since a constructor that throws runs no destructor, and the session would be
        // left holding a freed handle.
        _curl.Add(_easy.get());
    }

    ~CurlTransfer() override { _curl.Remove(_easy.get()); }

    std::optional<HttpResponse> Poll() override {
        const auto result = _curl.Poll(_easy.get());
        if (!result)
            return std::nullopt;
        // Receive causes this error by refusing bytes that would pass the limit.
        if (*result == CURLE_WRITE_ERROR)
            return HttpResponse::NetworkError(fmt::format("The body is over {} bytes long", _maxBodyBytes));
        if (*result != CURLE_OK)
            return HttpResponse::NetworkError(*_errorText ? _errorText : _curl.curl_easy_strerror(*result));

        // An HTTP failure such as 404 still counts as a completed transfer for libcurl, so the
        // status is judged here, and the body is kept beside the error.
        long status = 0;
        _curl.curl_easy_getinfo(_easy.get(), CURLINFO_RESPONSE_CODE, &status);
        // The body is moved out, so only the first response returned has it.
        HttpResponse response{.status = static_cast<int>(status), .body = std::move(_body)};
        if (!response.Succeeded())
            response.error = fmt::format("HTTP status {}", status);
        return response;
    }

private:
    // libcurl always passes 1 as the unnamed size, so count is in bytes. Taking fewer than count
    // ends the transfer. With a limit of 1000 and 900 held, 100 more fit but 101 do not.
    static size_t Receive(char* bytes, size_t, size_t count, void* self) {
        auto& transfer = *static_cast<CurlTransfer*>(self);
        if (transfer._body.size() + count > transfer._maxBodyBytes)
            return 0;
        transfer._body.append(bytes, count);
        return count;
    }

    // curl_easy_setopt is variadic and converts nothing, so a value must have the exact type that
    // its option expects: a number is passed as 1L, not 1.
    template <class T>
    void Set(CURLoption option, T value) {
        if (const CURLcode result = _curl.curl_easy_setopt(_easy.get(), option, value); result != CURLE_OK)
            throw std::runtime_error(_curl.curl_easy_strerror(result));
    }

    std::string UrlPart(CURLUPart part) const {
        char* text = nullptr;
        _curl.curl_url_get(_url.get(), part, &text, 0);
        // Frees libcurl's string after the return value has copied it.
        const std::unique_ptr<char, void (*)(void*)> owned(text, _curl.curl_free);
        return text ? text : "";
    }

    CurlSession& _curl;
    char _errorText[CURL_ERROR_SIZE] = {};
    std::string _body;
    // Members are destroyed in reverse order, so the easy handle goes before the URL that it was
    // given.
    std::unique_ptr<CURLU, void (*)(CURLU*)> _url;
    std::unique_ptr<CURL, void (*)(CURL*)> _easy;
    size_t _maxBodyBytes;
};

// Stands in for a transfer that could not start, and gives the same error at each poll.
class RefusedTransfer : public IHttpTransfer {
public:
    explicit RefusedTransfer(std::string why) : _why(std::move(why)) {}

    std::optional<HttpResponse> Poll() override { return HttpResponse::NetworkError(_why); }

private:
    std::string _why;
};

} // namespace

CurlHttpClient::CurlHttpClient() = default;

CurlHttpClient::~CurlHttpClient() = default;

std::unique_ptr<IHttpTransfer> CurlHttpClient::Get(const HttpRequest& request) {
    // If the session cannot be made, it stays unset and the next request tries again. Other
    // exceptions than std::runtime_error reach the caller.
    try {
        if (!_session)
            _session = std::make_unique<CurlSession>();
        return std::make_unique<CurlTransfer>(*_session, request);
    } catch (const std::runtime_error& error) {
        return std::make_unique<RefusedTransfer>(error.what());
    }
}

} // namespace wisp
