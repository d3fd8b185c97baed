// A fast natural logarithm from IEEE basic operations only, for the sums over thousands of turns,
// and Grover's inverse hyperbolic sine on it.
#pragma once

namespace vitkor {

// log(x) within one unit in the last place, computed with additions, multiplications and one
// division (no C runtime function, no fused operations), so that every platform gives the same
// bits. About twice as fast as CorrectlyRoundedLog, which the model's formulas use (math_bench:
// BM_PortableLog against BM_CorrectlyRoundedLog); the sums over the turns call it millions of
// times, where one ulp is far below their own error.
// Special values: log(+0) = -inf, log(x < 0) and log(NaN) = NaN, log(+inf) = +inf.
double PortableLog(double x);

// log(1 + t) for t > −1 within a few units in the last place, also where 1 + t rounds: the
// logarithm of the rounded 1 + t scaled by t over its own excess (Goldberg's compensation).
double PortableLog1p(double t);

// u·asinh(u/d) of Grover's function for parallel filaments, g(u) = u·asinh(u/d) − √(u² + d²),
// given u ≥ 0, d > 0 and root = √(u² + d²): asinh(u/d) = ln(1 + u·(root + d + u)/((root + d)·d)),
// whose excess over 1 is formed without cancellation, so that filaments far apart (u ≪ d), where
// asinh(u/d) ≈ u/d, keep its relative precision.
inline double ArcSinhTimes(double magnitude, double root, double d) {
  const double rootPlusD = root + d;
  return magnitude * PortableLog1p(magnitude * (rootPlusD + magnitude) / (rootPlusD * d));
}

}  // namespace vitkor
