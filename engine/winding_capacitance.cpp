// The pairs' capacitance by quadrature over the facing angle, summed with the turns' voltages.
#include "winding_capacitance.h"

#include <cmath>
#include <cstdint>
#include <numbers>

namespace vitkor {
namespace {

constexpr double kEpsilon0 = 8.8541878128e-12;
constexpr int kAngleSteps = 1000;  // midpoint rule; the integrand's peak is a hundred steps wide

}  // namespace

double PairCapacitancePerMetre(double copper, double film, double distance, double halfAngle) {
  // Per angle θ from the line of centres: each film a cylindrical capacitor ε·dθ/ln(ro/rc), the
  // air a gap distance − 2·ro·cos θ across the height ro·cos θ·dθ; both films and the air in
  // series.
  const double rc = copper / 2;
  const double ro = rc + film;
  const double films = 2 * ro * std::log(ro / rc) / kEnamelPermittivity;
  const double h = halfAngle / kAngleSteps;
  double sum = 0;
  for (int i = 0; i < kAngleSteps; ++i) {
    const double c = std::cos((i + 0.5) * h);
    sum += ro * c / (films * c + (distance - 2 * ro * c));
  }
  return kEpsilon0 * 2 * sum * h;
}

double WindingCapacitance(const WoundTurns& turns) {
  const double pitch = turns.pitch;
  const double d = turns.copperDiameter;
  const double t = turns.enamelThickness;
  const double direct = PairCapacitancePerMetre(d, t, pitch, std::numbers::pi / 4);
  const double diagonal =
      PairCapacitancePerMetre(d, t, std::numbers::sqrt2 * pitch, std::numbers::pi / 8);
  const std::int64_t n = turns.turnsPerLayer;
  const std::int64_t m = turns.layers;
  const double total = static_cast<double>(n * m);
  // the place along the wire of the turn at position i of layer k (at 1 V over the winding)
  const auto potential = [&](std::int64_t k, std::int64_t i) {
    const std::int64_t along = k * n + (k % 2 == 0 ? i : n - 1 - i);
    return (static_cast<double>(along) + 0.5) / total;
  };
  const auto turnLength = [&](std::int64_t k) {
    const double size = (turns.innerSize / 2 + (static_cast<double>(k) + 0.5) * pitch) * 1e-3;
    return turns.shape == CoilShape::Round ? 2 * std::numbers::pi * size : 8 * size;
  };
  const auto square = [](double v) { return v * v; };
  double sum = 0;  // Σ C_pair·ΔV² = 2W at 1 V
  for (std::int64_t k = 0; k < m; ++k) {
    const double length = turnLength(k);
    const double between = k + 1 < m ? (length + turnLength(k + 1)) / 2 : 0;
    for (std::int64_t i = 0; i < n; ++i) {
      const double v = potential(k, i);
      if (i + 1 < n) {
        sum += direct * length * square(potential(k, i + 1) - v);
      }
      if (k + 1 < m) {
        sum += direct * between * square(potential(k + 1, i) - v);
        for (const std::int64_t j : {i - 1, i + 1}) {
          if (j >= 0 && j < n) {
            sum += diagonal * between * square(potential(k + 1, j) - v);
          }
        }
      }
    }
  }
  return sum;
}

}  // namespace vitkor
