// The filament's field by the complete elliptic integrals, the dipole ring's by its derivative.
#include "ring_fields.h"

#include <cmath>
#include <numbers>

#include "elliptic.h"

namespace vitkor {

namespace {

// What the fields of two coaxial filaments at each other share: the elliptic integrals of their
// modulus, 1/(2π·far) and E/near².
struct SharedTerms {
  double K;
  double scale;
  double eOverNear2;
};

SharedTerms Shared(double R, double r, double zeta) {
  const double near2 = (R - r) * (R - r) + zeta * zeta;
  const double far2 = (R + r) * (R + r) + zeta * zeta;
  const double inverseFar2 = 1 / far2;
  const double k2 = 4 * R * r * inverseFar2;
  const EllipticAgm agm = CompleteEllipticAgm(std::sqrt(k2), std::sqrt(near2 * inverseFar2));
  const double K = agm.ellipticK;
  const double E = K * (1 - k2 / 2 - agm.series);
  return {
      .K = K, .scale = std::sqrt(inverseFar2) / (2 * std::numbers::pi), .eOverNear2 = E / near2};
}

// The field of the filament of radius R at (r, zeta).
MeridianField FieldAt(const SharedTerms& s, double R, double r, double zeta) {
  return {.radial = s.scale * zeta / r * (-s.K + (R * R + r * r + zeta * zeta) * s.eOverNear2),
          .axial = s.scale * (s.K + (R * R - r * r - zeta * zeta) * s.eOverNear2)};
}

}  // namespace

FilamentPairFields RingFilamentFields(double first, double second, double zeta) {
  const SharedTerms shared = Shared(first, second, zeta);
  return {.ofFirst = FieldAt(shared, first, second, zeta),
          .ofSecond = FieldAt(shared, second, first, -zeta)};
}

MeridianField RingFilamentField(double ringRadius, double r, double zeta) {
  return FieldAt(Shared(ringRadius, r, zeta), ringRadius, r, zeta);
}

std::array<double, 4> DipoleRingCoupling(double ringRadius, double r, double zeta, double step,
                                         const MeridianField& filament) {
  // φ̂ × (m_r r̂ + m_z ẑ) = m_z r̂ − m_r ẑ: the pair's field is (u·∇_source) H with u = (m_z, −m_r);
  // moving the source by +step along z is the target at zeta − step
  const MeridianField outward = RingFilamentField(ringRadius + step, r, zeta);
  const MeridianField upward = RingFilamentField(ringRadius, r, zeta - step);
  return {-(upward.radial - filament.radial) / step, (outward.radial - filament.radial) / step,
          -(upward.axial - filament.axial) / step, (outward.axial - filament.axial) / step};
}

}  // namespace vitkor
