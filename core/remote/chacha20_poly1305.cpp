/*
 * Implements ChaCha20 encryption, the Poly1305 authenticator and the AEAD built from the two.
 * Sealing XORs the plaintext with keystream from block counter 1, then tags the associated data
 * and the ciphertext under a one-time key taken from block 0; opening recomputes that tag and
 * compares it before it applies any keystream. ChaChaState moves its counter forward as keystream
 * is used, and Poly1305State folds in blocks in call order until Finish turns the sum into a tag,
 * so the order of calls is part of the result. A nonce must never be used twice with the same key.
 */
#include "core/remote/chacha20_poly1305.h"

#include <cstring>

namespace kavo::core::remote {

namespace {

// Assembles the word byte by byte in little-endian order, so neither host byte order nor alignment
// matters. The Poly1305 code relies on the latter when it loads from offsets such as 3 and 9.
std::uint32_t Load32(const std::uint8_t* p) noexcept {
    return std::uint32_t{p[0]} | (std::uint32_t{p[1]} << 8) | (std::uint32_t{p[2]} << 16) |
           (std::uint32_t{p[3]} << 24);
}

void Store32(std::uint8_t* p, std::uint32_t v) noexcept {
    p[0] = static_cast<std::uint8_t>(v);
    p[1] = static_cast<std::uint8_t>(v >> 8);
    p[2] = static_cast<std::uint8_t>(v >> 16);
    p[3] = static_cast<std::uint8_t>(v >> 24);
}

// Rotation and the twenty rounds are written once for a scalar word and for a vector of lanes;
// references throughout, since passing a 32-byte vector by value would tie the ABI to AVX.
template <typename Word>
[[gnu::always_inline]] inline void RotlInPlace(Word& v, int n) noexcept {
    // n must lie between 1 and 31, since a shift by 32 is undefined. On a vector the shifts act on
    // each lane separately.
    v = (v << n) | (v >> (32 - n));
}

// A quarter round is this step twice, with the rotations 16, 12 and then 8, 7.
template <typename Word>
[[gnu::always_inline]] inline void MixStep(Word& a, Word& b, Word& c, Word& d, int first,
                                           int second) noexcept {
    // Every line uses the value the line before it has just produced, so the order is fixed.
    a += b;
    d ^= a;
    RotlInPlace(d, first);
    c += d;
    b ^= c;
    RotlInPlace(b, second);
}

template <typename Word>
[[gnu::always_inline]] inline void QuarterRound(Word& a, Word& b, Word& c, Word& d) noexcept {
    MixStep(a, b, c, d, 16, 12);
    MixStep(a, b, c, d, 8, 7);
}

template <typename Word>
[[gnu::always_inline]] inline void ChaChaRounds(Word& x0, Word& x1, Word& x2, Word& x3, Word& x4,
                                                Word& x5, Word& x6, Word& x7, Word& x8, Word& x9,
                                                Word& x10, Word& x11, Word& x12, Word& x13,
                                                Word& x14, Word& x15) noexcept {
    // Each pass does one column round and one diagonal round, so ten passes make the twenty
    // rounds.
    for (int i = 0; i < 10; ++i) {
        QuarterRound(x0, x4, x8, x12);
        QuarterRound(x1, x5, x9, x13);
        QuarterRound(x2, x6, x10, x14);
        QuarterRound(x3, x7, x11, x15);
        // The diagonals: the second, third and fourth indexes are shifted by one, two and three
        // columns, which spreads each column's changes over the others.
        QuarterRound(x0, x5, x10, x15);
        QuarterRound(x1, x6, x11, x12);
        QuarterRound(x2, x7, x8, x13);
        QuarterRound(x3, x4, x9, x14);
    }
}

// The input block as sixteen words: four constants, eight key words, the block counter and three
// nonce words. Only words[12], the counter, changes after construction. Copying is disabled so
// that the key words stay in this one object, which wipes them when it is destroyed.
struct ChaChaState {
    std::uint32_t words[16];

