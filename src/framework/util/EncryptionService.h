#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace wisp {

class IEncryptionService {
public:
    virtual ~IEncryptionService() = default;

    virtual std::string EncryptString(std::string_view text) const = 0;
    virtual std::string DecryptString(std::string_view text) const = 0;
};

class PassThroughEncryptionService : public IEncryptionService {
public:
    std::string EncryptString(std::string_view text) const override { return std::string(text); }
    std::string DecryptString(std::string_view text) const override { return std::string(text); }
};

/// AES in CBC mode, with the cipher text as Base64.
class AbstractAesEncryptionService : public IEncryptionService {
public:
    /// Throws for a key of the wrong length.
    std::string EncryptString(std::string_view text) const override;
    /// Empty on any failure.
    std::string DecryptString(std::string_view text) const override;

protected:
    using Iv = std::array<uint8_t, 16>;

    /// Of 16, 24 or 32 bytes.
    virtual std::vector<uint8_t> Key() const = 0;
    virtual Iv InitializationVector() const = 0;
};

} // namespace wisp
