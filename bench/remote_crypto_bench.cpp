// Sealed-frame throughput and X25519 latency of the remote viewer's own primitives, beside
// OpenSSL's on the same inputs in the same run. The last line is the summary tooling reads.
#include <openssl/evp.h>
#include <time.h>

#include <cstdio>
#include <functional>
#include <vector>

#include "core/remote/frames.h"
#include "core/remote/x25519.h"

namespace {

using namespace kavo::core::remote;

// The monotonic clock is not moved by changes to the wall time. Its zero point is arbitrary, so
// the result is useful only as a difference between two calls.
double NowSeconds() {
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// Best of several rounds, each at least 0.2 s long, in seconds per call.
double SecondsPerCall(const std::function<void()>& call) {
    // A starting value far above any real cost, so the first round always replaces it.
    double best = 1e9;
    for (int round = 0; round < 5; ++round) {
        int calls = 0;
        const double start = NowSeconds();
        double elapsed = 0;
        // The body runs before the test, so `calls` is at least 1 at the division even when one
        // call outlasts 0.2 s. With 1000 calls in 0.2 s the round yields 0.0002 s per call.
        do {
            call();
            ++calls;
            // The clock is read after each call, so its cost is part of the figure. That weighs
            // most on short calls, and equally on both implementations.
            elapsed = NowSeconds() - start;
        } while (elapsed < 0.2);
        // Keeping the minimum drops rounds slowed by other work on the machine.
        best = std::min(best, elapsed / calls);
    }
    return best;
}

// Returns the ciphertext followed by the 16-byte tag, the layout OpenSslOpen expects. The output
// vector is allocated inside, so that allocation is timed along with the encryption.
std::vector<std::uint8_t> OpenSslSeal(EVP_CIPHER_CTX* ctx, const std::uint8_t* key,
                                      const std::uint8_t* nonce,
                                      const std::vector<std::uint8_t>& plaintext) {
    std::vector<std::uint8_t> out(plaintext.size() + 16);
    int length = 0;
    EVP_EncryptInit_ex(ctx, EVP_chacha20_poly1305(), nullptr, key, nonce);
    EVP_EncryptUpdate(ctx, out.data(), &length, plaintext.data(),
                      static_cast<int>(plaintext.size()));
    // The tag exists only once the final step has run, so this must come before the tag is
    // fetched. For this stream cipher the final step writes no bytes, which leaves that position
    // free for the tag.
    EVP_EncryptFinal_ex(ctx, out.data() + plaintext.size(), &length);
    EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_AEAD_GET_TAG, 16, out.data() + plaintext.size());
    return out;
}

// Splits `sealed` into n bytes of ciphertext and the tag behind them, and returns whether the tag
// matched; the plaintext is dropped. The input must hold at least 16 bytes, because the
// subtraction is unsigned.
bool OpenSslOpen(EVP_CIPHER_CTX* ctx, const std::uint8_t* key, const std::uint8_t* nonce,
                 const std::vector<std::uint8_t>& sealed) {
    const int n = static_cast<int>(sealed.size() - 16);
    std::vector<std::uint8_t> out(static_cast<std::size_t>(n) + 16);
    int length = 0;
    EVP_DecryptInit_ex(ctx, EVP_chacha20_poly1305(), nullptr, key, nonce);
    EVP_DecryptUpdate(ctx, out.data(), &length, sealed.data(), n);
    // The expected tag has to be set before the final step, which compares it. The cast is needed
    // because the control call takes a non-const pointer, though it just reads the tag here.
    EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_AEAD_SET_TAG, 16,
                        const_cast<std::uint8_t*>(sealed.data() + n));
    return EVP_DecryptFinal_ex(ctx, out.data() + n, &length) > 0;
}

}  // namespace