    ChaChaState(const std::uint8_t key[32], const std::uint8_t nonce[12],
                std::uint32_t counter) noexcept {
        words[0] = 0x61707865;
        words[1] = 0x3320646e;
        words[2] = 0x79622d32;
        words[3] = 0x6b206574;
        for (int i = 0; i < 8; ++i) words[4 + i] = Load32(key + 4 * i);
        words[12] = counter;
        for (int i = 0; i < 3; ++i) words[13 + i] = Load32(nonce + 4 * i);
    }
    ~ChaChaState() { SecureWipe(words, sizeof words); }
    ChaChaState(const ChaChaState&) = delete;
    ChaChaState& operator=(const ChaChaState&) = delete;

    // Produces the block for the current counter without advancing it; Xor does the advancing.
    void Block(std::uint32_t out[16]) const noexcept {
        std::uint32_t x0 = words[0], x1 = words[1], x2 = words[2], x3 = words[3], x4 = words[4],
                      x5 = words[5], x6 = words[6], x7 = words[7], x8 = words[8], x9 = words[9],
                      x10 = words[10], x11 = words[11], x12 = words[12], x13 = words[13],
                      x14 = words[14], x15 = words[15];
        ChaChaRounds(x0, x1, x2, x3, x4, x5, x6, x7, x8, x9, x10, x11, x12, x13, x14, x15);
        const std::uint32_t mixed[16] = {x0, x1, x2,  x3,  x4,  x5,  x6,  x7,
                                         x8, x9, x10, x11, x12, x13, x14, x15};
        // Adding the input back is what keeps the block from being run backwards to the key,
        // because the rounds alone are invertible.
        for (int i = 0; i < 16; ++i) out[i] = mixed[i] + words[i];
    }

    // XORs keystream from the current counter over `length` bytes; in and out may alias.
    void Xor(const std::uint8_t* in, std::uint8_t* out, std::size_t length) noexcept {
        // Full 512-byte stretches take the wide path and the rest goes block by block. For 1000
        // bytes that is one wide pass, seven whole blocks (448 bytes) and a 40-byte tail, moving
        // the counter by 8 + 7 + 1 = 16.
        while (length >= kWideBytes) {
            XorWide(in, out);
            in += kWideBytes;
            out += kWideBytes;
            length -= kWideBytes;
        }
        std::uint32_t block[16];
        while (length > 0) {
            Block(block);
            // A partial block uses up a whole counter value and its unused keystream is dropped,
            // so a message may be split over several calls only at multiples of 64 bytes.
            ++words[12];
            if (length >= 64) {
                // Each input word is loaded before the same position is stored, which is what lets
                // in equal out.
                for (int i = 0; i < 16; ++i) Store32(out + 4 * i, Load32(in + 4 * i) ^ block[i]);
                in += 64;
                out += 64;
                length -= 64;
            } else {
                // The tail may end inside a word, so the keystream is laid out as bytes first and
                // only `length` of them are used.
                std::uint8_t bytes[64];
                for (int i = 0; i < 16; ++i) Store32(bytes + 4 * i, block[i]);
                for (std::size_t i = 0; i < length; ++i) out[i] = in[i] ^ bytes[i];
                SecureWipe(bytes, sizeof bytes);
                length = 0;
            }
        }
        SecureWipe(block, sizeof block);
    }

  private:
    // Eight blocks side by side, one vector lane per block: the compiler maps the lanes onto
    // whatever SIMD registers the target has, which is where most of the speed comes from.
    using Lanes = std::uint32_t __attribute__((vector_size(32)));
    static constexpr std::size_t kLanes = 8;
    static constexpr std::size_t kWideBytes = 64 * kLanes;

