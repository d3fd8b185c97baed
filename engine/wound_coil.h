// The coil as wound: inductance summed over the real turns, as a check on the fast model.
//
// The turns are placed as the calculators assume: trunc(b/w) turns per layer at pitch w, centred
// in the length b, and trunc(c/w) layers, layer k at radius (or half-side) d/2 + (k − ½)·w. Round
// turns are coaxial circular filaments (Maxwell's mutual inductance, elliptic integrals by the
// arithmetic-geometric mean) with the self-inductance of a round-wire loop; square turns are four
// straight segments (Grover's partial self-inductance and mutual inductance of parallel
// filaments). Pairs that differ only in axial distance between the same two layers are grouped,
// so the work grows as layers² × turns per layer. Low frequency, uniform current in the wire.
#pragma once

#include <string>

#include "coil_engine.h"
#include "panel.h"

namespace vitkor {

struct ReferenceInductance {
  bool computed = false;
  double henries = 0;
  std::string reason;  // why it was not computed, in Russian, when !computed
  long evaluations = 0;
};

// The most turn-pair evaluations a reference may take (about half a second for square turns,
// less for round ones, on one core); larger coils are declined.
inline constexpr long kReferenceEvaluationLimit = 6'000'000;

// The inductance of the coil a press found, summed over its real turns (geometry in mm).
ReferenceInductance ComputeReferenceInductance(const FoundCoil& coil);

// Mutual inductance (H) of two coaxial circular filaments of radii r1, r2 at axial distance z (m).
double CoaxialLoopMutual(double r1, double r2, double z);

// Mutual inductance (H) of two parallel straight filaments of lengths l1 and l2 whose midpoints
// face each other at distance d (m).
double ParallelFilamentMutual(double l1, double l2, double d);

// Partial self-inductance (H) of a straight round wire of length l and radius rho (m).
double StraightWireSelf(double l, double rho);

// Self-inductance (H) of a circular loop of radius r made of round wire of radius rho (m).
double RoundLoopSelf(double r, double rho);

}  // namespace vitkor
