// The filament's field by the complete elliptic integrals, the dipole ring's by its derivative.
#include "ring_fields.h"

#include <cmath>
#include <numbers>

#include "elliptic.h"

namespace vitkor {

MeridianField RingFilamentField(double ringRadius, double r, double zeta) {
  const double R = ringRadius;
  const double near2 = (R - r) * (R - r) + zeta * zeta;
  const double far2 = (R + r) * (R + r) + zeta * zeta;
  const double far = std::sqrt(far2);
  const double kComplement = std::sqrt(near2 / far2);
  const double k = std::sqrt(4 * R * r / far2);
  const EllipticAgm agm = CompleteEllipticAgm(k, kComplement);
  const double K = agm.ellipticK;
  const double E = K * (1 - k * k / 2 - agm.series);
  const double scale = 1 / (2 * std::numbers::pi * far);
  return {.radial = scale * zeta / r * (-K + (R * R + r * r + zeta * zeta) / near2 * E),
          .axial = scale * (K + (R * R - r * r - zeta * zeta) / near2 * E)};
}

MeridianField DipoleRingField(double ringRadius, double r, double zeta, double dipoleRadial,
                              double dipoleAxial, double step) {
  // φ̂ × (m_r r̂ + m_z ẑ) = m_z r̂ − m_r ẑ: the +1 A filament sits at the source + u/2, the −1 A one
  // at − u/2, u = (m_z, −m_r); the field is (u·∇_source) H, here by central differences of size
  // `step` along the unit direction of u.
  const double ur = dipoleAxial;
  const double uz = -dipoleRadial;
  const double size = std::hypot(ur, uz);
  if (size == 0) {
    return {};
  }
  const double er = ur / size * step / 2;
  const double ez = uz / size * step / 2;
  // moving the source by +e along z is the target at zeta − e
  const MeridianField plus = RingFilamentField(ringRadius + er, r, zeta - ez);
  const MeridianField minus = RingFilamentField(ringRadius - er, r, zeta + ez);
  return {.radial = (plus.radial - minus.radial) * size / step,
          .axial = (plus.axial - minus.axial) * size / step};
}

}  // namespace vitkor