    void XorWide(const std::uint8_t* in, std::uint8_t* out) noexcept {
        Lanes input[16];
        // Adding a scalar to a zero vector copies it into all eight lanes.
        for (int i = 0; i < 16; ++i) input[i] = Lanes{} + words[i];
        // Gives each lane its own block number: with the counter at 1 the lanes hold 1 to 8.
        input[12] += Lanes{0, 1, 2, 3, 4, 5, 6, 7};
        Lanes x0 = input[0], x1 = input[1], x2 = input[2], x3 = input[3], x4 = input[4],
              x5 = input[5], x6 = input[6], x7 = input[7], x8 = input[8], x9 = input[9],
              x10 = input[10], x11 = input[11], x12 = input[12], x13 = input[13], x14 = input[14],
              x15 = input[15];
        ChaChaRounds(x0, x1, x2, x3, x4, x5, x6, x7, x8, x9, x10, x11, x12, x13, x14, x15);
        Lanes mixed[16] = {x0, x1, x2, x3, x4, x5, x6, x7, x8, x9, x10, x11, x12, x13, x14, x15};
        // The feed-forward must use input, not words, because the lanes differ in their counters.
        for (int i = 0; i < 16; ++i) mixed[i] += input[i];
        // mixed holds word i of all eight blocks together, so writing them out is a transposition.
        // Word 2 of lane 3, for example, lands at byte 64 * 3 + 4 * 2 = 200.
        for (std::size_t block = 0; block < kLanes; ++block) {
            for (int i = 0; i < 16; ++i) {
                std::uint8_t* at = out + 64 * block + 4 * i;
                Store32(at, Load32(in + 64 * block + 4 * i) ^ mixed[i][block]);
            }
        }
        // Skips the eight blocks just used, so a further wide pass or the scalar loop continues
        // the same keystream.
        words[12] += kLanes;
        SecureWipe(mixed, sizeof mixed);
        SecureWipe(input, sizeof input);
    }
};

// Poly1305 accumulator in five 26-bit limbs (RFC 8439 section 2.5).
class Poly1305State {
  public:
    // Splits the first 16 key bytes into 26-bit limbs and clears the bits that Poly1305 clamps,
    // both in one mask. Limb 1 starts at bit 26, which is byte 3 plus a shift of 2; the other
    // offsets follow the same way. The last 16 bytes are kept for Finish.
    explicit Poly1305State(const std::uint8_t key[32]) noexcept {
        r_[0] = Load32(key) & 0x3ffffff;
        r_[1] = (Load32(key + 3) >> 2) & 0x3ffff03;
        r_[2] = (Load32(key + 6) >> 4) & 0x3ffc0ff;
        r_[3] = (Load32(key + 9) >> 6) & 0x3f03fff;
        r_[4] = (Load32(key + 12) >> 8) & 0x00fffff;
        for (int i = 0; i < 4; ++i) s_[i] = Load32(key + 16 + 4 * i);
    }
    ~Poly1305State() {
        SecureWipe(r_, sizeof r_);
        SecureWipe(h_, sizeof h_);
        SecureWipe(s_, sizeof s_);
    }
    Poly1305State(const Poly1305State&) = delete;
    Poly1305State& operator=(const Poly1305State&) = delete;

    // Whole 16-byte blocks, each with the 2^128 bit.
    void Blocks(const std::uint8_t* data, std::size_t blocks) noexcept {
        // The top limb starts at bit 104, so bit 24 within it stands for 2^128.
        for (std::size_t i = 0; i < blocks; ++i) Block(data + 16 * i, std::uint32_t{1} << 24);
    }

    // A short tail: zero-padded to a full block with the 2^128 bit (the AEAD layout).
    void PaddedTail(const std::uint8_t* data, std::size_t length) noexcept {
        // Empty data adds no block at all, and memcpy is not reached with a pointer that may be
        // null.
        if (length == 0) return;
        std::uint8_t block[16] = {};
        std::memcpy(block, data, length);
        Block(block, std::uint32_t{1} << 24);
        SecureWipe(block, sizeof block);
    }

