/*
 * Computes SHA-1 and MD5 through one shared template and formats bytes as hex. Each hash call
 * makes its own context, so calls share no state here.
 */
#include "engine/io/Digest.h"

#include <openssl/evp.h>

#include <memory>
#include <stdexcept>

namespace Engine {

namespace {

// N must be the digest's own size: OpenSSL writes that many bytes into the array before the length
// is compared.
template <std::size_t N>
std::array<std::uint8_t, N> Hash(const EVP_MD* md, const void* data, std::size_t size)
{
    // The smart pointer frees the context on the throwing path as well as on return.
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    std::array<std::uint8_t, N> out{};
    unsigned int length = 0;
    // The order matters: a failed allocation or step short-circuits the rest. These EVP calls
    // answer 1 on success.
    if (!ctx || EVP_DigestInit_ex(ctx.get(), md, nullptr) != 1 || EVP_DigestUpdate(ctx.get(), data, size) != 1
        || EVP_DigestFinal_ex(ctx.get(), out.data(), &length) != 1 || length != N)
        throw std::runtime_error("digest failed");
    return out;
}

} // namespace

Digest::Sha1Hash Digest::Sha1(std::span<const std::uint8_t> bytes)
{
    return Hash<20>(EVP_sha1(), bytes.data(), bytes.size());
}

// Hashes the characters as raw bytes, without a terminator.
Digest::Sha1Hash Digest::Sha1(std::string_view text) { return Hash<20>(EVP_sha1(), text.data(), text.size()); }

Digest::Md5Hash Digest::Md5(std::span<const std::uint8_t> bytes)
{
    return Hash<16>(EVP_md5(), bytes.data(), bytes.size());
}

Digest::Md5Hash Digest::Md5(std::string_view text) { return Hash<16>(EVP_md5(), text.data(), text.size()); }

std::string Digest::ToHex(std::span<const std::uint8_t> bytes)
{
    static constexpr char Digits[] = "0123456789abcdef";
    std::string text;
    text.reserve(bytes.size() * 2);
    for (std::uint8_t b : bytes) {
        // High half first, so 0x4F becomes "4f".
        text.push_back(Digits[b >> 4]);
        text.push_back(Digits[b & 0xF]);
    }
    return text;
}

} // namespace Engine
