// A straight round copper wire's response to alternating current and field, from the exact Bessel
// solution of the wire's section (uniform conductivity, no neighbours).
//
// With x = copper radius / skin depth, the wavenumber times the radius is z = (1 − j)·x (time
// factor e^{jωt}). The wire's own current gives the internal impedance per unit length
// Z = R_dc·z·J0(z)/(2·J1(z)); a uniform transverse field H drives eddy currents whose field outside
// is that of a line dipole m = α·H (per unit length), α = 2π·a²·(2·J1(z)/(z·J0(z)) − 1). The
// complex power such a dipole takes from the source of H is jωμ0/2·m·H* per unit length. Likewise a
// field whose vector potential varies as r²·cos 2θ across the section (the gradient of a near
// neighbour's field), A = F·r²·cos 2θ, takes jω·2π/μ0·a⁴·g₂·|F|² with g₂ = 4·J2(z)/(z·J1(z)) − 1.
#pragma once

#include <complex>

namespace vitkor {

// J_order(z)/J_(order−1)(z) at z = (1 − j)·x, x ≥ 0, order ≥ 1, by the backward recurrence of the
// Bessel ratios (stable for every x).
std::complex<double> BesselRatio(int order, double x);

// The three responses below at once, from one recurrence.
struct WireResponse {
  std::complex<double> skin;
  std::complex<double> polarizability;
  std::complex<double> quadrupole;
};
WireResponse RoundWireResponse(double x);

// The internal impedance of the wire per unit length divided by its DC resistance per unit length:
// real part R/R_dc of the skin effect, imaginary part ω·L_int/R_dc.
std::complex<double> SkinImpedanceRatio(double x);

// The line-dipole polarizability α divided by the copper radius squared (dimensionless): −2π for
// a perfect conductor, −jπ·x²/2 at low frequency.
std::complex<double> TransversePolarizability(double x);

// g₂ above: 0 at DC, −1 for a perfect conductor.
std::complex<double> QuadrupoleResponse(double x);

}  // namespace vitkor
