// The filament's field by the complete elliptic integrals, the dipole ring's by its derivative.
#include "ring_fields.h"

#include <cmath>
#include <numbers>

#include "elliptic.h"

namespace vitkor {

FilamentPairFields RingFilamentFields(double first, double second, double zeta) {
  const double R = first;
  const double r = second;
  const double near2 = (R - r) * (R - r) + zeta * zeta;
  const double far2 = (R + r) * (R + r) + zeta * zeta;
  const double far = std::sqrt(far2);
  const double kComplement = std::sqrt(near2 / far2);
  const double k = std::sqrt(4 * R * r / far2);
  const EllipticAgm agm = CompleteEllipticAgm(k, kComplement);
  const double K = agm.ellipticK;
  const double E = K * (1 - k * k / 2 - agm.series);
  const double scale = 1 / (2 * std::numbers::pi * far);
  const double radialPart = scale * zeta * (-K + (R * R + r * r + zeta * zeta) / near2 * E);
  return {.ofFirst = {.radial = radialPart / r,
                      .axial = scale * (K + (R * R - r * r - zeta * zeta) / near2 * E)},
          .ofSecond = {.radial = -radialPart / R,
                       .axial = scale * (K + (r * r - R * R - zeta * zeta) / near2 * E)}};
}

MeridianField RingFilamentField(double ringRadius, double r, double zeta) {
  return RingFilamentFields(ringRadius, r, zeta).ofFirst;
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
