// Natural logarithm and power rounded correctly (to nearest, ties to even) on every platform.
#pragma once

#include <optional>

// Both assume the default rounding mode (to nearest) and leave it as it is.

namespace vitkor {

// log(x), the exact natural logarithm rounded to the nearest double (ties to even), so that every
// C runtime gives the same last bit. Special values as IEEE 754 and C's log: log(±0) = -inf,
// log(x < 0) = NaN, log(-inf) = NaN, log(+inf) = +inf, log(NaN) = NaN, log(1) = +0. Sets no errno
// and raises no floating-point exception on purpose.
double CorrectlyRoundedLog(double x);

// x^y, the exact power rounded to the nearest double (ties to even), subnormal and overflowing
// results included. Special values as IEEE 754 and C's pow: pow(x, ±0) = 1 and pow(1, y) = 1 for
// any x and y (NaN too); otherwise NaN in, NaN out; pow(x < 0, y) is NaN for a finite non-integer y
// and ±|x|^y for an integer y (negative for an odd y); pow(±0, y) is ±0 (y > 0 odd integer), +0
// (other y > 0), ±inf (y < 0 odd integer) or +inf (other y < 0); pow(+inf, y) is +inf for y > 0 and
// +0 for y < 0; pow(-inf, y) is pow(-0, -y); pow(-1, ±inf) = 1; pow(x, +inf) is +0 for |x| < 1 and
// +inf for |x| > 1, pow(x, -inf) the reverse. Sets no errno, raises no exception on purpose.
double CorrectlyRoundedPow(double x, double y);

// The two stages behind the functions above, for the tests that prove them against quad precision.
// Each takes a positive finite x (and a finite y).
namespace correctly_rounded_detail {

// Double-double evaluation with a proven error bound: the correctly rounded result, or nothing
// when the result lies too close to a rounding boundary for the bound to decide.
std::optional<double> FastLog(double x);
std::optional<double> FastPow(double x, double y);

// Evaluation in pairs of quad numbers (about 2^-200 relative error), always decided.
double AccurateLog(double x);
double AccuratePow(double x, double y);

}  // namespace correctly_rounded_detail
}  // namespace vitkor
