/*
 * Encrypts text with AES in CBC mode and writes it as Base64, and reverses that. Both directions
 * run through RunAes, with the key and the initialization vector asked of the subclass on every
 * call. The vector is not part of the text, so decrypting needs the same one as encrypting.
 */
#include "framework/util/EncryptionService.h"

#include "framework/util/Encoding.h"

#include <fmt/core.h>
#include <openssl/evp.h>

#include <memory>
#include <stdexcept>

namespace wisp {

namespace {

// The values 0 and 1 are the flag that EVP_CipherInit_ex expects.
enum Direction { Decrypt, Encrypt };

std::optional<std::string> RunAes(Direction direction, std::string_view input,
                                  const std::vector<uint8_t>& key, const uint8_t* iv) {
    // A key of 32 bytes selects "aes-256-cbc"; for a length that has no cipher the lookup gives
    // null.
    const EVP_CIPHER* cipher = EVP_get_cipherbyname(fmt::format("aes-{}-cbc", key.size() * 8).c_str());
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    // Padding can add a whole block: 16 bytes in give 32 out.
    std::vector<uint8_t> output(input.size() + EVP_MAX_BLOCK_LENGTH);
    int size = 0, rest = 0;
    if (!cipher || !context ||
        !EVP_CipherInit_ex(context.get(), cipher, nullptr, key.data(), iv, direction) ||
        !EVP_CipherUpdate(context.get(), output.data(), &size, reinterpret_cast<const uint8_t*>(input.data()),
                          static_cast<int>(input.size())) ||
        !EVP_CipherFinal_ex(context.get(), output.data() + size, &rest))
        return std::nullopt;
    return std::string(output.begin(), output.begin() + size + rest);
}

} // namespace

std::string AbstractAesEncryptionService::EncryptString(std::string_view text) const {
    // The temporary vector lives until RunAes returns, so the pointer into it stays valid.
    const auto bytes = RunAes(Encrypt, text, Key(), InitializationVector().data());
    if (!bytes)
        throw std::invalid_argument("An AES key has 16, 24 or 32 bytes");
    return EncryptToBase64(*bytes);
}

std::string AbstractAesEncryptionService::DecryptString(std::string_view text) const {
    const auto bytes = DecryptFromBase64ToString(text);
    return bytes ? RunAes(Decrypt, *bytes, Key(), InitializationVector().data()).value_or("") : "";
}

} // namespace wisp
