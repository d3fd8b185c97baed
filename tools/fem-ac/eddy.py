"""Axisymmetric harmonic eddy-current finite elements (getdp's magnetodynamic a-v formulation) of a
winding's round turns in series, each a massive copper conductor carrying an imposed 1 A (peak): the
winding's R(f) and L(f), skin and proximity effect included. R = Re(-sum U)/I, L = Im(-sum U)/(w I),
U being the voltage getdp gives each turn (the whole turn's).

    solve(centres, copper_r, freq, workdir, rho=RHO) -> dict(R, L, Rdc, ...)"""
import math
import os
import subprocess

import axi_mesh

RHO = 1.75e-8  # the program's copper, 0,0175 ohm mm2/m
PRO = r"""
Group {{
  Air = Region[1]; Shell = Region[2]; Outer = Region[3]; Axis = Region[4];
  Turns = Region[{{1001:{last}}}];
  Dom = Region[{{Air, Shell, Turns}}];
}}
Function {{
  mu0 = 4e-7*Pi; nu[] = 1/mu0; sigma[] = {sigma:.17g}; Freq = {freq:.17g}; CoefGeo = 2*Pi;
}}
Jacobian {{
  {{ Name Vol; Case {{ {{ Region Shell; Jacobian VolAxiSquSphShell{{{rint:.17g}, {rext:.17g}}}; }}
                     {{ Region All; Jacobian VolAxiSqu; }} }} }}
}}
Integration {{
  {{ Name Int; Case {{ {{ Type Gauss; Case {{
      {{ GeoElement Triangle; NumberOfPoints 12; }} {{ GeoElement Triangle2; NumberOfPoints 12; }}
      {{ GeoElement Line; NumberOfPoints 4; }} {{ GeoElement Line2; NumberOfPoints 4; }} }} }} }} }}
}}
Constraint {{
  {{ Name a; Case {{ {{ Region Outer; Value 0.; }} {{ Region Axis; Value 0.; }} }} }}
  {{ Name Current_2D; Case {{ {{ Region Turns; Value 1.; }} }} }}
}}
FunctionSpace {{
  {{ Name Hcurl_a; Type Form1P;
    BasisFunction {{ {{ Name se; NameOfCoef ae; Function BF_PerpendicularEdge; Support Dom; Entity NodesOf[All]; }} }}
    Constraint {{ {{ NameOfCoef ae; EntityType NodesOf; NameOfConstraint a; }} }} }}
  {{ Name Hregion_u; Type Form1P;
    BasisFunction {{ {{ Name sr; NameOfCoef ur; Function BF_RegionZ; Support Turns; Entity Turns; }} }}
    GlobalQuantity {{ {{ Name U; Type AliasOf; NameOfCoef ur; }} {{ Name I; Type AssociatedWith; NameOfCoef ur; }} }}
    Constraint {{ {{ NameOfCoef I; EntityType Region; NameOfConstraint Current_2D; }} }} }}
}}
Formulation {{
  {{ Name MagDyn; Type FemEquation;
    Quantity {{ {{ Name a; Type Local; NameOfSpace Hcurl_a; }} {{ Name ur; Type Local; NameOfSpace Hregion_u; }}
               {{ Name I; Type Global; NameOfSpace Hregion_u [I]; }} {{ Name U; Type Global; NameOfSpace Hregion_u [U]; }} }}
    Equation {{
      Integral {{ [ nu[] * Dof{{d a}}, {{d a}} ]; In Dom; Jacobian Vol; Integration Int; }}
      Integral {{ DtDof [ sigma[] * Dof{{a}}, {{a}} ]; In Turns; Jacobian Vol; Integration Int; }}
      Integral {{ [ sigma[] * Dof{{ur}} / CoefGeo, {{a}} ]; In Turns; Jacobian Vol; Integration Int; }}
      Integral {{ DtDof [ sigma[] * Dof{{a}}, {{ur}} ]; In Turns; Jacobian Vol; Integration Int; }}
      Integral {{ [ sigma[] * Dof{{ur}} / CoefGeo, {{ur}} ]; In Turns; Jacobian Vol; Integration Int; }}
      GlobalTerm {{ [ Dof{{I}}, {{U}} ]; In Turns; }}
    }} }}
}}
Resolution {{
  {{ Name MagDyn; System {{ {{ Name A; NameOfFormulation MagDyn; Type ComplexValue; Frequency Freq; }} }}
    Operation {{ Generate[A]; Solve[A]; SaveSolution[A]; }} }}
}}
PostProcessing {{
  {{ Name MagDyn; NameOfFormulation MagDyn;
    Quantity {{
      {{ Name P; Value {{ Integral {{ [ 0.5*sigma[]*SquNorm[Dt[{{a}}] + {{ur}}/CoefGeo] ]; In Turns; Jacobian Vol; Integration Int; }} }} }}
      {{ Name W; Value {{ Integral {{ [ 0.25*nu[]*SquNorm[{{d a}}] ]; In Dom; Jacobian Vol; Integration Int; }} }} }}
      {{ Name U; Value {{ Term {{ [ {{U}} ]; In Turns; }} }} }}
    }} }}
}}
PostOperation {{
  {{ Name Out; NameOfPostProcessing MagDyn;
    Operation {{
      Print[ P[Turns], OnGlobal, Format Table, File "P.txt" ];
      Print[ W[Dom], OnGlobal, Format Table, File "W.txt" ];
      Print[ U, OnRegion Turns, Format Table, File "U.txt" ];
    }} }}
}}
"""


def solve(centres, copper_r, freq, workdir, rho=RHO):
    """Mesh edge min(a/4, delta/3) at the copper; the DC resistance is that of the meshed sections
    with J ~ 1/r, which the solution reaches at low frequency."""
    os.makedirs(workdir, exist_ok=True)
    delta = math.sqrt(rho / (math.pi * freq * 4e-7 * math.pi))
    h = min(copper_r / 4, delta / 3)
    info = axi_mesh.build(centres, copper_r, h, os.path.join(workdir, "m.msh"))
    pro = PRO.format(last=1000 + len(centres), sigma=1 / rho, freq=freq, rint=info["rint"],
                     rext=info["rext"])
    with open(os.path.join(workdir, "ac.pro"), "w") as f:
        f.write(pro)
    r = subprocess.run(["getdp", "ac.pro", "-msh", "m.msh", "-solve", "MagDyn", "-pos", "Out",
                        "-v", "1"], cwd=workdir, capture_output=True, text=True)
    if r.returncode != 0:
        raise RuntimeError(r.stdout[-2000:] + r.stderr[-2000:])
    with open(os.path.join(workdir, "U.txt")) as f:
        values = [float(t) for t in f.read().split()[1:]]  # time, then (re, im) per turn
    u_re, u_im = sum(values[0::2]), sum(values[1::2])
    rdc = sum(rho * 2 * math.pi / x for x in info["inv_r"])
    return dict(R=-u_re, L=-u_im / (2 * math.pi * freq), Rdc=rdc, delta=delta,
                triangles=info["triangles"])
