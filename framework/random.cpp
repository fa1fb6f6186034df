// The seeded, table-driven random generator and its clock-driven twin. One
// global state: a given seed always yields the same sequence.
#include "VorlCore.h"

#include <cmath>

// 256 mixing values, each a character from "0" to "o" (48..111).
static const char RandTable[] =
    "L4UZO]MJJU\\KNOC`i\\m@oI_PM4\\dM2[6hcjbOO^g8IA^i@;8Ee<9YAo6fR^Oliem;DX:9l4c2NFOcZ]\\D]1^Y_PV7<L4WBfM\\P9Zdif6P[CVTRBE=;cgEZZjXj>Kd86Nc>c:h@MXkhOjTbBlH7kL7jdhbUKKm@lghFoR]hAAYnCE;B5G>JaDFHGIl4KnIUaRDa4Z\\ZYh4e7]bh2O5k\\IJl[EN?XjPllFNGKJ;MnGSCBl_OR<GS5R[M7U`oH9Z?g:";
static_assert(sizeof(RandTable) == 257, "the mixing table holds 256 values");

// Added to the clock readings of tRnd so its sequence starts away from the
// seeded one's.
static const int64_t kClockOffset = 7919;

static int32_t RandSeed = 0;
static int32_t RandCount = 0;
static int32_t RandBit = 0;
static int32_t RandPlus = 0;
static int32_t RandOut = 0;
static int32_t RandClockSeed = 0;

VorlRandomState VorlRandomNow() {
    return {RandSeed, RandCount, RandBit, RandPlus, RandOut, RandClockSeed};
}

void VorlRandomRestore(const VorlRandomState& state) {
    RandSeed = state.seed;
    RandCount = state.count;
    RandBit = state.bit;
    RandPlus = state.plus;
    RandOut = state.out;
    RandClockSeed = state.clockSeed;
}

static inline int64_t T(int64_t k) { return static_cast<unsigned char>(RandTable[k & 255]); }

void VorlCore::SeedRnd(int32_t s) {
    RandSeed = s;
    RandBit = static_cast<int32_t>(TrueMod(s, 256));
    RandPlus = static_cast<int32_t>(static_cast<int64_t>(s) / 256 + GameNum);
    RandCount = 0;
    RandOut = 0;
}

void VorlCore::SeedRnd() { SeedRnd(Mills()); }

float VorlCore::Rnd(float a, float b) {
    int64_t count = static_cast<int64_t>(RandCount) + 7;
    if (count > INT32_MAX) count = 0;
    RandCount = static_cast<int32_t>(count);
    int64_t bit = TrueMod(static_cast<int64_t>(RandBit) + RandPlus, 256);
    int64_t plus = TrueMod(T(bit) + count + RandPlus, 13817278);
    bit = TrueMod(bit + plus, 256);
    plus = TrueMod(T(bit) + plus + RandSeed, 15215178);
    bit = TrueMod(bit + plus + count, 256);
    int64_t out = T(bit) + T(TrueMod(count, 256));
    out = TrueMod(out * 16 + bit + count, 371716);
    out = TrueMod(out * 1024 + plus, 1310725);
    RandBit = static_cast<int32_t>(bit);
    RandPlus = static_cast<int32_t>(plus);
    RandOut = static_cast<int32_t>(out);
    float f = static_cast<float>(out) / 1310725.0f;
    return a + (b - a) * f;
}

float VorlCore::Rnd(float x) { return Rnd(0.0f, x); }

// The whole number below a draw over a..b + 0.9999, kept within a..b: in
// single precision a wide range can round past its upper end, and a value
// beyond the integers must not be cut to one.
static int WholeWithin(float v, int a, int b) {
    double lo = a < b ? a : b, hi = a < b ? b : a;
    double w = std::floor(static_cast<double>(v));
    if (!(w >= lo)) w = lo;
    if (w > hi) w = hi;
    return static_cast<int>(w);
}

int VorlCore::Rand(int a, int b) {
    return WholeWithin(Rnd(static_cast<float>(a), static_cast<float>(b) + 0.9999f), a, b);
}

int VorlCore::Rand(int x) { return WholeWithin(Rnd(0.0f, static_cast<float>(x) + 0.9999f), 0, x); }

float VorlCore::tRnd(float a, float b) {
    int64_t t = static_cast<int64_t>(RandClockSeed) + 1;
    if (t > INT32_MAX) t = 0;
    RandClockSeed = static_cast<int32_t>(t);
    int64_t m1 = Mills();
    int64_t m2 = Mills();
    int64_t p = RandPlus;
    int64_t k = TrueMod(m1 + m2 + kClockOffset + 2 * p, 256);
    int64_t q = TrueMod(T(k) + m1 + p, 13817278);
    k = TrueMod(k + q, 256);
    q = TrueMod(T(k) + q + t, 15215178);
    k = TrueMod(k + q + m1, 256);
    int64_t o = T(k) + t + T(TrueMod(m1, 256));
    o = TrueMod(o * 16 + k + m1, 371716);
    o = TrueMod(o * 1024 + q + 7 * t, 1310725);
    float f = static_cast<float>(o) / 1310725.0f;
    return a + (b - a) * f;
}

float VorlCore::tRnd(float x) { return tRnd(0.0f, x); }

int VorlCore::tRand(int a, int b) {
    return WholeWithin(tRnd(static_cast<float>(a), static_cast<float>(b) + 0.9999f), a, b);
}

int VorlCore::tRand(int x) { return WholeWithin(tRnd(0.0f, static_cast<float>(x) + 0.9999f), 0, x); }
