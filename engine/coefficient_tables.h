// The Nagaoka and depth-correction tables of the round-coil model and their two interpolations.
#pragma once

namespace vitkor {

// K(b/a) for short coils (b ≤ a, step 0.01 of b/a), K(a/b) for long ones (step 0.01 of a/b), and
// the depth correction k over depth/length (or length/depth for flat windings, step 0.05) by
// depth/mean diameter (step 0.05). Each table carries one repeated entry, row or column past its
// grid so that interpolating exactly at the upper end stays inside the array.
struct CoefficientTables {
  double m_nagaokaShort[102];
  double m_nagaokaLong[101];
  double m_depthCorrLong[22][22];
  double m_depthCorrFlat[22][22];

  // All four tables with the built-in values (1,171 entries), complete from construction.
  CoefficientTables();

  // Nagaoka's coefficient K for q = b/a ≥ 0, linear between grid points.
  double LookupNagaoka(double q) const;

  // Depth correction k for p = c/b ≥ 0 and 0 ≤ s = c/a < kDepthCorrectionEnd, planar through the
  // grid points (n, j), (n, j+1) and (n+1, j) of the selected table. Any other p or s ends the
  // program (std::abort), a fault of the caller.
  double LookupDepthCorrection(double p, double s) const;
};

// The end of the depth correction's grid in s = c/a (exclusive), the round model's domain.
inline constexpr double kDepthCorrectionEnd = 1.05;

// Nagaoka's coefficient of a current sheet of the given diameter and length, from the complete
// elliptic integrals (arithmetic-geometric mean); accurate to about 1e-14.
double NagaokaCoefficient(double diameter, double length);

}  // namespace vitkor