    // A short final block of the plain MAC: a 0x01 byte after the data, no 2^128 bit.
    void FinalPartial(const std::uint8_t* data, std::size_t length) noexcept {
        if (length == 0) return;
        std::uint8_t block[16] = {};
        std::memcpy(block, data, length);
        // Needs length below 16, or the marker would fall outside the block.
        block[length] = 1;
        Block(block, 0);
        SecureWipe(block, sizeof block);
    }

    // Pads each part to a 16-byte boundary by itself: 20 bytes become one whole block and a 4-byte
    // tail with 12 zeros. Call it once per part, since splitting a part elsewhere than at a
    // multiple of 16 would insert padding.
    void Aligned(ByteView bytes) noexcept {
        Blocks(bytes.data(), bytes.size() / 16);
        PaddedTail(bytes.data() + bytes.size() / 16 * 16, bytes.size() % 16);
    }

    Poly1305Tag Finish() noexcept {
        std::uint32_t h0 = h_[0], h1 = h_[1], h2 = h_[2], h3 = h_[3], h4 = h_[4];
        // Block leaves limb 1 possibly a little over 26 bits, so the carry starts there and goes
        // round once.
        std::uint32_t c = h1 >> 26;
        h1 &= 0x3ffffff;
        h2 += c;
        c = h2 >> 26;
        h2 &= 0x3ffffff;
        h3 += c;
        c = h3 >> 26;
        h3 &= 0x3ffffff;
        h4 += c;
        c = h4 >> 26;
        h4 &= 0x3ffffff;
        // The carry out of the top limb has weight 2^130, which equals 5 modulo 2^130 - 5.
        h0 += c * 5;
        c = h0 >> 26;
        h0 &= 0x3ffffff;
        h1 += c;

        // g = h + 5 - 2^130; keep g when it did not go negative, i.e. when h >= p.
        std::uint32_t g0 = h0 + 5;
        c = g0 >> 26;
        g0 &= 0x3ffffff;
        std::uint32_t g1 = h1 + c;
        c = g1 >> 26;
        g1 &= 0x3ffffff;
        std::uint32_t g2 = h2 + c;
        c = g2 >> 26;
        g2 &= 0x3ffffff;
        std::uint32_t g3 = h3 + c;
        c = g3 >> 26;
        g3 &= 0x3ffffff;
        std::uint32_t g4 = h4 + c - (std::uint32_t{1} << 26);

        // If g went negative, the subtraction wrapped, the top bit is 1 and the mask becomes 0,
        // keeping h; otherwise 0 - 1 gives all ones and selects g. Masks instead of a branch keep
        // the timing independent of the value.
        std::uint32_t keepG = (g4 >> 31) - 1;
        h0 = (h0 & ~keepG) | (g0 & keepG);
        h1 = (h1 & ~keepG) | (g1 & keepG);
        h2 = (h2 & ~keepG) | (g2 & keepG);
        h3 = (h3 & ~keepG) | (g3 & keepG);
        h4 = (h4 & ~keepG) | (g4 & keepG);

        // Repacks five 26-bit limbs into four 32-bit words. The top two bits of h4 are shifted
        // out, which reduces the value modulo 2^128.
        const std::uint32_t w0 = h0 | (h1 << 26);
        const std::uint32_t w1 = (h1 >> 6) | (h2 << 20);
        const std::uint32_t w2 = (h2 >> 12) | (h3 << 14);
        const std::uint32_t w3 = (h3 >> 18) | (h4 << 8);

        Poly1305Tag tag;
        // The upper half of f carries into the next word; the carry out of the last word is
        // dropped, as the sum is modulo 2^128.
        std::uint64_t f = std::uint64_t{w0} + s_[0];
        Store32(tag.data(), static_cast<std::uint32_t>(f));
        f = std::uint64_t{w1} + s_[1] + (f >> 32);
        Store32(tag.data() + 4, static_cast<std::uint32_t>(f));
        f = std::uint64_t{w2} + s_[2] + (f >> 32);
        Store32(tag.data() + 8, static_cast<std::uint32_t>(f));
        f = std::uint64_t{w3} + s_[3] + (f >> 32);
        Store32(tag.data() + 12, static_cast<std::uint32_t>(f));
        return tag;
    }

