// The Bessel ratio by backward recurrence and the two responses of a round wire built on it.
#include "round_wire_response.h"

#include <cmath>
#include <numbers>

namespace vitkor {
namespace {

// Below this x the leading terms of the series are used, where 1 − 2·J1/(z·J0) would cancel.
constexpr double kSeriesBelow = 1e-3;
// Above it the Hankel asymptote r_n = −j + (2n − 1)/(2z), off by O(1/x²): the recurrence would
// take millions of steps.
constexpr double kAsymptoteAbove = 1e4;

}  // namespace

std::complex<double> BesselRatio(int order, double x) {
  const std::complex<double> z(x, -x);
  if (x > kAsymptoteAbove) {
    return std::complex<double>(0, -1) + (2.0 * order - 1) / (2.0 * z);
  }
  // r_n = J_n/J_{n−1} = 1/(2n/z − r_{n+1}), started far beyond |z| where r_n → z/(2n).
  const int start = 40 + static_cast<int>(2 * std::abs(z));
  std::complex<double> ratio = 0;
  for (int n = start + order; n >= order; --n) {
    ratio = 1.0 / (2.0 * n / z - ratio);
  }
  return ratio;
}

std::complex<double> SkinImpedanceRatio(double x) {
  const std::complex<double> z(x, -x);
  if (x < kSeriesBelow) {
    // z·J0/(2·J1) = 1 − z²/8 − z⁴/192 …, z² = −2j·x²
    const std::complex<double> z2 = z * z;
    return 1.0 - z2 / 8.0 - z2 * z2 / 192.0;
  }
  return z / (2.0 * BesselRatio(1, x));
}

std::complex<double> TransversePolarizability(double x) {
  const std::complex<double> z(x, -x);
  if (x < kSeriesBelow) {
    // 2·J1/(z·J0) − 1 = z²/8 + z⁴/48 …
    const std::complex<double> z2 = z * z;
    return 2 * std::numbers::pi * (z2 / 8.0 + z2 * z2 / 48.0);
  }
  return 2 * std::numbers::pi * (2.0 * BesselRatio(1, x) / z - 1.0);
}

std::complex<double> QuadrupoleResponse(double x) {
  const std::complex<double> z(x, -x);
  if (x < kSeriesBelow) {
    return z * z / 24.0;  // 4·J2/(z·J1) − 1 = z²/24 …
  }
  return 4.0 * BesselRatio(2, x) / z - 1.0;
}

}  // namespace vitkor
