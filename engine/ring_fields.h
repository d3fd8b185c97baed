// The magnetic field of a circular current filament, and of a ring of line dipoles, anywhere off
// the filament (cylindrical components, SI units, per ampere or per ampere-metre).
#pragma once

namespace vitkor {

struct MeridianField {
  double radial = 0;
  double axial = 0;
};

// H (A/m per A) at radius r > 0 and axial distance zeta from a filament of radius ringRadius.
MeridianField RingFilamentField(double ringRadius, double r, double zeta);

// H at (r, zeta) from a ring of radius ringRadius of line dipoles of moment (radial, axial) per
// unit length (A·m), the field outside an eddy-current pattern of a ring's section (a filament
// pair of opposite currents, the +1 A one displaced by dipole × φ̂ / (1 A)). `step` (m): the
// displacement of the finite differences, small against the distance.
MeridianField DipoleRingField(double ringRadius, double r, double zeta, double dipoleRadial,
                              double dipoleAxial, double step);

}  // namespace vitkor
