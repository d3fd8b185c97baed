// One Krylov basis for the systems (I − α·K)·x = b of every α: the turns' coupled fields at any
// frequency, K being the coupling of the turns (which does not depend on it) and α the wire's
// polarizability (which does).
//
// The Krylov spaces of I − α·K and of K from b are the same, so the Arnoldi basis V of K,
// K·V_m = V_{m+1}·H̄_m, serves every α: x = V_m·y with y minimising |β·e1 − (Ī − α·H̄_m)·y| (the
// GMRES of each α, exact in its residual). Only a fixed linear functional c·x of the solution is
// kept, c·V_m computed as the basis grows, so that a further α costs O(m²) and no product by K.
#pragma once

#include <complex>
#include <functional>
#include <mutex>
#include <vector>

namespace vitkor {

using ComplexVector = std::vector<std::complex<double>>;

class ShiftedKrylov {
 public:
  // out = K·v
  using Product = std::function<void(const ComplexVector& v, ComplexVector& out)>;

  // b: the right-hand side; functional: c of c·x (no conjugation).
  ShiftedKrylov(ComplexVector b, std::vector<double> functional);

  // c·x for this α, x solved to a residual of tolerance·|b|; the basis grows by products of K
  // while it does not reach it, up to maxBasis vectors (then the best reached). Safe to call from
  // several threads at once.
  std::complex<double> Solve(std::complex<double> alpha, const Product& product, double tolerance,
                             int maxBasis);

 private:
  // y of the least-squares problem with the basis so far, and its residual.
  double Project(std::complex<double> alpha, std::vector<std::complex<double>>& y) const;
  void Extend(const Product& product);

  std::mutex m_mutex;
  std::vector<double> m_functional;
  std::vector<ComplexVector> m_basis;                  // V: m_basis.size() = m + 1 vectors
  std::vector<std::vector<std::complex<double>>> m_h;  // column j of H̄: j + 2 entries
  std::vector<std::complex<double>> m_projected;       // c·v_j
  double m_beta = 0;
  bool m_exhausted = false;  // the space is invariant: the solution lies in it
};

}  // namespace vitkor
