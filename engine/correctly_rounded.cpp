// Correctly rounded log and pow: a double-double stage with an error bound, then quad-quad.
#include "correctly_rounded.h"

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>

#include "quad_math.h"

// The error-free transformations below need each double operation rounded once, to double.
#if defined(__FAST_MATH__)
#error "correctly_rounded.cpp needs IEEE arithmetic: build it without -ffast-math"
#endif
#if FLT_EVAL_METHOD != 0
#error "correctly_rounded.cpp needs double arithmetic without excess precision (SSE2, not x87)"
#endif

// Why the result is the correctly rounded one.
//
// The fast stage evaluates log(x) (and y·log(x), exp) in double-double arithmetic built from
// error-free transformations (this file is compiled with -ffp-contract=off so that the compiler
// keeps them as written; products use Dekker's splitting, not fma, whose speed and accuracy
// differ between C runtimes). Its error has a proven bound, 2^-68 relative for log and
// |y|·min(2^-76, 2^-68·|log x|) + 2^-77 relative for pow, and its result is returned only if both
// ends of the interval value ± bound round to the same double.
//
// Otherwise the accurate stage computes the value in pairs of quad numbers (about 226 bits) with
// a relative error below 2^-195 and rounds that. It decides every input unless the exact value
// lies within 2^-180 of the midpoint between two doubles, and it then rounds as if it were on the
// midpoint (ties to even), which is right for exact midpoints (x^2 of a 27-bit odd integer, say).
// That is enough because no log or x^0.2 of a double comes that close without being exact:
// log(x) is transcendental for x ≠ 1, and the exhaustive worst-case search of Lefèvre and Muller
// over all doubles puts the nearest approach to a midpoint at about 2^-118 relative. x^0.2 (0.2 as
// a double is 3602879701896397 / 2^54) is irrational for x ≠ 1; no exhaustive search exists, but
// among the 2^62 positive doubles the expected number within 2^-180 of a midpoint is 2^-65.