  private:
    // Computes h = (h + m) * r modulo 2^130 - 5. highBit is the marker above the 16 message bytes,
    // or 0 when the block already contains its own.
    void Block(const std::uint8_t* m, std::uint32_t highBit) noexcept {
        const std::uint32_t r0 = r_[0], r1 = r_[1], r2 = r_[2], r3 = r_[3], r4 = r_[4];
        // Products of weight 2^130 or more wrap round with a factor of 5. h1 * r4, for example,
        // has weight 2^(26 + 104), so it enters d0 as h1 * s4.
        const std::uint32_t s1 = r1 * 5, s2 = r2 * 5, s3 = r3 * 5, s4 = r4 * 5;
        const std::uint64_t h0 = h_[0] + (Load32(m) & 0x3ffffff);
        const std::uint64_t h1 = h_[1] + ((Load32(m + 3) >> 2) & 0x3ffffff);
        const std::uint64_t h2 = h_[2] + ((Load32(m + 6) >> 4) & 0x3ffffff);
        const std::uint64_t h3 = h_[3] + ((Load32(m + 9) >> 6) & 0x3ffffff);
        const std::uint64_t h4 = h_[4] + ((Load32(m + 12) >> 8) | highBit);

        std::uint64_t d0 = h0 * r0 + h1 * s4 + h2 * s3 + h3 * s2 + h4 * s1;
        std::uint64_t d1 = h0 * r1 + h1 * r0 + h2 * s4 + h3 * s3 + h4 * s2;
        std::uint64_t d2 = h0 * r2 + h1 * r1 + h2 * r0 + h3 * s4 + h4 * s3;
        std::uint64_t d3 = h0 * r3 + h1 * r2 + h2 * r1 + h3 * r0 + h4 * s4;
        std::uint64_t d4 = h0 * r4 + h1 * r3 + h2 * r2 + h3 * r1 + h4 * r0;

        // One carry pass shrinks the sums. What leaves d4 returns to limb 0 times 5, and the
        // excess there goes to limb 1, which the next 64-bit products can absorb.
        d1 += d0 >> 26;
        d2 += d1 >> 26;
        d3 += d2 >> 26;
        d4 += d3 >> 26;
        std::uint64_t n0 = (d0 & 0x3ffffff) + (d4 >> 26) * 5;
        h_[1] = static_cast<std::uint32_t>((d1 & 0x3ffffff) + (n0 >> 26));
        h_[0] = static_cast<std::uint32_t>(n0 & 0x3ffffff);
        h_[2] = static_cast<std::uint32_t>(d2 & 0x3ffffff);
        h_[3] = static_cast<std::uint32_t>(d3 & 0x3ffffff);
        h_[4] = static_cast<std::uint32_t>(d4 & 0x3ffffff);
    }