int main() {
    std::uint8_t key[32], nonce[12] = {};
    for (int i = 0; i < 32; ++i) key[i] = static_cast<std::uint8_t>(i * 7 + 1);
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    // Volatile, so the compiler must carry out each write and cannot drop the results of the timed
    // calls. It is spelled `sink = sink + x` because compound assignment to a volatile is
    // deprecated in C++20.
    volatile std::size_t sink = 0;

    // Both keep the MB/s measured at the 1 MiB size for the last printed line; the unit is
    // megabytes, not MiB.
    double sealMiB = 0, sealMiBOpenSsl = 0;
    for (std::size_t size : {std::size_t{1024}, std::size_t{1048576}}) {
        const std::vector<std::uint8_t> plaintext(size, 0x5a);
        Bytes32 frameKey;
        std::copy_n(key, 32, frameKey.begin());
        // One key both ways, so the same cipher opens what it sealed.
        FrameCipher cipher = MakeFrameCipher(frameKey, frameKey);
        const Bytes frame = *SealFrame(cipher, plaintext);
        // Opening takes the frame without its first four bytes. This is a view into `frame`, which
        // must stay alive and unchanged while it is used.
        const ByteView payload = ByteView(frame).subspan(4);
        const double seal =
            SecondsPerCall([&] { sink = sink + SealFrame(cipher, plaintext)->size(); });
        const double open = SecondsPerCall([&] {
            // The frame was the first one this cipher sealed, so the counter goes back to 0 before
            // each opening of that same frame.
            cipher.receiveCounter = 0;
            sink = sink + OpenFrame(cipher, payload)->size();
        });
        const auto sealed = OpenSslSeal(ctx, key, nonce, plaintext);
        const double sslSeal =
            SecondsPerCall([&] { sink = sink + OpenSslSeal(ctx, key, nonce, plaintext).size(); });
        const double sslOpen =
            SecondsPerCall([&] { sink = sink + OpenSslOpen(ctx, key, nonce, sealed); });
        // Decimal megabytes: 1048576 bytes count as 1.048576 MB, so dividing by seconds per call
        // gives MB/s.
        const double mb = static_cast<double>(size) / 1e6;
        std::printf("%s: seal %.0f MB/s, open %.0f MB/s (OpenSSL seal %.0f MB/s, open %.0f MB/s)\n",
                    size == 1024 ? "1KiB" : "1MiB", mb / seal, mb / open, mb / sslSeal,
                    mb / sslOpen);
        if (size == 1048576) {
            sealMiB = mb / seal;
            sealMiBOpenSsl = mb / sslSeal;
        }
    }

    std::uint8_t peer[32];
    // The peer is the key's own public key, so both implementations multiply the same scalar and
    // point. The temporary holding it lives until the end of this statement, long enough for the
    // copy.
    std::copy_n(X25519PublicKey(key)->data(), 32, peer);
    std::uint8_t shared[32];
    const double ours = SecondsPerCall([&] {
        X25519(key, peer, shared);
        sink = sink + shared[0];
    });
    // The key objects are created once, outside the timed call, while the derivation context below
    // is created and freed inside it.
    EVP_PKEY* own = EVP_PKEY_new_raw_private_key(EVP_PKEY_X25519, nullptr, key, 32);
    EVP_PKEY* other = EVP_PKEY_new_raw_public_key(EVP_PKEY_X25519, nullptr, peer, 32);
    const double theirs = SecondsPerCall([&] {
        EVP_PKEY_CTX* derive = EVP_PKEY_CTX_new(own, nullptr);
        // The derive call reads this as the buffer size and overwrites it with the result's
        // length, so it is set afresh each time.
        std::size_t length = 32;
        EVP_PKEY_derive_init(derive);
        EVP_PKEY_derive_set_peer(derive, other);
        EVP_PKEY_derive(derive, shared, &length);
        EVP_PKEY_CTX_free(derive);
        sink = sink + shared[0];
    });
    EVP_PKEY_free(own);
    EVP_PKEY_free(other);
    EVP_CIPHER_CTX_free(ctx);
    std::printf("X25519: %.1f us (OpenSSL %.1f us)\n", ours * 1e6, theirs * 1e6);
    std::printf("seal 1MiB: %.0f MB/s (OpenSSL %.0f MB/s)\n", sealMiB, sealMiBOpenSsl);
    return 0;
}