namespace vitkor {
namespace {
constexpr double kInfinity = std::numeric_limits<double>::infinity();
}  // namespace

namespace correctly_rounded_detail {
namespace {

// ---------------------------------------------------------------------------------------------
// Double-double arithmetic (round to nearest, no extended precision: SSE2 on x86-64).

struct DoubleDouble {
  double hi, lo;
};

// a + b exactly, for |a| >= |b| or a == 0.
DoubleDouble FastTwoSum(double a, double b) {
  const double s = a + b;
  return {s, b - (s - a)};
}

// a + b exactly, any order of magnitude.
DoubleDouble TwoSum(double a, double b) {
  const double s = a + b;
  const double bb = s - a;
  return {s, (a - (s - bb)) + (b - bb)};
}

// Veltkamp's split into two halves of 26 bits each, so that products of halves are exact.
DoubleDouble Split(double a) {
  const double c = 134217729.0 * a;  // 2^27 + 1
  const double hi = c - (c - a);
  return {hi, a - hi};
}

// a · b exactly (Dekker), for |a|, |b| below 2^996.
DoubleDouble TwoProduct(double a, double b) {
  const double p = a * b;
  const DoubleDouble as = Split(a);
  const DoubleDouble bs = Split(b);
  const double e = ((as.hi * bs.hi - p) + as.hi * bs.lo + as.lo * bs.hi) + as.lo * bs.lo;
  return {p, e};
}

// True when every value within hi + lo ± bound rounds to the same double: fl(hi + a) is the
// correctly rounded hi + a, and rounding is monotonic. The bound passed in carries a margin of at
// least 2^-100 relative for the rounding of lo ± bound.
bool RoundingIsDecided(DoubleDouble value, double bound) {
  return value.hi + (value.lo - bound) == value.hi + (value.lo + bound);
}

// ---------------------------------------------------------------------------------------------
// Fast logarithm.
//
// x = 2^e · m with m in [1, 2). The top eight bits of m's fraction pick r ≈ 1/m (nine fraction
// bits), so that t = m·r − 1 is exact and |t| < 2^-8. Then log(x) = e·ln2 − log(r) + log1p(t).
// For m >= √2 (index 106 on) the table holds −log(2r) and e counts one more, so that no sum
// cancels; the two intervals around 1 have r = 1 and r = 1/2 exactly and a zero table entry, so
// that near x = 1 the result is log1p(t) alone, accurate relative to itself.

struct LogEntry {
  double r;       // ≈ 1/m, nine fraction bits
  double hi, lo;  // −log(r), or −log(2r) from index 106 on, to 107 bits
};

constexpr int kLogUpperHalfStart = 106;

// −log(r) rounded to double-double with 400-bit arithmetic (mpmath).
constexpr LogEntry kLogTable[256] = {
    {0x1.0000000000000p+0, 0x0.0p+0, 0x0.0p+0},
    {0x1.fd00000000000p-1, 0x1.8121214586b54p-8, 0x1.c14b9f9377a1dp-65},
    {0x1.fb00000000000p-1, 0x1.41929f96832f0p-7, -0x1.c5517f64bc223p-61},
    {0x1.f900000000000p-1, 0x1.c317384c75f06p-7, 0x1.806208c04c220p-61},
    {0x1.f700000000000p-1, 0x1.228fb1fea2e28p-6, -0x1.cd7b66e01c26dp-61},
    {0x1.f500000000000p-1, 0x1.63d6178690bd6p-6, -0x1.8ed4d357c9c97p-64},
    {0x1.f300000000000p-1, 0x1.a55f548c5c43fp-6, 0x1.ec1a5f86d41f9p-62},
    {0x1.f100000000000p-1, 0x1.e72bf2813ce51p-6, 0x1.75b44595cab18p-60},
    {0x1.f000000000000p-1, 0x1.0415d89e74444p-5, 0x1.c05cf1d753622p-59},
    {0x1.ee00000000000p-1, 0x1.252f32f8d183fp-5, -0x1.947f792615916p-59},
    {0x1.ec00000000000p-1, 0x1.466aed42de3eap-5, -0x1.cdd6f7f4a137ep-59},
    {0x1.ea00000000000p-1, 0x1.67c94f2d4bb58p-5, 0x1.0413e6505e603p-59},
    {0x1.e800000000000p-1, 0x1.894aa149fb343p-5, 0x1.a8be97660a23dp-60},
    {0x1.e600000000000p-1, 0x1.aaef2d0fb10fcp-5, 0x1.a353bb42e0addp-61},
    {0x1.e500000000000p-1, 0x1.bbcebfc68f420p-5, 0x1.e5cf3a0f56f72p-60},
    {0x1.e300000000000p-1, 0x1.dda8adc67ee4ep-5, 0x1.4e6c986f44c55p-59},
    {0x1.e100000000000p-1, 0x1.ffa6911ab9301p-5, -0x1.cd9f1f95c2eedp-59},
    {0x1.df00000000000p-1, 0x1.10e45b3cae831p-4, -0x1.a4a128d192686p-58},
    {0x1.dd00000000000p-1, 0x1.2207b5c78549ep-4, -0x1.cc0fbce104eaap-58},
    {0x1.dc00000000000p-1, 0x1.2aa04a44717a5p-4, -0x1.d15d38d2fa3f7p-58},
    {0x1.da00000000000p-1, 0x1.3bdf5a7d1ee64p-4, 0x1.7a976d3b5b45fp-59},
    {0x1.d800000000000p-1, 0x1.4d3115d207eacp-4, 0x1.769f42c7842ccp-58},
    {0x1.d700000000000p-1, 0x1.55e10050e0384p-4, -0x1.45f9d61c68c1bp-58},
    {0x1.d500000000000p-1, 0x1.674f089365a7ap-4, -0x1.9acd8b33f8fdcp-58},
    {0x1.d300000000000p-1, 0x1.78d02263d82d3p-4, 0x1.abca5b4fdb880p-58},
    {0x1.d200000000000p-1, 0x1.8197e2f40e3f0p-4, 0x1.b9f2dffbeed43p-60},
    {0x1.d000000000000p-1, 0x1.9335e5d594989p-4, -0x1.478a85704ccb7p-58},
    {0x1.ce00000000000p-1, 0x1.a4e7640b1bc38p-4, -0x1.5b5ca203e4259p-58},
    {0x1.cd00000000000p-1, 0x1.adc77ee5aea8cp-4, 0x1.37d8f39bee659p-58},
    {0x1.cb00000000000p-1, 0x1.bf968769fca11p-4, -0x1.cdc9f6f5f38c7p-59},
    {0x1.c900000000000p-1, 0x1.d179788219364p-4, 0x1.9daf7df76ad2ap-59},
    {0x1.c800000000000p-1, 0x1.da727638446a2p-4, 0x1.401fa71733019p-58},
    {0x1.c600000000000p-1, 0x1.ec739830a1120p-4, -0x1.a2bf991780d3fp-59},
    {0x1.c500000000000p-1, 0x1.f57bc7d9005dbp-4, -0x1.9361574fb24e2p-58},
    {0x1.c300000000000p-1, 0x1.03cdc0a51ec0dp-3, 0x1.39e2d3f8b7d10p-57},
    {0x1.c200000000000p-1, 0x1.08598b59e3a07p-3, -0x1.dd7009902bf32p-57},
    {0x1.c000000000000p-1, 0x1.1178e8227e47cp-3, -0x1.0e63a5f01c691p-58},
    {0x1.bf00000000000p-1, 0x1.160c8024b27b1p-3, -0x1.2d56ff61c2bfbp-57},
    {0x1.bd00000000000p-1, 0x1.1f3b925f25d41p-3, 0x1.62c9ef939ac5dp-59},
    {0x1.bc00000000000p-1, 0x1.23d712a49c202p-3, -0x1.6e38161051d69p-57},
    {0x1.ba00000000000p-1, 0x1.2d1610c86813ap-3, -0x1.499a3f25af95fp-58},
    {0x1.b900000000000p-1, 0x1.31b994d3a4f85p-3, -0x1.c4716bdfc0cc9p-58},
    {0x1.b700000000000p-1, 0x1.3b08b6757f2a9p-3, 0x1.70d6cdf05266cp-60},
    {0x1.b600000000000p-1, 0x1.3fb45a59928ccp-3, -0x1.d87e6a354d056p-57},
    {0x1.b400000000000p-1, 0x1.4913d8333b561p-3, -0x1.0d5604930f135p-58},
    {0x1.b300000000000p-1, 0x1.4dc7b897bc1c8p-3, -0x1.927d47803c5f4p-57},
    {0x1.b100000000000p-1, 0x1.5737cc9018cddp-3, 0x1.4f4d710fec38ep-57},
    {0x1.b000000000000p-1, 0x1.5bf406b543db2p-3, -0x1.1f5b44c0df7e7p-61},
    {0x1.ae00000000000p-1, 0x1.6574ebe8c133ap-3, -0x1.d34f0f4621bedp-60},
    {0x1.ad00000000000p-1, 0x1.6a399dabbd383p-3, 0x1.96332bd4b341fp-57},
    {0x1.ac00000000000p-1, 0x1.6f0128b756abcp-3, -0x1.8de59c21e166cp-57},
    {0x1.aa00000000000p-1, 0x1.7898d85444c73p-3, 0x1.ef8f6ebcfb201p-58},
    {0x1.a900000000000p-1, 0x1.7d6903caf5ad0p-3, -0x1.ac5f0c075b847p-59},
    {0x1.a700000000000p-1, 0x1.871213750e994p-3, 0x1.d685f35eea2a0p-57},
    {0x1.a600000000000p-1, 0x1.8beafeb38fe8cp-3, 0x1.55aa8b6997a40p-58},
    {0x1.a500000000000p-1, 0x1.90c6db9fcbcd9p-3, 0x1.054473941ad99p-57},
    {0x1.a300000000000p-1, 0x1.9a8778debaa38p-3, 0x1.f47dfd871f87fp-57},
    {0x1.a200000000000p-1, 0x1.9f6c407089664p-3, 0x1.35a19605e67efp-59},
    {0x1.a100000000000p-1, 0x1.a454082e6ab05p-3, 0x1.df207dc5c34c6p-58},
    {0x1.9f00000000000p-1, 0x1.ae2ca6f672bd4p-3, 0x1.ab5ca9eaa088ap-57},
    {0x1.9e00000000000p-1, 0x1.b31d8575bce3dp-3, -0x1.6353ab386a94dp-57},
    {0x1.9d00000000000p-1, 0x1.b811730b823d2p-3, 0x1.a0ee735d9f0ecp-60},
    {0x1.9c00000000000p-1, 0x1.bd087383bd8adp-3, 0x1.dd355f6a516d7p-60},
    {0x1.9a00000000000p-1, 0x1.c6ffbc6f00f71p-3, -0x1.8e58b2c57a4a5p-57},
    {0x1.9900000000000p-1, 0x1.cc000c9db3c52p-3, 0x1.53d154280394fp-57},
    {0x1.9800000000000p-1, 0x1.d1037f2655e7bp-3, 0x1.60629242471a2p-57},
    {0x1.9600000000000p-1, 0x1.db13db0d48940p-3, 0x1.aa11d49f96cb9p-58},
    {0x1.9500000000000p-1, 0x1.e020cc6235ab5p-3, 0x1.fea48dd7b81d1p-58},
    {0x1.9400000000000p-1, 0x1.e530effe71012p-3, 0x1.2276041f43042p-59},
    {0x1.9300000000000p-1, 0x1.ea4449f04aaf5p-3, -0x1.d33919ab94074p-57},
    {0x1.9100000000000p-1, 0x1.f474b134df229p-3, -0x1.27c77ded76aadp-58},
    {0x1.9000000000000p-1, 0x1.f991c6cb3b379p-3, 0x1.f665066f980a2p-57},
    {0x1.8f00000000000p-1, 0x1.feb2233ea07cdp-3, 0x1.8de00938b4c40p-61},
    {0x1.8e00000000000p-1, 0x1.01eae5626c691p-2, -0x1.18290bd2932e2p-59},
    {0x1.8d00000000000p-1, 0x1.047e60cde83b8p-2, -0x1.0779634061cbcp-56},
    {0x1.8b00000000000p-1, 0x1.09aa572e6c6d4p-2, 0x1.43c2e68684d53p-57},
    {0x1.8a00000000000p-1, 0x1.0c42d676162e3p-2, 0x1.162c79d5d11eep-58},
    {0x1.8900000000000p-1, 0x1.0edd060b78081p-2, -0x1.92b49ef282b09p-57},
    {0x1.8800000000000p-1, 0x1.1178e8227e47cp-2, -0x1.0e63a5f01c691p-57},
    {0x1.8700000000000p-1, 0x1.14167ef367783p-2, 0x1.e0936abd4fa6ep-62},
    {0x1.8600000000000p-1, 0x1.16b5ccbacfb73p-2, 0x1.66fbd28b40935p-56},
    {0x1.8400000000000p-1, 0x1.1bf99635a6b95p-2, -0x1.12aeb84249223p-57},
    {0x1.8300000000000p-1, 0x1.1e9e1678899f4p-2, 0x1.512c3749a1e4ep-56},
    {0x1.8200000000000p-1, 0x1.214456d0eb8d4p-2, 0x1.f7ae91aeba60ap-57},
    {0x1.8100000000000p-1, 0x1.23ec5991eba49p-2, 0x1.bb75d1addf870p-60},
    {0x1.8000000000000p-1, 0x1.269621134db92p-2, 0x1.e0efadd9db02bp-56},
    {0x1.7f00000000000p-1, 0x1.2941afb186b7cp-2, -0x1.856e61c515740p-57},
    {0x1.7e00000000000p-1, 0x1.2bef07cdc9354p-2, -0x1.82dad7fd86088p-56},
    {0x1.7c00000000000p-1, 0x1.314f1e1d35ce4p-2, -0x1.3d69909e5c3dcp-56},
    {0x1.7b00000000000p-1, 0x1.3401e12aecba1p-2, -0x1.cd55b8a4746c0p-58},
    {0x1.7a00000000000p-1, 0x1.36b6776be1117p-2, -0x1.324f0e883858ep-58},
    {0x1.7900000000000p-1, 0x1.396ce359bbf54p-2, -0x1.ce2b31b31e8b0p-58},
    {0x1.7800000000000p-1, 0x1.3c25277333184p-2, -0x1.2ad27e50a8ec6p-56},
    {0x1.7700000000000p-1, 0x1.3edf463c1683ep-2, 0x1.83d680d3c1084p-56},
    {0x1.7600000000000p-1, 0x1.419b423d5e8c7p-2, 0x1.0dbb243827392p-57},
    {0x1.7500000000000p-1, 0x1.44591e0539f49p-2, -0x1.2b125247b0fa5p-56},
    {0x1.7400000000000p-1, 0x1.4718dc271c41bp-2, 0x1.8fb4c14c56eefp-60},
    {0x1.7300000000000p-1, 0x1.49da7f3bcc41fp-2, -0x1.9964a168ccacap-57},
    {0x1.7200000000000p-1, 0x1.4c9e09e172c3cp-2, -0x1.123615b147a5dp-58},
    {0x1.7100000000000p-1, 0x1.4f637ebba9810p-2, -0x1.58cb3124b9245p-56},
    {0x1.7000000000000p-1, 0x1.522ae0738a3d8p-2, -0x1.8f7e9b38a6979p-57},
    {0x1.6f00000000000p-1, 0x1.54f431b7be1a9p-2, -0x1.aacfdbbdab914p-56},
    {0x1.6e00000000000p-1, 0x1.57bf753c8d1fbp-2, -0x1.0908d15f88b63p-57},
    {0x1.6d00000000000p-1, 0x1.5a8cadbbedfa1p-2, -0x1.e6c2bdfb3e037p-58},
    {0x1.6c00000000000p-1, 0x1.5d5bddf595f30p-2, -0x1.6541148cbb8a2p-56},
    {0x1.6b00000000000p-1, 0x1.602d08af091ecp-2, -0x1.6e8920c09b73fp-58},
    {0x1.6a00000000000p-1, -0x1.62c82f2b9c795p-2, -0x1.7b7af915300e5p-57},
    {0x1.6900000000000p-1, -0x1.5ff3070a793d4p-2, 0x1.bc60efafc6f6ep-57},
    {0x1.6800000000000p-1, -0x1.5d1bdbf5809cap-2, -0x1.4236383dc7fe1p-56},
    {0x1.6700000000000p-1, -0x1.5a42ab0f4cfe2p-2, 0x1.8ebcb7dee9a3dp-56},
    {0x1.6600000000000p-1, -0x1.5767717455a6cp-2, -0x1.526adb283660cp-56},
    {0x1.6500000000000p-1, -0x1.548a2c3add263p-2, 0x1.819cf7e308ddbp-57},
    {0x1.6400000000000p-1, -0x1.51aad872df82dp-2, -0x1.3927ac19f55e3p-59},
    {0x1.6300000000000p-1, -0x1.4ec973260026ap-2, 0x1.42a87d977dc5ep-56},
    {0x1.6200000000000p-1, -0x1.4be5f957778a1p-2, 0x1.259b35b04813dp-57},
    {0x1.6100000000000p-1, -0x1.49006804009d1p-2, 0x1.9ffc341f177dcp-57},
    {0x1.6000000000000p-1, -0x1.4618bc21c5ec2p-2, -0x1.f42decdeccf1dp-56},
    {0x1.5f00000000000p-1, -0x1.432ef2a04e814p-2, 0x1.29931715ac903p-56},
    {0x1.5e00000000000p-1, -0x1.404308686a7e4p-2, 0x1.0bcfb6082ce6dp-56},
    {0x1.5d00000000000p-1, -0x1.3d54fa5c1f710p-2, 0x1.e3265c6a1c98dp-56},
    {0x1.5c00000000000p-1, -0x1.3a64c556945eap-2, 0x1.c68651945f97cp-57},
    {0x1.5b00000000000p-1, -0x1.3772662bfd85bp-2, 0x1.b5629d8117de7p-59},
    {0x1.5a00000000000p-1, -0x1.347dd9a987d55p-2, 0x1.4dd4c580919f8p-57},
    {0x1.5900000000000p-1, -0x1.31871c9544185p-2, 0x1.51acc4c09b379p-60},
    {0x1.5800000000000p-1, -0x1.2e8e2bae11d31p-2, 0x1.8f4cdb95ebdf9p-56},
    {0x1.5800000000000p-1, -0x1.2e8e2bae11d31p-2, 0x1.8f4cdb95ebdf9p-56},
    {0x1.5700000000000p-1, -0x1.2b9303ab89d25p-2, 0x1.896b5fd852ad4p-56},
    {0x1.5600000000000p-1, -0x1.2895a13de86a3p-2, -0x1.7ad24c13f040ep-56},
    {0x1.5500000000000p-1, -0x1.2596010df763ap-2, 0x1.0f76c57075e9ep-58},
    {0x1.5400000000000p-1, -0x1.22941fbcf7966p-2, 0x1.76f5eb09628afp-56},
    {0x1.5300000000000p-1, -0x1.1f8ff9e48a2f3p-2, 0x1.c9fdf9a0c4b07p-56},
    {0x1.5200000000000p-1, -0x1.1c898c16999fbp-2, 0x1.0e5c62aff1c44p-60},
    {0x1.5100000000000p-1, -0x1.1980d2dd4236fp-2, -0x1.9d3d1b0e4d147p-56},
    {0x1.5100000000000p-1, -0x1.1980d2dd4236fp-2, -0x1.9d3d1b0e4d147p-56},
    {0x1.5000000000000p-1, -0x1.1675cababa60ep-2, -0x1.ce63eab883717p-61},
    {0x1.4f00000000000p-1, -0x1.136870293a8b0p-2, -0x1.7b66298edd24ap-56},
    {0x1.4e00000000000p-1, -0x1.1058bf9ae4ad5p-2, -0x1.89fa0ab4cb31dp-58},
    {0x1.4d00000000000p-1, -0x1.0d46b579ab74bp-2, -0x1.03ec81c3cbd92p-57},
    {0x1.4c00000000000p-1, -0x1.0a324e27390e3p-2, -0x1.7dcfde8061c03p-56},
    {0x1.4b00000000000p-1, -0x1.071b85fcd590dp-2, -0x1.d1707f97bde80p-58},
    {0x1.4b00000000000p-1, -0x1.071b85fcd590dp-2, -0x1.d1707f97bde80p-58},
    {0x1.4a00000000000p-1, -0x1.0402594b4d041p-2, 0x1.28ec217a5022dp-57},
    {0x1.4900000000000p-1, -0x1.00e6c45ad501dp-2, 0x1.cb9568ff6feadp-57},
    {0x1.4800000000000p-1, -0x1.fb9186d5e3e2bp-3, 0x1.caaae64f21acbp-57},
    {0x1.4700000000000p-1, -0x1.f550a564b7b37p-3, -0x1.c5f6dfd018c37p-61},
    {0x1.4600000000000p-1, -0x1.ef0adcbdc5936p-3, -0x1.48637950dc20dp-57},
    {0x1.4600000000000p-1, -0x1.ef0adcbdc5936p-3, -0x1.48637950dc20dp-57},
    {0x1.4500000000000p-1, -0x1.e8c0252aa5a60p-3, 0x1.6e03a39bfc89bp-59},
    {0x1.4400000000000p-1, -0x1.e27076e2af2e6p-3, 0x1.61578001e0162p-59},
    {0x1.4300000000000p-1, -0x1.dc1bca0abec7dp-3, -0x1.834c51998b6fcp-57},
    {0x1.4200000000000p-1, -0x1.d5c216b4fbb91p-3, -0x1.6e443597e4d40p-57},
    {0x1.4200000000000p-1, -0x1.d5c216b4fbb91p-3, -0x1.6e443597e4d40p-57},
    {0x1.4100000000000p-1, -0x1.cf6354e09c5dcp-3, -0x1.239a07d55b695p-57},
    {0x1.4000000000000p-1, -0x1.c8ff7c79a9a22p-3, 0x1.4f689f8434012p-57},
    {0x1.3f00000000000p-1, -0x1.c2968558c18c1p-3, 0x1.73dee38a3fb6bp-57},
    {0x1.3f00000000000p-1, -0x1.c2968558c18c1p-3, 0x1.73dee38a3fb6bp-57},
    {0x1.3e00000000000p-1, -0x1.bc286742d8cd6p-3, -0x1.4fce744870f55p-58},
    {0x1.3d00000000000p-1, -0x1.b5b519e8fb5a4p-3, -0x1.ba27fdc19e1a0p-57},
    {0x1.3c00000000000p-1, -0x1.af3c94e80bff3p-3, 0x1.398cff3641985p-58},
    {0x1.3b00000000000p-1, -0x1.a8becfc882f19p-3, 0x1.e8c37918c39ebp-58},
    {0x1.3b00000000000p-1, -0x1.a8becfc882f19p-3, 0x1.e8c37918c39ebp-58},
    {0x1.3a00000000000p-1, -0x1.a23bc1fe2b563p-3, -0x1.93711b07a998cp-59},
    {0x1.3900000000000p-1, -0x1.9bb362e7dfb83p-3, -0x1.575e31f003e0cp-57},
    {0x1.3800000000000p-1, -0x1.9525a9cf456b4p-3, -0x1.d904c1d4e2e26p-57},
    {0x1.3800000000000p-1, -0x1.9525a9cf456b4p-3, -0x1.d904c1d4e2e26p-57},
    {0x1.3700000000000p-1, -0x1.8e928de886d41p-3, 0x1.569d851a56770p-57},
    {0x1.3600000000000p-1, -0x1.87fa06520c911p-3, 0x1.bf7fdbfa08d9ap-57},
    {0x1.3500000000000p-1, -0x1.815c0a14357ebp-3, 0x1.4be48073a0564p-58},
    {0x1.3500000000000p-1, -0x1.815c0a14357ebp-3, 0x1.4be48073a0564p-58},
    {0x1.3400000000000p-1, -0x1.7ab890210d909p-3, -0x1.be36b2d6a0608p-59},
    {0x1.3300000000000p-1, -0x1.740f8f54037a5p-3, 0x1.b264062a84cdbp-58},
    {0x1.3300000000000p-1, -0x1.740f8f54037a5p-3, 0x1.b264062a84cdbp-58},
    {0x1.3200000000000p-1, -0x1.6d60fe719d21dp-3, 0x1.caae268ecd179p-57},
    {0x1.3100000000000p-1, -0x1.66acd4272ad51p-3, 0x1.0900e4e1ea8b2p-58},
    {0x1.3000000000000p-1, -0x1.5ff3070a793d4p-3, 0x1.bc60efafc6f6ep-58},
    {0x1.3000000000000p-1, -0x1.5ff3070a793d4p-3, 0x1.bc60efafc6f6ep-58},
    {0x1.2f00000000000p-1, -0x1.59338d9982086p-3, 0x1.65d22aa8ad7cfp-58},
    {0x1.2e00000000000p-1, -0x1.526e5e3a1b438p-3, 0x1.746ff8a470d3ap-57},
    {0x1.2e00000000000p-1, -0x1.526e5e3a1b438p-3, 0x1.746ff8a470d3ap-57},
    {0x1.2d00000000000p-1, -0x1.4ba36f39a55e5p-3, -0x1.68981bcc36756p-57},
    {0x1.2c00000000000p-1, -0x1.44d2b6ccb7d1ep-3, -0x1.9f4f6543e1f88p-57},
    {0x1.2c00000000000p-1, -0x1.44d2b6ccb7d1ep-3, -0x1.9f4f6543e1f88p-57},
    {0x1.2b00000000000p-1, -0x1.3dfc2b0ecc62ap-3, 0x1.ab3a8e7d81017p-58},
    {0x1.2a00000000000p-1, -0x1.371fc201e8f74p-3, -0x1.de6cb62af18a0p-58},
    {0x1.2a00000000000p-1, -0x1.371fc201e8f74p-3, -0x1.de6cb62af18a0p-58},
    {0x1.2900000000000p-1, -0x1.303d718e47fd3p-3, 0x1.6b9c7d96091fap-63},
    {0x1.2800000000000p-1, -0x1.29552f81ff523p-3, -0x1.301771c407dbfp-57},
    {0x1.2800000000000p-1, -0x1.29552f81ff523p-3, -0x1.301771c407dbfp-57},
    {0x1.2700000000000p-1, -0x1.2266f190a5acbp-3, -0x1.f547bf1809e88p-57},
    {0x1.2600000000000p-1, -0x1.1b72ad52f67a0p-3, -0x1.483023472cd74p-58},
    {0x1.2600000000000p-1, -0x1.1b72ad52f67a0p-3, -0x1.483023472cd74p-58},
    {0x1.2500000000000p-1, -0x1.14785846742acp-3, -0x1.a28813e3a7f07p-57},
    {0x1.2400000000000p-1, -0x1.0d77e7cd08e59p-3, -0x1.9a5dc5e9030acp-57},
    {0x1.2400000000000p-1, -0x1.0d77e7cd08e59p-3, -0x1.9a5dc5e9030acp-57},
    {0x1.2300000000000p-1, -0x1.0671512ca596ep-3, -0x1.50c647eb86499p-58},
    {0x1.2200000000000p-1, -0x1.fec9131dbeabbp-4, 0x1.5746b9981b36cp-58},
    {0x1.2200000000000p-1, -0x1.fec9131dbeabbp-4, 0x1.5746b9981b36cp-58},
    {0x1.2100000000000p-1, -0x1.f0a30c01162a6p-4, -0x1.85f325c5bbacdp-58},
    {0x1.2000000000000p-1, -0x1.e27076e2af2e6p-4, 0x1.61578001e0162p-60},
    {0x1.2000000000000p-1, -0x1.e27076e2af2e6p-4, 0x1.61578001e0162p-60},
    {0x1.1f00000000000p-1, -0x1.d4313d66cb35dp-4, -0x1.790dd951d90fap-58},
    {0x1.1e00000000000p-1, -0x1.c5e548f5bc743p-4, -0x1.5d617ef8161b1p-60},
    {0x1.1e00000000000p-1, -0x1.c5e548f5bc743p-4, -0x1.5d617ef8161b1p-60},
    {0x1.1d00000000000p-1, -0x1.b78c82bb0eda1p-4, -0x1.0878cf0327e21p-61},
    {0x1.1d00000000000p-1, -0x1.b78c82bb0eda1p-4, -0x1.0878cf0327e21p-61},
    {0x1.1c00000000000p-1, -0x1.a926d3a4ad563p-4, -0x1.942f48aa70ea9p-58},
    {0x1.1b00000000000p-1, -0x1.9ab42462033adp-4, 0x1.2099e1c184e8ep-59},
    {0x1.1b00000000000p-1, -0x1.9ab42462033adp-4, 0x1.2099e1c184e8ep-59},
    {0x1.1a00000000000p-1, -0x1.8c345d6319b21p-4, 0x1.4a697ab3424a9p-61},
    {0x1.1a00000000000p-1, -0x1.8c345d6319b21p-4, 0x1.4a697ab3424a9p-61},
    {0x1.1900000000000p-1, -0x1.7da766d7b12cdp-4, 0x1.eeedfcdd94131p-58},
    {0x1.1800000000000p-1, -0x1.6f0d28ae56b4cp-4, 0x1.906d99184b992p-58},
    {0x1.1800000000000p-1, -0x1.6f0d28ae56b4cp-4, 0x1.906d99184b992p-58},
    {0x1.1700000000000p-1, -0x1.60658a93750c4p-4, 0x1.388458ec21b6ap-58},
    {0x1.1700000000000p-1, -0x1.60658a93750c4p-4, 0x1.388458ec21b6ap-58},
    {0x1.1600000000000p-1, -0x1.51b073f06183fp-4, -0x1.a49e39a1a8be4p-58},
    {0x1.1500000000000p-1, -0x1.42edcbea646f0p-4, -0x1.ddd4f935996c9p-59},
    {0x1.1500000000000p-1, -0x1.42edcbea646f0p-4, -0x1.ddd4f935996c9p-59},
    {0x1.1400000000000p-1, -0x1.341d7961bd1d1p-4, 0x1.b599f227becbbp-58},
    {0x1.1400000000000p-1, -0x1.341d7961bd1d1p-4, 0x1.b599f227becbbp-58},
    {0x1.1300000000000p-1, -0x1.253f62f0a1417p-4, 0x1.c125963fc4cfdp-62},
    {0x1.1200000000000p-1, -0x1.16536eea37ae1p-4, 0x1.79da3e8c22cdap-60},
    {0x1.1200000000000p-1, -0x1.16536eea37ae1p-4, 0x1.79da3e8c22cdap-60},
    {0x1.1100000000000p-1, -0x1.075983598e471p-4, -0x1.80da5333c45b8p-59},
    {0x1.1100000000000p-1, -0x1.075983598e471p-4, -0x1.80da5333c45b8p-59},
    {0x1.1000000000000p-1, -0x1.f0a30c01162a6p-5, -0x1.85f325c5bbacdp-59},
    {0x1.1000000000000p-1, -0x1.f0a30c01162a6p-5, -0x1.85f325c5bbacdp-59},
    {0x1.0f00000000000p-1, -0x1.d276b8adb0b52p-5, -0x1.1e3c53257fd47p-61},
    {0x1.0f00000000000p-1, -0x1.d276b8adb0b52p-5, -0x1.1e3c53257fd47p-61},
    {0x1.0e00000000000p-1, -0x1.b42dd711971bfp-5, 0x1.eb9759c130499p-60},
    {0x1.0d00000000000p-1, -0x1.95c830ec8e3ebp-5, -0x1.f5a0e80520bf2p-59},
    {0x1.0d00000000000p-1, -0x1.95c830ec8e3ebp-5, -0x1.f5a0e80520bf2p-59},
    {0x1.0c00000000000p-1, -0x1.77458f632dcfcp-5, -0x1.18d3ca87b9296p-59},
    {0x1.0c00000000000p-1, -0x1.77458f632dcfcp-5, -0x1.18d3ca87b9296p-59},
    {0x1.0b00000000000p-1, -0x1.58a5bafc8e4d5p-5, 0x1.ce55c2b4e2b72p-59},
    {0x1.0b00000000000p-1, -0x1.58a5bafc8e4d5p-5, 0x1.ce55c2b4e2b72p-59},
    {0x1.0a00000000000p-1, -0x1.39e87b9febd60p-5, 0x1.5bfa937f551bbp-59},
    {0x1.0a00000000000p-1, -0x1.39e87b9febd60p-5, 0x1.5bfa937f551bbp-59},
    {0x1.0900000000000p-1, -0x1.1b0d98923d980p-5, 0x1.e9ae889bac481p-60},
    {0x1.0900000000000p-1, -0x1.1b0d98923d980p-5, 0x1.e9ae889bac481p-60},
    {0x1.0800000000000p-1, -0x1.f829b0e783300p-6, -0x1.33e3f04f1ef23p-60},
    {0x1.0700000000000p-1, -0x1.b9fc027af9198p-6, 0x1.0ae69229dc868p-64},
    {0x1.0700000000000p-1, -0x1.b9fc027af9198p-6, 0x1.0ae69229dc868p-64},
    {0x1.0600000000000p-1, -0x1.7b91b07d5b11bp-6, 0x1.5b602ace3a510p-60},
    {0x1.0600000000000p-1, -0x1.7b91b07d5b11bp-6, 0x1.5b602ace3a510p-60},
    {0x1.0500000000000p-1, -0x1.3cea44346a575p-6, 0x1.0cb5a902b3a1cp-62},
    {0x1.0500000000000p-1, -0x1.3cea44346a575p-6, 0x1.0cb5a902b3a1cp-62},
    {0x1.0400000000000p-1, -0x1.fc0a8b0fc03e4p-7, 0x1.83092c59642a1p-62},
    {0x1.0400000000000p-1, -0x1.fc0a8b0fc03e4p-7, 0x1.83092c59642a1p-62},
    {0x1.0300000000000p-1, -0x1.7dc475f810a77p-7, 0x1.16d7687d3df21p-62},
    {0x1.0300000000000p-1, -0x1.7dc475f810a77p-7, 0x1.16d7687d3df21p-62},
    {0x1.0200000000000p-1, -0x1.fe02a6b106789p-8, 0x1.e44b7e3711ebfp-67},
    {0x1.0200000000000p-1, -0x1.fe02a6b106789p-8, 0x1.e44b7e3711ebfp-67},
    {0x1.0100000000000p-1, -0x1.ff00aa2b10bc0p-9, -0x1.2821ad5a6d353p-63},
    {0x1.0100000000000p-1, -0x1.ff00aa2b10bc0p-9, -0x1.2821ad5a6d353p-63},
    {0x1.0000000000000p-1, 0x0.0p+0, 0x0.0p+0},
};

// ln 2 = kLn2Hi + kLn2Lo + O(2^-102): kLn2Hi has 42 bits, so e·kLn2Hi is exact for |e| < 2^11.
constexpr double kLn2Hi = 0x1.62e42fefa3800p-1;
constexpr double kLn2Lo = 0x1.ef35793c76730p-45;

struct LogResult {
  DoubleDouble value;
  // A bound on the absolute error, 2^-76 everywhere, or 2^-68·|value| where that is smaller.
  double absoluteError;
};

// log(x) for a positive finite x. Error: the table is rounded to 2^-107, t and t − t²/2 are
// exact, the tail t³·(1/3 − t/4 + … − t^7/10) is below 2^-24/3 and carries at most 4.1·2^-53 of
// itself from rounding (the terms from t^11 on stay below 2^-91), e·ln2 is within 2^-85, and the
// final sums within 2^-94. That is 2^-76.5 absolute when |t| < 2^-8 (the intervals around 1, where
// it is also 2^-68.5 relative because the tail is t²/3 of the result there), and 2^-77.4 absolute
// elsewhere, where |log x| >= 2^-9 makes it 2^-68.4 relative.
LogResult LogDoubleDouble(double x) {
  std::uint64_t bits = std::bit_cast<std::uint64_t>(x);
  int e = -1023;
  if (bits < 0x0010000000000000) {  // subnormal: scale into the normal range first
    bits = std::bit_cast<std::uint64_t>(x * 0x1p52);
    e -= 52;
  }
  e += static_cast<int>(bits >> 52);
  const int index = static_cast<int>((bits >> 44) & 0xFF);
  if (index >= kLogUpperHalfStart) {
    ++e;
  }
  const LogEntry& entry = kLogTable[index];

  // t = m·r − 1 exactly: m without its last nine bits times r fits 53 bits, the rest too.
  const std::uint64_t mantissa = (bits & 0x000FFFFFFFFFFFFF) | 0x3FF0000000000000;
  const double m = std::bit_cast<double>(mantissa);
  const double mHead = std::bit_cast<double>(mantissa & ~std::uint64_t{0x1FF});
  const double t = (mHead * entry.r - 1.0) + (m - mHead) * entry.r;

  const DoubleDouble square = TwoProduct(t, t);
  const DoubleDouble head = FastTwoSum(t, -0.5 * square.hi);  // t − t²/2, exact
  // 1/3 − t/4 + … − t^7/10 by Estrin's scheme, for a shorter chain of dependent operations.
  const double t2 = square.hi;
  const double t4 = t2 * t2;
  const double series = ((1.0 / 3 - t / 4) + t2 * (1.0 / 5 - t / 6)) +
                        t4 * ((1.0 / 7 - t / 8) + t2 * (1.0 / 9 - t / 10));
  const double tail = square.hi * t * series;

  const double eLn2 = e * kLn2Hi;                            // exact
  const DoubleDouble tableSum = FastTwoSum(eLn2, entry.hi);  // |e·ln2| > |entry| unless e = 0
  const DoubleDouble headSum = TwoSum(tableSum.hi, head.hi);
  // Grouped so that the terms known early are summed while the series is still being evaluated.
  const double early = (tableSum.lo + entry.lo) + e * kLn2Lo;
  const double low = ((early + headSum.lo) + (head.lo - 0.5 * square.lo)) + tail;
  const DoubleDouble value = FastTwoSum(headSum.hi, low);
  const double relativeBound = 0x1p-68 * std::fabs(value.hi);
  return {value, relativeBound < 0x1p-76 ? relativeBound : 0x1p-76};
}

// ---------------------------------------------------------------------------------------------
// Fast exponential of a double-double z with |z| <= 708 (a normal result).
//
// z = (128·k + j)·ln2/128 + r with |r| <= ln2/256 + 2^-45 < 0.0028; exp(z) = 2^k · 2^(j/128) ·
// exp(r). exp(r) = 1 + r + r²/2 + r³·(1/6 + … + r^4/5040) (+ the low part of r to first order):
// the terms from r^8 on stay below 2^-83, the tail below 2^-28 carries 2^-51 of itself from
// rounding, the table is rounded to 2^-107 and the products and sums add 2^-100: 2^-78.7 relative
// in all, on top of the error that z brings.

// 2^(j/128) rounded to double-double with 400-bit arithmetic (mpmath).
constexpr DoubleDouble kExp2Table[128] = {
    {0x1.0000000000000p+0, 0x0.0p+0},
    {0x1.0163da9fb3335p+0, 0x1.b61299ab8cdb7p-54},
    {0x1.02c9a3e778061p+0, -0x1.19083535b085dp-56},
    {0x1.04315e86e7f85p+0, -0x1.0a31c1977c96ep-54},
    {0x1.059b0d3158574p+0, 0x1.d73e2a475b465p-55},
    {0x1.0706b29ddf6dep+0, -0x1.c91dfe2b13c27p-55},
    {0x1.0874518759bc8p+0, 0x1.186be4bb284ffp-57},
    {0x1.09e3ecac6f383p+0, 0x1.1487818316136p-54},
    {0x1.0b5586cf9890fp+0, 0x1.8a62e4adc610bp-54},
    {0x1.0cc922b7247f7p+0, 0x1.01edc16e24f71p-54},
    {0x1.0e3ec32d3d1a2p+0, 0x1.03a1727c57b53p-59},
    {0x1.0fb66affed31bp+0, -0x1.b9bedc44ebd7bp-57},
    {0x1.11301d0125b51p+0, -0x1.6c51039449b3ap-54},
    {0x1.12abdc06c31ccp+0, -0x1.1b514b36ca5c7p-58},
    {0x1.1429aaea92de0p+0, -0x1.32fbf9af1369ep-54},
    {0x1.15a98c8a58e51p+0, 0x1.2406ab9eeab0ap-55},
    {0x1.172b83c7d517bp+0, -0x1.19041b9d78a76p-55},
    {0x1.18af9388c8deap+0, -0x1.11023d1970f6cp-54},
    {0x1.1a35beb6fcb75p+0, 0x1.e5b4c7b4968e4p-55},
    {0x1.1bbe084045cd4p+0, -0x1.95386352ef607p-54},
    {0x1.1d4873168b9aap+0, 0x1.e016e00a2643cp-54},
    {0x1.1ed5022fcd91dp+0, -0x1.1df98027bb78cp-54},
    {0x1.2063b88628cd6p+0, 0x1.dc775814a8495p-55},
    {0x1.21f49917ddc96p+0, 0x1.2a97e9494a5eep-55},
    {0x1.2387a6e756238p+0, 0x1.9b07eb6c70573p-54},
    {0x1.251ce4fb2a63fp+0, 0x1.ac155bef4f4a4p-55},
    {0x1.26b4565e27cddp+0, 0x1.2bd339940e9d9p-55},
    {0x1.284dfe1f56381p+0, -0x1.a4c3a8c3f0d7ep-54},
    {0x1.29e9df51fdee1p+0, 0x1.612e8afad1255p-55},
    {0x1.2b87fd0dad990p+0, -0x1.10adcd6381aa4p-59},
    {0x1.2d285a6e4030bp+0, 0x1.0024754db41d5p-54},
    {0x1.2ecafa93e2f56p+0, 0x1.1ca0f45d52383p-56},
    {0x1.306fe0a31b715p+0, 0x1.6f46ad23182e4p-55},
    {0x1.32170fc4cd831p+0, 0x1.a9ce78e18047cp-55},
    {0x1.33c08b26416ffp+0, 0x1.32721843659a6p-54},
    {0x1.356c55f929ff1p+0, -0x1.b5cee5c4e4628p-55},
    {0x1.371a7373aa9cbp+0, -0x1.63aeabf42eae2p-54},
    {0x1.38cae6d05d866p+0, -0x1.e958d3c9904bdp-54},
    {0x1.3a7db34e59ff7p+0, -0x1.5e436d661f5e3p-56},
    {0x1.3c32dc313a8e5p+0, -0x1.efff8375d29c3p-54},
    {0x1.3dea64c123422p+0, 0x1.ada0911f09ebcp-55},
    {0x1.3fa4504ac801cp+0, -0x1.7d023f956f9f3p-54},
    {0x1.4160a21f72e2ap+0, -0x1.ef3691c309278p-58},
    {0x1.431f5d950a897p+0, -0x1.1c7dde35f7999p-55},
    {0x1.44e086061892dp+0, 0x1.89b7a04ef80d0p-59},
    {0x1.46a41ed1d0057p+0, 0x1.c944bd1648a76p-54},
    {0x1.486a2b5c13cd0p+0, 0x1.3c1a3b69062f0p-56},
    {0x1.4a32af0d7d3dep+0, 0x1.9cb62f3d1be56p-54},
    {0x1.4bfdad5362a27p+0, 0x1.d4397afec42e2p-56},
    {0x1.4dcb299fddd0dp+0, 0x1.8ecdbbc6a7833p-54},
    {0x1.4f9b2769d2ca7p+0, -0x1.4b309d25957e3p-54},
    {0x1.516daa2cf6642p+0, -0x1.f768569bd93efp-55},
    {0x1.5342b569d4f82p+0, -0x1.07abe1db13cadp-55},
    {0x1.551a4ca5d920fp+0, -0x1.d689cefede59bp-55},
    {0x1.56f4736b527dap+0, 0x1.9bb2c011d93adp-54},
    {0x1.58d12d497c7fdp+0, 0x1.295e15b9a1de8p-55},
    {0x1.5ab07dd485429p+0, 0x1.6324c054647adp-54},
    {0x1.5c9268a5946b7p+0, 0x1.c4b1b816986a2p-60},
    {0x1.5e76f15ad2148p+0, 0x1.ba6f93080e65ep-54},
    {0x1.605e1b976dc09p+0, -0x1.3e2429b56de47p-54},
    {0x1.6247eb03a5585p+0, -0x1.383c17e40b497p-54},
    {0x1.6434634ccc320p+0, -0x1.c483c759d8933p-55},
    {0x1.6623882552225p+0, -0x1.bb60987591c34p-54},
    {0x1.68155d44ca973p+0, 0x1.038ae44f73e65p-57},
    {0x1.6a09e667f3bcdp+0, -0x1.bdd3413b26456p-54},
    {0x1.6c012750bdabfp+0, -0x1.2895667ff0b0dp-56},
    {0x1.6dfb23c651a2fp+0, -0x1.bbe3a683c88abp-57},
    {0x1.6ff7df9519484p+0, -0x1.83c0f25860ef6p-55},
    {0x1.71f75e8ec5f74p+0, -0x1.16e4786887a99p-55},
    {0x1.73f9a48a58174p+0, -0x1.0a8d96c65d53cp-54},
    {0x1.75feb564267c9p+0, -0x1.0245957316dd3p-54},
    {0x1.780694fde5d3fp+0, 0x1.866b80a02162dp-54},
    {0x1.7a11473eb0187p+0, -0x1.41577ee04992fp-55},
    {0x1.7c1ed0130c132p+0, 0x1.f124cd1164dd6p-54},
    {0x1.7e2f336cf4e62p+0, 0x1.05d02ba15797ep-56},
    {0x1.80427543e1a12p+0, -0x1.27c86626d972bp-54},
    {0x1.82589994cce13p+0, -0x1.d4c1dd41532d8p-54},
    {0x1.8471a4623c7adp+0, -0x1.8d684a341cdfbp-55},
    {0x1.868d99b4492edp+0, -0x1.fc6f89bd4f6bap-54},
    {0x1.88ac7d98a6699p+0, 0x1.994c2f37cb53ap-54},
    {0x1.8ace5422aa0dbp+0, 0x1.6e9f156864b27p-54},
    {0x1.8cf3216b5448cp+0, -0x1.0d55e32e9e3aap-56},
    {0x1.8f1ae99157736p+0, 0x1.5cc13a2e3976cp-55},
    {0x1.9145b0b91ffc6p+0, -0x1.dd6792e582524p-54},
    {0x1.93737b0cdc5e5p+0, -0x1.75fc781b57ebcp-57},
    {0x1.95a44cbc8520fp+0, -0x1.64b7c96a5f039p-56},
    {0x1.97d829fde4e50p+0, -0x1.d185b7c1b85d1p-54},
    {0x1.9a0f170ca07bap+0, -0x1.173bd91cee632p-54},
    {0x1.9c49182a3f090p+0, 0x1.c7c46b071f2bep-56},
    {0x1.9e86319e32323p+0, 0x1.824ca78e64c6ep-56},
    {0x1.a0c667b5de565p+0, -0x1.359495d1cd533p-54},
    {0x1.a309bec4a2d33p+0, 0x1.6305c7ddc36abp-54},
    {0x1.a5503b23e255dp+0, -0x1.d2f6edb8d41e1p-54},
    {0x1.a799e1330b358p+0, 0x1.bcb7ecac563c7p-54},
    {0x1.a9e6b5579fdbfp+0, 0x1.0fac90ef7fd31p-54},
    {0x1.ac36bbfd3f37ap+0, -0x1.f9234cae76cd0p-55},
    {0x1.ae89f995ad3adp+0, 0x1.7a1cd345dcc81p-54},
    {0x1.b0e07298db666p+0, -0x1.bdef54c80e425p-54},
    {0x1.b33a2b84f15fbp+0, -0x1.2805e3084d708p-57},
    {0x1.b59728de5593ap+0, -0x1.c71dfbbba6de3p-54},
    {0x1.b7f76f2fb5e47p+0, -0x1.5584f7e54ac3bp-56},
    {0x1.ba5b030a1064ap+0, -0x1.efcd30e54292ep-54},
    {0x1.bcc1e904bc1d2p+0, 0x1.23dd07a2d9e84p-55},
    {0x1.bf2c25bd71e09p+0, -0x1.efdca3f6b9c73p-54},
    {0x1.c199bdd85529cp+0, 0x1.11065895048ddp-55},
    {0x1.c40ab5fffd07ap+0, 0x1.b4537e083c60ap-54},
    {0x1.c67f12e57d14bp+0, 0x1.2884dff483cadp-54},
    {0x1.c8f6d9406e7b5p+0, 0x1.1acbc48805c44p-56},
    {0x1.cb720dcef9069p+0, 0x1.503cbd1e949dbp-56},
    {0x1.cdf0b555dc3fap+0, -0x1.dd83b53829d72p-55},
    {0x1.d072d4a07897cp+0, -0x1.cbc3743797a9cp-54},
    {0x1.d2f87080d89f2p+0, -0x1.d487b719d8578p-54},
    {0x1.d5818dcfba487p+0, 0x1.2ed02d75b3707p-55},
    {0x1.d80e316c98398p+0, -0x1.11ec18beddfe8p-54},
    {0x1.da9e603db3285p+0, 0x1.c2300696db532p-54},
    {0x1.dd321f301b460p+0, 0x1.2da5778f018c3p-54},
    {0x1.dfc97337b9b5fp+0, -0x1.1a5cd4f184b5cp-54},
    {0x1.e264614f5a129p+0, -0x1.7b627817a1496p-54},
    {0x1.e502ee78b3ff6p+0, 0x1.39e8980a9cc8fp-55},
    {0x1.e7a51fbc74c83p+0, 0x1.2d522ca0c8de2p-54},
    {0x1.ea4afa2a490dap+0, -0x1.e9c23179c2893p-54},
    {0x1.ecf482d8e67f1p+0, -0x1.c93f3b411ad8cp-54},
    {0x1.efa1bee615a27p+0, 0x1.dc7f486a4b6b0p-54},
    {0x1.f252b376bba97p+0, 0x1.3a1a5bf0d8e43p-54},
    {0x1.f50765b6e4540p+0, 0x1.9d3e12dd8a18bp-54},
    {0x1.f7bfdad9cbe14p+0, -0x1.dbb12d006350ap-54},
    {0x1.fa7c1819e90d8p+0, 0x1.74853f3a5931ep-55},
    {0x1.fd3c22b8f71f1p+0, 0x1.2eb74966579e7p-57},
};

constexpr double kInvLn2Times128 = 0x1.71547652b82fep+7;
// ln2/128 in three parts (to 2^-137): the first two have 36 and 35 bits, so that their products
// with k are exact for |k| < 2^17.
constexpr double kLn2By128Hi = 0x1.62e42fefa0000p-8;
constexpr double kLn2By128Mid = 0x1.cf79abca00000p-47;
constexpr double kLn2By128Lo = -0x1.c4c67fc0d0951p-83;
constexpr double kRoundingShifter = 0x1.8p52;  // adding it rounds to an integer

struct ScaledDoubleDouble {
  DoubleDouble value;  // in [0.99, 2.02]
  int exponent;        // the result is value · 2^exponent
};

ScaledDoubleDouble ExpDoubleDouble(DoubleDouble z) {
  const double kd = (z.hi * kInvLn2Times128 + kRoundingShifter) - kRoundingShifter;
  const auto k = static_cast<std::int64_t>(kd);
  const double reduced = z.hi - kd * kLn2By128Hi;                  // exact (Sterbenz)
  const DoubleDouble rHead = TwoSum(reduced, -kd * kLn2By128Mid);  // the product exact
  const DoubleDouble r = FastTwoSum(rHead.hi, rHead.lo + (z.lo - kd * kLn2By128Lo));

  const DoubleDouble square = TwoProduct(r.hi, r.hi);
  const double r2 = square.hi;
  const double tail =
      r.hi * r2 * ((1.0 / 6 + r.hi / 24) + r2 * ((1.0 / 120 + r.hi / 720) + r2 * (1.0 / 5040)));
  const DoubleDouble linear = FastTwoSum(1.0, r.hi);
  const DoubleDouble quadratic = FastTwoSum(linear.hi, 0.5 * square.hi);
  const double low =
      ((linear.lo + 0.5 * square.lo) + (quadratic.lo + r.lo * (1.0 + r.hi * (1.0 + 0.5 * r.hi)))) +
      tail;
  const DoubleDouble expR = FastTwoSum(quadratic.hi, low);

  const DoubleDouble& table = kExp2Table[k & 127];
  const DoubleDouble product = TwoProduct(table.hi, expR.hi);
  const DoubleDouble value =
      FastTwoSum(product.hi, product.lo + (table.hi * expR.lo + table.lo * expR.hi));
  return {value, static_cast<int>(k >> 7)};
}

// 2^exponent for a normal exponent.
double PowerOfTwo(int exponent) {
  return std::bit_cast<double>(static_cast<std::uint64_t>(exponent + 1023) << 52);
}

// ---------------------------------------------------------------------------------------------
// Quad-quad arithmetic: pairs of quad numbers (113-bit significands), about 226 bits.

struct QuadQuad {
  Quad hi, lo;
};

QuadQuad QuadFastTwoSum(Quad a, Quad b) {
  const Quad s = a + b;
  return {s, b - (s - a)};
}

QuadQuad QuadTwoSum(Quad a, Quad b) {
  const Quad s = a + b;
  const Quad bb = s - a;
  return {s, (a - (s - bb)) + (b - bb)};
}

// a · b exactly (Dekker, with Veltkamp's split into halves of 57 and 56 bits). Not with fmaq:
// mingw-w64's libquadmath leaves the SSE rounding mode at toward-zero after fmaq, which would
// then round every later double and quad operation of the program the wrong way.
QuadQuad QuadTwoProduct(Quad a, Quad b) {
  const Quad splitter = Quad{0x1p57} + 1;
  const Quad ca = splitter * a;
  const Quad aHi = ca - (ca - a);
  const Quad aLo = a - aHi;
  const Quad cb = splitter * b;
  const Quad bHi = cb - (cb - b);
  const Quad bLo = b - bHi;
  const Quad p = a * b;
  return {p, ((aHi * bHi - p) + aHi * bLo + aLo * bHi) + aLo * bLo};
}

QuadQuad Add(QuadQuad a, QuadQuad b) {
  QuadQuad s = QuadTwoSum(a.hi, b.hi);
  const QuadQuad t = QuadTwoSum(a.lo, b.lo);
  s = QuadFastTwoSum(s.hi, s.lo + t.hi);
  return QuadFastTwoSum(s.hi, s.lo + t.lo);
}

QuadQuad Multiply(QuadQuad a, QuadQuad b) {
  const QuadQuad p = QuadTwoProduct(a.hi, b.hi);
  return QuadFastTwoSum(p.hi, p.lo + (a.hi * b.lo + a.lo * b.hi));
}

QuadQuad Multiply(QuadQuad a, Quad b) {
  const QuadQuad p = QuadTwoProduct(a.hi, b);
  return QuadFastTwoSum(p.hi, p.lo + a.lo * b);
}

// a / n for a small positive integer n.
QuadQuad DivideBySmallInteger(QuadQuad a, int n) {
  const Quad q = a.hi / n;
  const QuadQuad back = QuadTwoProduct(q, n);
  return QuadFastTwoSum(q, (((a.hi - back.hi) - back.lo) + a.lo) / n);
}

QuadQuad ScaleByPowerOfTwo(QuadQuad a, int exponent) {
  return {ldexpq(a.hi, exponent), ldexpq(a.lo, exponent)};
}

// ln 2 to 229 bits, each quad as the exact sum of three doubles (from 400-bit mpmath).
QuadQuad Ln2() {
  return {(Quad{0x1.62e42fefa39efp-1} + 0x1.abc9e3b39803fp-56) + 0x1.8p-111,
          (Quad{-0x1.2a17e1979b31bp-117} + 0x1.8b62d8a0d175cp-172) - 0x1.ep-226};
}

struct ScaledExpm1 {
  QuadQuad fraction;  // u: exp(a) = 2^exponent · (1 + u), |u| < 0.42, accurate relative to u
  int exponent;
};

// exp(a) for |a| < 12000. a = k·ln2 + r with |r| <= ln2/2; exp(r) − 1 from the series of
// exp(r/1024) − 1 up to its 17th power (the rest is below 2^-232 of it), then ten times
// (1 + u)² − 1 = 2u + u², which keeps u accurate relative to itself. Error below 2^-205.
ScaledExpm1 ExpQuadQuad(QuadQuad a) {
  const Quad kQuad = a.hi / Ln2().hi;
  const int k = static_cast<int>(kQuad + (kQuad < 0 ? -0.5 : 0.5));
  const QuadQuad kLn2 = Multiply(Ln2(), Quad{static_cast<double>(k)});
  const QuadQuad r = Add(a, {-kLn2.hi, -kLn2.lo});
  const QuadQuad s = ScaleByPowerOfTwo(r, -10);

  QuadQuad series{1, 0};  // 1 + s/2·(1 + s/3·(1 + … (1 + s/17)))
  for (int n = 17; n >= 2; --n) {
    series = Add({1, 0}, DivideBySmallInteger(Multiply(s, series), n));
  }
  QuadQuad u = Multiply(s, series);
  for (int i = 0; i < 10; ++i) {
    u = Add(ScaleByPowerOfTwo(u, 1), Multiply(u, u));
  }
  return {u, k};
}

// log(x) for a positive finite x: libquadmath's logq (error near 2^-112) refined by one Newton
// step, log x = y0 + log1p(t) with t = x·exp(−y0) − 1 = (x·2^k − 1) + x·2^k·u, whose first part
// is exact; t is below 2^-100, so t − t²/2 is log1p(t) to 2^-300. Relative error below 2^-200,
// also next to x = 1 because u is accurate relative to itself.
QuadQuad LogQuadQuad(double x) {
  const Quad y0 = logq(x);
  const ScaledExpm1 inverse = ExpQuadQuad({-y0, 0});
  const Quad scaledX = ldexpq(x, inverse.exponent);
  const QuadQuad t = Add({scaledX - 1, 0}, Multiply(inverse.fraction, scaledX));
  const QuadQuad halfSquare = ScaleByPowerOfTwo(Multiply(t, t), -1);
  return Add({y0, 0}, Add(t, {-halfSquare.hi, -halfSquare.lo}));
}

// The nearest double to a (hi + lo), with subnormal and overflowing results. Values within 2^-180
// of the midpoint between two doubles count as on it and go to the even one.
double RoundToDouble(QuadQuad a) {
  const Quad twoTo1024 = ldexpq(1, 1024);
  if (a.hi >= twoTo1024) {
    return kInfinity;
  }
  double nearest = static_cast<double>(a.hi);  // correctly rounded by the quad library
  if (std::isinf(nearest)) {
    nearest = std::numeric_limits<double>::max();
  }
  const Quad offset = a.hi - nearest;  // exact: a.hi and nearest are within one double step
  if (offset == 0 && a.lo == 0) {
    return nearest;
  }
  const bool upward = offset > 0 || (offset == 0 && a.lo > 0);
  const double neighbour = std::nextafter(nearest, upward ? kInfinity : -kInfinity);
  const Quad neighbourValue = std::isinf(neighbour) ? twoTo1024 : Quad{neighbour};
  const Quad halfStep = (neighbourValue - nearest) / 2;
  const Quad beyondMidpoint = (offset - halfStep) + a.lo;  // first difference exact
  const Quad tieTolerance = ldexpq(a.hi < 0 ? -a.hi : a.hi, -180);
  if ((beyondMidpoint < 0 ? -beyondMidpoint : beyondMidpoint) <= tieTolerance) {
    const bool nearestIsEven = (std::bit_cast<std::uint64_t>(nearest) & 1) == 0;
    return nearestIsEven ? nearest : neighbour;
  }
  return (beyondMidpoint > 0) == upward ? neighbour : nearest;
}

}  // namespace

std::optional<double> FastLog(double x) {
  const LogResult log = LogDoubleDouble(x);
  // 2^-67 relative covers the 2^-68.4 proven above with the margin RoundingIsDecided asks for.
  if (!RoundingIsDecided(log.value, 0x1p-67 * std::fabs(log.value.hi))) {
    return std::nullopt;
  }
  return log.value.hi + log.value.lo;
}

std::optional<double> FastPow(double x, double y) {
  const LogResult log = LogDoubleDouble(x);
  const double zHi = y * log.value.hi;
  if (!(std::fabs(zHi) <= 708)) {  // leave results near or beyond the normal range to the quads
    return std::nullopt;
  }
  // |y| <= 708/|log x| < 2^63 here, so the product's split cannot overflow.
  const DoubleDouble product = TwoProduct(y, log.value.hi);
  const DoubleDouble z = FastTwoSum(product.hi, product.lo + y * log.value.lo);
  const ScaledDoubleDouble power = ExpDoubleDouble(z);
  // z is off by |y|·(error of log) + 2^-95, exp adds 2^-78.7 relative; 2^-77 covers both the
  // latter and the margin of RoundingIsDecided.
  const double relativeError = std::fabs(y) * log.absoluteError * 0x1.01p0 + 0x1p-77;
  if (!RoundingIsDecided(power.value, relativeError * power.value.hi)) {
    return std::nullopt;
  }
  return (power.value.hi + power.value.lo) * PowerOfTwo(power.exponent);
}

double AccurateLog(double x) {
  return RoundToDouble(LogQuadQuad(x));
}

double AccuratePow(double x, double y) {
  const QuadQuad z = Multiply(LogQuadQuad(x), Quad{y});
  // Beyond these the result rounds to +inf (e^711 > 2^1025) or to +0 (e^-746 < 2^-1076).
  if (z.hi > 711) {
    return kInfinity;
  }
  if (z.hi < -746) {
    return 0;
  }
  const ScaledExpm1 power = ExpQuadQuad(z);
  const QuadQuad value = Add({1, 0}, power.fraction);
  return RoundToDouble(ScaleByPowerOfTwo(value, power.exponent));
}

}  // namespace correctly_rounded_detail

using correctly_rounded_detail::AccurateLog;
using correctly_rounded_detail::AccuratePow;
using correctly_rounded_detail::FastLog;
using correctly_rounded_detail::FastPow;

double CorrectlyRoundedLog(double x) {
  if (std::isnan(x)) {
    return x;
  }
  if (x == 0) {
    return -kInfinity;
  }
  if (x < 0) {
    return std::numeric_limits<double>::quiet_NaN();
  }
  if (std::isinf(x)) {
    return x;
  }
  if (const std::optional<double> fast = FastLog(x)) {
    return *fast;
  }
  return AccurateLog(x);
}

namespace {

bool IsOddInteger(double y) {
  return std::fabs(y) < 0x1p53 && std::trunc(y) == y && std::fmod(y, 2) != 0;
}

bool IsInteger(double y) {
  return std::isfinite(y) && std::trunc(y) == y;
}

// |x|^y for a finite x ≠ 0 and a finite y ≠ 0.
double PowOfMagnitude(double x, double y) {
  const double magnitude = std::fabs(x);
  if (const std::optional<double> fast = FastPow(magnitude, y)) {
    return *fast;
  }
  return AccuratePow(magnitude, y);
}

}  // namespace

double CorrectlyRoundedPow(double x, double y) {
  if (y == 0 || x == 1) {
    return 1;
  }
  if (std::isnan(x) || std::isnan(y)) {
    return x + y;
  }
  if (std::isinf(y)) {
    const double magnitude = std::fabs(x);
    if (magnitude == 1) {
      return 1;
    }
    return (magnitude < 1) == (y < 0) ? kInfinity : 0.0;
  }
  if (x == 0 || std::isinf(x)) {
    // pow(±inf, y) = pow(±0, −y) with the signs of zero and infinity swapped.
    const bool large = (x == 0) == (y < 0);
    const double magnitude = large ? kInfinity : 0.0;
    return std::signbit(x) && IsOddInteger(y) ? -magnitude : magnitude;
  }
  if (x < 0) {
    if (!IsInteger(y)) {
      return std::numeric_limits<double>::quiet_NaN();
    }
    const double power = PowOfMagnitude(x, y);
    return IsOddInteger(y) ? -power : power;
  }
  return PowOfMagnitude(x, y);
}

}  // namespace vitkor
