/*
 * Multiplies a Curve25519 point, given by its u-coordinate, by a 32-byte scalar, and derives
 * public keys and shared secrets that way. Bytes are unpacked into five limbs, a Montgomery ladder
 * walks the scalar's bits on projective x and z pairs, and a single inversion at the end brings
 * the result back to one coordinate. Sums and differences are left uncarried, so they go into a
 * multiplication, which carries them again.
 */
#include "core/remote/x25519.h"

#include <cstring>

namespace kavo::core::remote {

namespace {

// Field elements mod 2^255 - 19 in five 51-bit limbs; a limb may briefly exceed 51 bits
// between carries. Every operation runs the same instructions for every value.
using Limbs = std::uint64_t[5];
using Wide = unsigned __int128;

constexpr std::uint64_t kMask51 = (std::uint64_t{1} << 51) - 1;

std::uint64_t Load64(const std::uint8_t* p) noexcept {
    std::uint64_t v = 0;
    for (int i = 7; i >= 0; --i) v = (v << 8) | p[i];
    return v;
}

void Store64(std::uint8_t* p, std::uint64_t v) noexcept {
    for (int i = 0; i < 8; ++i) p[i] = static_cast<std::uint8_t>(v >> (8 * i));
}

void FromBytes(Limbs out, const std::uint8_t in[32]) noexcept {
    const std::uint64_t x0 = Load64(in), x1 = Load64(in + 8), x2 = Load64(in + 16),
                        x3 = Load64(in + 24);
    out[0] = x0 & kMask51;
    // Limbs straddle the 64-bit words: 64 - 51 = 13 bits of x0 are left for this limb, and x1
    // fills it up with 38 bits. The next limb therefore starts at bit 38 of x1.
    out[1] = ((x0 >> 51) | (x1 << 13)) & kMask51;
    out[2] = ((x1 >> 38) | (x2 << 26)) & kMask51;
    out[3] = ((x2 >> 25) | (x3 << 39)) & kMask51;
    out[4] = (x3 >> 12) & kMask51;  // bit 255 dropped
}

// The carry out of the top limb has weight 2^255, which equals 19 mod p, so it returns to limb 0
// times 19. That can push limb 0 past 51 bits again, hence the second pass in ToBytes.
void Carry(Limbs t) noexcept {
    for (int i = 0; i < 4; ++i) {
        t[i + 1] += t[i] >> 51;
        t[i] &= kMask51;
    }
    t[0] += 19 * (t[4] >> 51);
    t[4] &= kMask51;
}

void ToBytes(std::uint8_t out[32], const Limbs in) noexcept {
    Limbs t = {in[0], in[1], in[2], in[3], in[4]};
    Carry(t);
    Carry(t);
    // q is 1 exactly when t >= p; subtracting q * p leaves the canonical value.
    std::uint64_t q = (t[0] + 19) >> 51;
    for (int i = 1; i < 5; ++i) q = (t[i] + q) >> 51;
    // Adding 19q and dropping bit 255 subtracts q * p. For t = p, limb 0 is 2^51 - 19 and the
    // others are 2^51 - 1, so q is 1 and the added 19 ripples through until each limb is zero.
    t[0] += 19 * q;
    for (int i = 0; i < 4; ++i) {
        t[i + 1] += t[i] >> 51;
        t[i] &= kMask51;
    }
    t[4] &= kMask51;
    Store64(out, t[0] | (t[1] << 51));
    Store64(out + 8, (t[1] >> 13) | (t[2] << 38));
    Store64(out + 16, (t[2] >> 26) | (t[3] << 25));
    Store64(out + 24, (t[3] >> 39) | (t[4] << 12));
}

void Add(Limbs out, const Limbs a, const Limbs b) noexcept {
    for (int i = 0; i < 5; ++i) out[i] = a[i] + b[i];
}

// a - b computed as a + 2p - b so no limb goes negative; b must be carried (limbs near 2^51).
void Sub(Limbs out, const Limbs a, const Limbs b) noexcept {
    out[0] = a[0] + 0xfffffffffffdaULL - b[0];
    for (int i = 1; i < 5; ++i) out[i] = a[i] + 0xffffffffffffeULL - b[i];
}

void Reduce(Limbs out, Wide r0, Wide r1, Wide r2, Wide r3, Wide r4) noexcept {
    r1 += static_cast<std::uint64_t>(r0 >> 51);
    r2 += static_cast<std::uint64_t>(r1 >> 51);
    r3 += static_cast<std::uint64_t>(r2 >> 51);
    r4 += static_cast<std::uint64_t>(r3 >> 51);
    std::uint64_t c = static_cast<std::uint64_t>(r4 >> 51);
    std::uint64_t o0 = static_cast<std::uint64_t>(r0) & kMask51;
    o0 += c * 19;
    out[1] = (static_cast<std::uint64_t>(r1) & kMask51) + (o0 >> 51);
    out[0] = o0 & kMask51;
    out[2] = static_cast<std::uint64_t>(r2) & kMask51;
    out[3] = static_cast<std::uint64_t>(r3) & kMask51;
    out[4] = static_cast<std::uint64_t>(r4) & kMask51;
}

void Mul(Limbs out, const Limbs a, const Limbs b) noexcept {
    // A product of limbs i and j with i + j >= 5 wraps round to column i + j - 5 times 19; the
    // factor is applied to b beforehand. The sums are complete before out is written, so out may
    // alias a or b.
    const std::uint64_t b1 = 19 * b[1], b2 = 19 * b[2], b3 = 19 * b[3], b4 = 19 * b[4];
    const Wide r0 =
        Wide{a[0]} * b[0] + Wide{a[1]} * b4 + Wide{a[2]} * b3 + Wide{a[3]} * b2 + Wide{a[4]} * b1;
    const Wide r1 =
        Wide{a[0]} * b[1] + Wide{a[1]} * b[0] + Wide{a[2]} * b4 + Wide{a[3]} * b3 + Wide{a[4]} * b2;
    const Wide r2 = Wide{a[0]} * b[2] + Wide{a[1]} * b[1] + Wide{a[2]} * b[0] + Wide{a[3]} * b4 +
                    Wide{a[4]} * b3;
    const Wide r3 = Wide{a[0]} * b[3] + Wide{a[1]} * b[2] + Wide{a[2]} * b[1] + Wide{a[3]} * b[0] +
                    Wide{a[4]} * b4;
    const Wide r4 = Wide{a[0]} * b[4] + Wide{a[1]} * b[3] + Wide{a[2]} * b[2] + Wide{a[3]} * b[1] +
                    Wide{a[4]} * b[0];
    Reduce(out, r0, r1, r2, r3, r4);
}

void Square(Limbs out, const Limbs a) noexcept { Mul(out, a, a); }

void SquareTimes(Limbs out, const Limbs a, int times) noexcept {
    Square(out, a);
    for (int i = 1; i < times; ++i) Square(out, out);
}

void MulA24(Limbs out, const Limbs a) noexcept {
    constexpr std::uint64_t kA24 = 121665;
    Reduce(out, Wide{a[0]} * kA24, Wide{a[1]} * kA24, Wide{a[2]} * kA24, Wide{a[3]} * kA24,
           Wide{a[4]} * kA24);
}

// z^(p-2) by the fixed addition chain for 2^255 - 21.
void Invert(Limbs out, const Limbs z) noexcept {
    // z2_5_0 holds z^(2^5 - 2^0) = z^31, made from exponents 22 + 9. The last steps square
    // z^(2^250 - 1) five times, reaching 2^255 - 32, and add 11 to get 2^255 - 21. A zero z yields
    // zero.
    Limbs z2, z9, z11, z2_5_0, z2_10_0, z2_20_0, z2_50_0, z2_100_0, t;
    Square(z2, z);
    SquareTimes(t, z2, 2);
    Mul(z9, t, z);
    Mul(z11, z9, z2);
    Square(t, z11);
    Mul(z2_5_0, t, z9);
    SquareTimes(t, z2_5_0, 5);
    Mul(z2_10_0, t, z2_5_0);
    SquareTimes(t, z2_10_0, 10);
    Mul(z2_20_0, t, z2_10_0);
    SquareTimes(t, z2_20_0, 20);
    Mul(t, t, z2_20_0);
    SquareTimes(t, t, 10);
    Mul(z2_50_0, t, z2_10_0);
    SquareTimes(t, z2_50_0, 50);
    Mul(z2_100_0, t, z2_50_0);
    SquareTimes(t, z2_100_0, 100);
    Mul(t, t, z2_100_0);
    SquareTimes(t, t, 50);
    Mul(t, t, z2_50_0);
    SquareTimes(t, t, 5);
    Mul(out, t, z11);
}

void ConditionalSwap(Limbs a, Limbs b, std::uint64_t bit) noexcept {
    // bit must be 0 or 1: the mask is then all zeros or all ones, and the same XORs run either
    // way.
    const std::uint64_t mask = 0 - bit;
    for (int i = 0; i < 5; ++i) {
        const std::uint64_t x = mask & (a[i] ^ b[i]);
        a[i] ^= x;
        b[i] ^= x;
    }
}

}  // namespace

void X25519(const std::uint8_t scalar[32], const std::uint8_t u[32],
            std::uint8_t out[32]) noexcept {
    std::uint8_t k[32];
    std::memcpy(k, scalar, 32);
    k[0] &= 248;
    k[31] &= 127;
    k[31] |= 64;

    // x2:z2 starts as the point at infinity and x3:z3 as the input point. The two stay one input
    // point apart, which the multiplication by x1 below relies on.
    Limbs x1, x2 = {1, 0, 0, 0, 0}, z2 = {0}, x3, z3 = {1, 0, 0, 0, 0};
    Limbs a, aa, b, bb, e, c, d, da, cb, t;
    FromBytes(x1, u);
    std::memcpy(x3, x1, sizeof x1);
    std::uint64_t swap = 0;
    for (int bitIndex = 254; bitIndex >= 0; --bitIndex) {
        const std::uint64_t bit = (k[bitIndex >> 3] >> (bitIndex & 7)) & 1;
        // The pairs trade places only when this bit differs from the one before, instead of being
        // swapped and swapped back in each round. The swap after the loop settles the last one.
        swap ^= bit;
        ConditionalSwap(x2, x3, swap);
        ConditionalSwap(z2, z3, swap);
        swap = bit;

        // One ladder step: x2:z2 is doubled and x3:z3 becomes the sum of both pairs. a, b, c and d
        // must be taken first, since later lines overwrite the coordinates.
        Add(a, x2, z2);
        Square(aa, a);
        Sub(b, x2, z2);
        Square(bb, b);
        Sub(e, aa, bb);
        Add(c, x3, z3);
        Sub(d, x3, z3);
        Mul(da, d, a);
        Mul(cb, c, b);
        Add(t, da, cb);
        Square(x3, t);
        Sub(t, da, cb);
        Square(t, t);
        Mul(z3, x1, t);
        Mul(x2, aa, bb);
        MulA24(t, e);
        Add(t, aa, t);
        Mul(z2, e, t);
    }
    ConditionalSwap(x2, x3, swap);
    ConditionalSwap(z2, z3, swap);

    // If z2 is zero, its inverse comes out as zero and so does the output, which
    // X25519SharedSecret tests for.
    Invert(t, z2);
    Mul(x2, x2, t);
    ToBytes(out, x2);

    SecureWipe(k, sizeof k);
    for (Limbs* secret : {&x1, &x2, &z2, &x3, &z3, &a, &aa, &b, &bb, &e, &c, &d, &da, &cb, &t}) {
        SecureWipe(*secret, sizeof(Limbs));
    }
}

std::optional<Bytes32> X25519PublicKey(ByteView privateKey) noexcept {
    if (privateKey.size() != 32) return std::nullopt;
    static constexpr std::uint8_t kBasePoint[32] = {9};
    Bytes32 publicKey;
    X25519(privateKey.data(), kBasePoint, publicKey.data());
    return publicKey;
}

std::optional<Bytes32> X25519SharedSecret(ByteView privateKey, ByteView peerPublicKey) noexcept {
    if (privateKey.size() != 32 || peerPublicKey.size() != 32) return std::nullopt;
    Bytes32 shared;
    X25519(privateKey.data(), peerPublicKey.data(), shared.data());
    if (IsAllZero(shared)) {
        SecureWipe(shared);
        return std::nullopt;
    }
    return shared;
}

}  // namespace kavo::core::remote
