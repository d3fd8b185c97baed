// Restarted GMRES for a complex linear system given by its product, as the turns' coupled fields
// need: the matrix is never formed.
#pragma once

#include <complex>
#include <functional>
#include <vector>

namespace vitkor {

using ComplexVector = std::vector<std::complex<double>>;

// Solves A·x = b to a residual of `tolerance`·|b| or until `maxProducts` products of A; `apply`
// writes A·v into its second argument. Returns x (the best reached).
ComplexVector SolveGmres(const std::function<void(const ComplexVector&, ComplexVector&)>& apply,
                         const ComplexVector& b, double tolerance, int restart, int maxProducts);

}  // namespace vitkor
