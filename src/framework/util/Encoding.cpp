/*
 * Turns bytes into Base64 and back, and packs text as a length header and a gzip stream inside
 * Base64. Both directions of compression set up a z_stream over the input and let Drain call
 * deflate or inflate until the stream ends. Damaged input gives nothing, while a failed zlib setup
 * throws std::bad_alloc.
 */
#include "framework/util/Encoding.h"

#include <openssl/evp.h>
#include <zlib.h>

#include <array>
#include <cstdint>
#include <new>

namespace wisp {

namespace {

constexpr size_t LengthBytes = 4;
/// The largest window, with a gzip header in place of zlib's own.
constexpr int GzipWindowBits = MAX_WBITS + 16;
constexpr int DefaultMemoryLevel = 8;

unsigned char* Bytes(const char* text) {
    return reinterpret_cast<unsigned char*>(const_cast<char*>(text));
}

z_stream StreamOver(std::string_view input) {
    // The fields left at zero make zlib use its own allocator.
    return {.next_in = Bytes(input.data()), .avail_in = static_cast<uInt>(input.size())};
}

/// Nothing when the stream is damaged or gives more than `limit` bytes.
template <class Step>
std::optional<std::string> Drain(z_stream& stream, size_t limit, Step step) {
    std::string output;
    std::array<char, 16 * 1024> chunk;
    int status = Z_OK;
    // The limit is checked after each chunk, so the output can pass it by at most 16 KiB before
    // the loop stops. A stream that is cut short ends with Z_BUF_ERROR.
    while (status == Z_OK && output.size() <= limit) {
        stream.next_out = Bytes(chunk.data());
        stream.avail_out = chunk.size();
        status = step();
        output.append(chunk.data(), chunk.size() - stream.avail_out);
    }
    return status == Z_STREAM_END && output.size() <= limit ? std::optional(output) : std::nullopt;
}

} // namespace

std::string EncryptToBase64(std::string_view bytes) {
    // Five bytes give (5 + 2) / 3 * 4 = 8 characters. EVP_EncodeBlock also writes a closing zero,
    // which lands on the string's own terminator.
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(Bytes(text.data()), Bytes(bytes.data()), static_cast<int>(bytes.size()));
    return text;
}

std::optional<std::string> DecryptFromBase64ToString(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
    while (digits.ends_with('='))
        digits.pop_back();
    // A single digit left over holds six bits, too few for a byte.
    if (digits.size() % 4 == 1 || digits.find_first_of("=-") != std::string::npos)
        return std::nullopt;

    // Seven digits hold 5 bytes: they are padded to 8 and decoded to 6, and the last resize cuts
    // off the byte that came from the padding.
    const size_t size = digits.size() * 3 / 4;
    digits.resize((digits.size() + 3) / 4 * 4, '=');
    std::string bytes(digits.size() / 4 * 3, '\0');
    if (EVP_DecodeBlock(Bytes(bytes.data()), Bytes(digits.data()), static_cast<int>(digits.size())) < 0)
        return std::nullopt;
    bytes.resize(size);
    return bytes;
}

std::string CompressString(std::string_view text) {
    std::string frame;
    // A length of 300 is stored as 44, 1, 0, 0.
    for (size_t i = 0; i < LengthBytes; ++i)
        frame += static_cast<char>(text.size() >> (8 * i));

    z_stream stream = StreamOver(text);
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, GzipWindowBits, DefaultMemoryLevel,
                     Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::bad_alloc();
    const auto packed = Drain(stream, SIZE_MAX, [&stream] { return deflate(&stream, Z_FINISH); });
    deflateEnd(&stream);
    return EncryptToBase64(frame + packed.value());
}

std::optional<std::string> DecompressString(std::string_view compressedText) {
    const std::optional<std::string> frame = DecryptFromBase64ToString(compressedText);
    if (!frame || frame->size() < LengthBytes)
        return std::nullopt;
    size_t length = 0;
    for (size_t i = 0; i < LengthBytes; ++i)
        length |= size_t{static_cast<unsigned char>((*frame)[i])} << (8 * i);
    if (length > INT32_MAX)
        return std::nullopt;

    // The stored length only bounds the output: no memory is set aside on its word.
    z_stream stream = StreamOver(std::string_view(*frame).substr(LengthBytes));
    if (inflateInit2(&stream, GzipWindowBits) != Z_OK)
        throw std::bad_alloc();
    const auto text = Drain(stream, length, [&stream] { return inflate(&stream, Z_NO_FLUSH); });
    inflateEnd(&stream);
    // Drain also accepts a text shorter than the limit, so the exact length is checked here.
    return text && text->size() == length ? text : std::nullopt;
}

} // namespace wisp
