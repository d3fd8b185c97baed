// The arithmetic-geometric mean with c_{n+1} = c_n² / (4·a_{n+1}), which never subtracts a_n − g_n.
#include "elliptic.h"

#include <cmath>
#include <numbers>

namespace vitkor {

EllipticAgm CompleteEllipticAgm(double k, double kComplement) {
  double a = (1 + kComplement) / 2;
  double g = std::sqrt(kComplement);
  double c = k * k / (4 * a);  // c_1 = (1 − k')/2
  double weight = 1;
  double series = c * c;
  for (int n = 0; n < 40 && c > 1e-17 * a; ++n) {
    const double next = (a + g) / 2;
    g = std::sqrt(a * g);
    a = next;
    c = c * c / (4 * a);
    weight *= 2;
    series += weight * c * c;
  }
  return {std::numbers::pi / (2 * a), series};
}

}  // namespace vitkor
