"""Axisymmetric electrostatic finite elements (getdp) of a winding's enamelled round turns: the copper
of each turn at its potential in the winding, enamel of relative permittivity 3,5 around it, air
between; C = 2W/V^2 from the field's energy W at a total voltage V = 1. The exterior is mapped to
infinity with no condition there (the winding floats).

    solve(centres, potentials, copper_r, film_r, workdir, h_frac) -> dict(C, ...)

The films of touching turns cannot be meshed: film_r is a little under half the pitch, and the
caller extrapolates over that gap."""
import math
import os
import subprocess

import axi_mesh

EPS_ENAMEL = 3.5
PRO = r"""
Group {{
  Air = Region[1]; Shell = Region[2];
  Films = Region[{{{first_film}:{last_film}}}];
  Dom = Region[{{Air, Shell, Films}}];
{copper_groups}
  Copper = Region[{{{first_copper}:{last_copper}}}];
}}
Function {{
  eps0 = 8.854187817e-12;
  epsr[Air] = 1.; epsr[Shell] = 1.; epsr[Films] = {eps};
}}
Jacobian {{
  {{ Name Vol; Case {{ {{ Region Shell; Jacobian VolAxiSphShell{{{rint:.17g}, {rext:.17g}}}; }}
                     {{ Region All; Jacobian VolAxi; }} }} }}
}}
Integration {{
  {{ Name Int; Case {{ {{ Type Gauss; Case {{
      {{ GeoElement Triangle; NumberOfPoints 12; }} {{ GeoElement Triangle2; NumberOfPoints 12; }}
      {{ GeoElement Line; NumberOfPoints 4; }} {{ GeoElement Line2; NumberOfPoints 4; }} }} }} }} }}
}}
Constraint {{
  {{ Name v; Case {{
{potential_constraints}
  }} }}
}}
FunctionSpace {{
  {{ Name H1; Type Form0;
    BasisFunction {{ {{ Name sn; NameOfCoef vn; Function BF_Node; Support Dom; Entity NodesOf[All]; }} }}
    Constraint {{ {{ NameOfCoef vn; EntityType NodesOf; NameOfConstraint v; }} }} }}
}}
Formulation {{
  {{ Name Es; Type FemEquation;
    Quantity {{ {{ Name v; Type Local; NameOfSpace H1; }} }}
    Equation {{ Integral {{ [ eps0*epsr[] * Dof{{d v}}, {{d v}} ]; In Dom; Jacobian Vol; Integration Int; }} }} }}
}}
Resolution {{
  {{ Name Es; System {{ {{ Name A; NameOfFormulation Es; }} }}
    Operation {{ Generate[A]; Solve[A]; SaveSolution[A]; }} }}
}}
PostProcessing {{
  {{ Name Es; NameOfFormulation Es;
    Quantity {{ {{ Name W; Value {{ Integral {{ [ 0.5*eps0*epsr[]*SquNorm[{{d v}}] ]; In Dom; Jacobian Vol; Integration Int; }} }} }} }} }}
}}
PostOperation {{
  {{ Name Out; NameOfPostProcessing Es; Operation {{ Print[ W[Dom], OnGlobal, Format Table, File "W.txt" ]; }} }}
}}
"""


def solve(centres, potentials, copper_r, film_r, workdir, h_frac=0.125):
    """Elements of h_frac times the copper radius in the winding: across a narrow gap between two
    films, where the potential varies linearly, an element spanning it is exact."""
    os.makedirs(workdir, exist_ok=True)
    info = axi_mesh.build(centres, copper_r, copper_r * h_frac, os.path.join(workdir, "m.msh"),
                          film_r=film_r)
    n = len(centres)
    film0 = axi_mesh.FILM_GROUP
    copper0 = axi_mesh.BOUNDARY_GROUP
    groups = "\n".join(f"  Cu{i} = Region[{copper0 + i}];" for i in range(n))
    constraints = "\n".join(f"    {{ Region Cu{i}; Value {v:.17g}; }}"
                            for i, v in enumerate(potentials))
    pro = PRO.format(first_film=film0, last_film=film0 + n - 1, first_copper=copper0,
                     last_copper=copper0 + n - 1, copper_groups=groups,
                     potential_constraints=constraints, eps=EPS_ENAMEL, rint=info["rint"],
                     rext=info["rext"])
    with open(os.path.join(workdir, "es.pro"), "w") as f:
        f.write(pro)
    r = subprocess.run(["getdp", "es.pro", "-msh", "m.msh", "-solve", "Es", "-pos", "Out",
                        "-v", "1"], cwd=workdir, capture_output=True, text=True)
    if r.returncode != 0:
        raise RuntimeError(r.stdout[-2000:] + r.stderr[-2000:])
    with open(os.path.join(workdir, "W.txt")) as f:
        w = float(f.read().split()[1]) * 2 * math.pi  # per radian in getdp's axisymmetric integrals
    return dict(C=2 * w, triangles=info["triangles"])