    std::uint32_t r_[5];
    std::uint32_t h_[5] = {};
    std::uint32_t s_[4];
};

void StoreLength64(std::uint8_t* p, std::uint64_t v) noexcept {
    for (int i = 0; i < 8; ++i) p[i] = static_cast<std::uint8_t>(v >> (8 * i));
}

}  // namespace

void ChaCha20Block(const std::uint8_t key[32], const std::uint8_t nonce[12], std::uint32_t counter,
                   std::uint8_t out[64]) noexcept {
    ChaChaState state(key, nonce, counter);
    std::uint32_t block[16];
    state.Block(block);
    for (int i = 0; i < 16; ++i) Store32(out + 4 * i, block[i]);
    SecureWipe(block, sizeof block);
}

Poly1305Tag ChaCha20Poly1305Tag(const std::uint8_t key[32], const std::uint8_t nonce[12],
                                ByteView associatedData, ByteView ciphertext) noexcept {
    std::uint8_t oneTimeKey[64];
    // Counter 0 is reserved for this key, which is why encryption starts at 1. Only the first 32
    // of the 64 bytes are used.
    ChaCha20Block(key, nonce, 0, oneTimeKey);
    Poly1305State mac(oneTimeKey);
    SecureWipe(oneTimeKey, sizeof oneTimeKey);
    mac.Aligned(associatedData);
    mac.Aligned(ciphertext);
    // The unpadded byte counts close the MAC input, so padding zeros cannot pass for data. With 5
    // bytes of associated data and 20 of ciphertext, 16 + 32 + 16 = 64 bytes are authenticated.
    std::uint8_t lengths[16];
    StoreLength64(lengths, associatedData.size());
    StoreLength64(lengths + 8, ciphertext.size());
    mac.Blocks(lengths, 1);
    return mac.Finish();
}

std::optional<std::vector<std::uint8_t>> ChaCha20Poly1305Seal(ByteView key, ByteView nonce,
                                                              ByteView plaintext,
                                                              ByteView associatedData) {
    // These are the same checks SealTo makes, so its result needs no test below.
    if (key.size() != 32 || nonce.size() != 12) return std::nullopt;
    std::vector<std::uint8_t> sealed(plaintext.size() + 16);
    detail::ChaCha20Poly1305SealTo(key, nonce, plaintext, associatedData, sealed.data());
    return sealed;
}

std::optional<std::vector<std::uint8_t>> ChaCha20Poly1305Open(ByteView key, ByteView nonce,
                                                              ByteView sealed,
                                                              ByteView associatedData) {
    // The minimum of 16 keeps the subtraction below from wrapping; exactly 16 bytes means an empty
    // plaintext.
    if (key.size() != 32 || nonce.size() != 12 || sealed.size() < 16) return std::nullopt;
    const ByteView ciphertext = sealed.first(sealed.size() - 16);
    const Poly1305Tag expected =
        ChaCha20Poly1305Tag(key.data(), nonce.data(), associatedData, ciphertext);
    if (!ConstantTimeEqual(expected, sealed.last(16))) return std::nullopt;
    std::vector<std::uint8_t> plaintext(ciphertext.size());
    ChaChaState stream(key.data(), nonce.data(), 1);
    stream.Xor(ciphertext.data(), plaintext.data(), ciphertext.size());
    return plaintext;
}

namespace detail {

bool ChaCha20Poly1305SealTo(ByteView key, ByteView nonce, ByteView plaintext,
                            ByteView associatedData, std::uint8_t* out) noexcept {
    if (key.size() != 32 || nonce.size() != 12) return false;
    {
        // The inner scope destroys the stream, and so wipes its key words, before the tag is
        // computed.
        ChaChaState stream(key.data(), nonce.data(), 1);
        stream.Xor(plaintext.data(), out, plaintext.size());
    }
    // The tag covers the ciphertext just written to out, so encryption has to come first.
    const Poly1305Tag tag = ChaCha20Poly1305Tag(key.data(), nonce.data(), associatedData,
                                                ByteView(out, plaintext.size()));
    std::memcpy(out + plaintext.size(), tag.data(), tag.size());
    return true;
}

// Differs from the AEAD use in its tail: 34 bytes give two whole blocks and a 2-byte block closed
// by the 0x01 marker.
Poly1305Tag Poly1305(const std::uint8_t oneTimeKey[32], ByteView message) noexcept {
    Poly1305State mac(oneTimeKey);
    mac.Blocks(message.data(), message.size() / 16);
    mac.FinalPartial(message.data() + message.size() / 16 * 16, message.size() % 16);
    return mac.Finish();
}

}  // namespace detail

}  // namespace kavo::core::remote
