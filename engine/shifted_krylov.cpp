// Arnoldi with modified Gram–Schmidt; each α's small least-squares problem by Givens rotations.
#include "shifted_krylov.h"

#include <cmath>
#include <cstddef>
#include <utility>

namespace vitkor {
namespace {

double Norm(const ComplexVector& v) {
  double sum = 0;
  for (const auto& c : v) {
    sum += std::norm(c);
  }
  return std::sqrt(sum);
}

}  // namespace

ShiftedKrylov::ShiftedKrylov(ComplexVector b, std::vector<double> functional)
    : m_functional(std::move(functional)) {
  m_beta = Norm(b);
  if (m_beta == 0) {
    m_exhausted = true;
    return;
  }
  for (auto& c : b) {
    c /= m_beta;
  }
  m_basis.push_back(std::move(b));
}

void ShiftedKrylov::Extend(const Product& product) {
  const ComplexVector& last = m_basis.back();
  std::complex<double> projected = 0;
  for (std::size_t i = 0; i < last.size(); ++i) {
    projected += m_functional[i] * last[i];
  }
  m_projected.push_back(projected);
  ComplexVector w(last.size());
  product(last, w);
  const double size = Norm(w);
  std::vector<std::complex<double>> column(m_basis.size() + 1, 0.0);
  for (std::size_t j = 0; j < m_basis.size(); ++j) {
    std::complex<double> dot = 0;
    for (std::size_t i = 0; i < w.size(); ++i) {
      dot += std::conj(m_basis[j][i]) * w[i];
    }
    column[j] = dot;
    for (std::size_t i = 0; i < w.size(); ++i) {
      w[i] -= dot * m_basis[j][i];
    }
  }
  const double next = Norm(w);
  column.back() = next;
  m_h.push_back(std::move(column));
  if (next <= 1e-14 * size) {
    m_exhausted = true;
    m_h.back().back() = 0;
    return;
  }
  for (auto& c : w) {
    c /= next;
  }
  m_basis.push_back(std::move(w));
}

double ShiftedKrylov::Project(std::complex<double> alpha,
                              std::vector<std::complex<double>>& y) const {
  const std::size_t m = m_h.size();
  // R = Ī − α·H̄, column by column, rotated to upper triangular; g = rotated β·e1
  std::vector<std::vector<std::complex<double>>> r(m);
  std::vector<std::complex<double>> g(m + 1, 0.0);
  g[0] = m_beta;
  std::vector<std::complex<double>> cs(m), sn(m);
  for (std::size_t j = 0; j < m; ++j) {
    std::vector<std::complex<double>> column(j + 2);
    for (std::size_t i = 0; i < j + 2; ++i) {
      column[i] = (i == j ? 1.0 : 0.0) - alpha * m_h[j][i];
    }
    for (std::size_t i = 0; i < j; ++i) {
      const auto t = std::conj(cs[i]) * column[i] + sn[i] * column[i + 1];
      column[i + 1] = -std::conj(sn[i]) * column[i] + cs[i] * column[i + 1];
      column[i] = t;
    }
    const double size = std::hypot(std::abs(column[j]), std::abs(column[j + 1]));
    cs[j] = size == 0 ? 1.0 : column[j] / size;
    sn[j] = size == 0 ? 0.0 : std::conj(column[j + 1]) / size;
    // [c̄ s; −s̄ c]·(a, b) = (size, 0) with c = a/size, s = b̄/size
    column[j] = size;
    column[j + 1] = 0;
    g[j + 1] = -std::conj(sn[j]) * g[j];
    g[j] = std::conj(cs[j]) * g[j];
    r[j] = std::move(column);
  }
  y.assign(m, 0.0);
  for (std::size_t i = m; i-- > 0;) {
    std::complex<double> sum = g[i];
    for (std::size_t k = i + 1; k < m; ++k) {
      sum -= r[k][i] * y[k];
    }
    y[i] = sum / r[i][i];
  }
  return std::abs(g[m]);
}

std::complex<double> ShiftedKrylov::Solve(std::complex<double> alpha, const Product& product,
                                          double tolerance, int maxBasis) {
  std::lock_guard<std::mutex> lock(m_mutex);
  std::vector<std::complex<double>> y;
  while (true) {
    const double residual = m_h.empty() ? m_beta : Project(alpha, y);
    if (residual <= tolerance * m_beta || m_exhausted || static_cast<int>(m_h.size()) >= maxBasis) {
      break;
    }
    Extend(product);
  }
  if (m_h.empty()) {
    Project(alpha, y);
  }
  std::complex<double> value = 0;
  for (std::size_t j = 0; j < y.size(); ++j) {
    value += m_projected[j] * y[j];
  }
  return value;
}

}  // namespace vitkor
