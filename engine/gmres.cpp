// GMRES(m): Arnoldi with modified Gram–Schmidt and Givens rotations of the small least-squares
// problem.
#include "gmres.h"

#include <cmath>
#include <cstddef>

namespace vitkor {
namespace {

double Norm(const ComplexVector& v) {
  double sum = 0;
  for (const auto& c : v) {
    sum += std::norm(c);
  }
  return std::sqrt(sum);
}

std::complex<double> Dot(const ComplexVector& u, const ComplexVector& v) {  // conj(u)·v
  std::complex<double> sum = 0;
  for (std::size_t i = 0; i < u.size(); ++i) {
    sum += std::conj(u[i]) * v[i];
  }
  return sum;
}

}  // namespace

ComplexVector SolveGmres(const std::function<void(const ComplexVector&, ComplexVector&)>& apply,
                         const ComplexVector& b, double tolerance, int restart, int maxProducts) {
  const std::size_t size = b.size();
  ComplexVector x(size, 0.0);
  const double target = tolerance * Norm(b);
  if (target == 0) {
    return x;
  }
  ComplexVector r = b;  // residual of x = 0
  ComplexVector product(size);
  int products = 0;
  const auto m = static_cast<std::size_t>(restart);
  while (products < maxProducts) {
    const double beta = Norm(r);
    if (beta <= target) {
      break;
    }
    std::vector<ComplexVector> basis(1, r);
    for (auto& c : basis[0]) {
      c /= beta;
    }
    std::vector<ComplexVector> h;  // h[j]: column j of the Hessenberg matrix, rotated
    std::vector<std::complex<double>> cs, sn, g(1, beta);
    std::size_t j = 0;
    for (; j < m && products < maxProducts; ++j) {
      apply(basis[j], product);
      ++products;
      ComplexVector column(j + 2, 0.0);
      for (std::size_t i = 0; i <= j; ++i) {
        column[i] = Dot(basis[i], product);
        for (std::size_t q = 0; q < size; ++q) {
          product[q] -= column[i] * basis[i][q];
        }
      }
      const double next = Norm(product);
      column[j + 1] = next;
      for (std::size_t i = 0; i < j; ++i) {
        const auto t = cs[i] * column[i] + sn[i] * column[i + 1];
        column[i + 1] = -std::conj(sn[i]) * column[i] + std::conj(cs[i]) * column[i + 1];
        column[i] = t;
      }
      const double size2 = std::hypot(std::abs(column[j]), next);
      const std::complex<double> c = size2 == 0 ? 1.0 : column[j] / size2;
      const std::complex<double> s = size2 == 0 ? 0.0 : std::complex<double>(next / size2);
      // rotation [c* s; −s c] … chosen so that the subdiagonal vanishes
      cs.push_back(std::conj(c));
      sn.push_back(s);
      column[j] = size2;
      column[j + 1] = 0;
      g.push_back(-std::conj(s) * g[j]);
      g[j] = std::conj(c) * g[j];
      h.push_back(column);
      if (std::abs(g[j + 1]) <= target || next == 0) {
        ++j;
        break;
      }
      basis.emplace_back(product);
      for (auto& v : basis.back()) {
        v /= next;
      }
    }
    // back substitution of the j × j upper triangle
    std::vector<std::complex<double>> y(j);
    for (std::size_t i = j; i-- > 0;) {
      std::complex<double> sum = g[i];
      for (std::size_t k = i + 1; k < j; ++k) {
        sum -= h[k][i] * y[k];
      }
      y[i] = sum / h[i][i];
    }
    for (std::size_t i = 0; i < j; ++i) {
      for (std::size_t q = 0; q < size; ++q) {
        x[q] += y[i] * basis[i][q];
      }
    }
    apply(x, product);
    ++products;
    for (std::size_t q = 0; q < size; ++q) {
      r[q] = b[q] - product[q];
    }
  }
  return x;
}

}  // namespace vitkor
