// Complete elliptic integrals of the first and second kind by the arithmetic-geometric mean.
#pragma once

namespace vitkor {

// For modulus k (complement k' = √(1 − k²) given as well, so that no nearly equal numbers are
// subtracted): K(k) and the series S = Σ_{n≥1} 2^(n−1)·c_n² of the mean's steps, from which
// K − E = K·(k²/2 + S) and (1 − k²/2)·K − E = K·S follow with every term positive.
struct EllipticAgm {
  double ellipticK;
  double series;
};
EllipticAgm CompleteEllipticAgm(double k, double kComplement);

}  // namespace vitkor
