"""Axisymmetric meshes (gmsh) of a winding's round turns in the r-z half-plane, the exterior mapped
to infinity by a spherical shell: copper discs, and for electrostatics a film of enamel around each.

    build(centres, copper_r, h_wire, mshfile, film_r=None, h_contact=None) -> dict

Physical groups: 1 air, 2 shell, 3 outer arc, 4 axis, 1001+i copper of turn i (surfaces), 1000001+i
film of turn i (surfaces, when film_r), 2000001+i copper boundary of turn i (curves); getdp's
regions are named by these numbers whatever the dimension, so the ranges never meet. Units: metres.
Each circle has points at 0, 90, 180 and 270 degrees, where it faces the neighbouring turns of a
square winding; h_contact refines the mesh there (the narrow gaps between films), growing to
h_wire at contact_reach from them."""
import math
import time

import gmsh
import numpy as np

FILM_GROUP = 1000001  # + i: the film of turn i
BOUNDARY_GROUP = 2000001  # + i: the copper boundary of turn i


def _circle(g, rc, zc, radius, h):
    c = g.addPoint(rc, zc, 0, h)
    p = [g.addPoint(rc + radius, zc, 0, h), g.addPoint(rc, zc + radius, 0, h),
         g.addPoint(rc - radius, zc, 0, h), g.addPoint(rc, zc - radius, 0, h)]
    arcs = [g.addCircleArc(p[k], c, p[(k + 1) % 4]) for k in range(4)]
    return g.addCurveLoop(arcs), arcs, p


def build(centres, copper_r, h_wire, mshfile, film_r=None, h_contact=None, contact_reach=None,
          rint_factor=2.5,
          rext_ratio=1.25, h_far_frac=0.08, growth=0.25, order=2):
    outer_r = film_r or copper_r
    rs = [c[0] for c in centres]
    zs = [c[1] for c in centres]
    rmin, rmax = min(rs) - outer_r, max(rs) + outer_r
    zmin, zmax = min(zs) - outer_r, max(zs) + outer_r
    rint = rint_factor * math.sqrt(rmax ** 2 + max(abs(zmin), abs(zmax)) ** 2)
    rext = rext_ratio * rint
    h_far = h_far_frac * rint

    gmsh.initialize()
    gmsh.option.setNumber("General.Terminal", 0)
    gmsh.option.setNumber("General.NumThreads", 1)
    gmsh.model.add("winding")
    g = gmsh.model.geo
    o = g.addPoint(0, 0, 0, h_far)
    pi_m, pi_p, pi_r = (g.addPoint(0, -rint, 0, h_far), g.addPoint(0, rint, 0, h_far),
                        g.addPoint(rint, 0, 0, h_far))
    pe_m, pe_p, pe_r = (g.addPoint(0, -rext, 0, h_far), g.addPoint(0, rext, 0, h_far),
                        g.addPoint(rext, 0, 0, h_far))
    axis_in, axis_lo, axis_hi = g.addLine(pi_m, pi_p), g.addLine(pe_m, pi_m), g.addLine(pi_p, pe_p)
    arc_i = [g.addCircleArc(pi_m, o, pi_r), g.addCircleArc(pi_r, o, pi_p)]
    arc_e = [g.addCircleArc(pe_m, o, pe_r), g.addCircleArc(pe_r, o, pe_p)]
    copper_loops, copper_arcs, film_loops, contact_points = [], [], [], []
    for (rc, zc) in centres:
        loop, arcs, pts = _circle(g, rc, zc, copper_r, h_wire)
        copper_loops.append(loop)
        copper_arcs.append(arcs)
        contact_points += pts
        if film_r:
            floop, _, fpts = _circle(g, rc, zc, film_r, h_wire)
            film_loops.append(floop)
            contact_points += fpts
    holes = film_loops if film_r else copper_loops
    air = g.addPlaneSurface([g.addCurveLoop([arc_i[0], arc_i[1], -axis_in])] + holes)
    shell = g.addPlaneSurface([g.addCurveLoop([axis_lo, arc_i[0], arc_i[1], axis_hi, -arc_e[1],
                                               -arc_e[0]])])
    copper = [g.addPlaneSurface([lp]) for lp in copper_loops]
    films = [g.addPlaneSurface([fl, cl]) for fl, cl in zip(film_loops, copper_loops)]
    g.synchronize()
    gmsh.model.addPhysicalGroup(2, [air], 1)
    gmsh.model.addPhysicalGroup(2, [shell], 2)
    gmsh.model.addPhysicalGroup(1, arc_e, 3)
    gmsh.model.addPhysicalGroup(1, [axis_in, axis_lo, axis_hi], 4)
    for i, s in enumerate(copper):
        gmsh.model.addPhysicalGroup(2, [s], 1001 + i)
        gmsh.model.addPhysicalGroup(1, copper_arcs[i], BOUNDARY_GROUP + i)
    for i, s in enumerate(films):
        gmsh.model.addPhysicalGroup(2, [s], FILM_GROUP + i)

    margin = 2 * outer_r
    x0, x1, y0, y1 = max(rmin - margin, 0.0), rmax + margin, zmin - margin, zmax + margin
    expr = ("Min({hf}, {h} + {gr}*Sqrt(Max(0, Max({x0}-x, x-{x1}))^2 + "
            "Max(0, Max({y0}-y, y-{y1}))^2))").format(hf=h_far, h=h_wire, gr=growth, x0=x0,
                                                       x1=x1, y0=y0, y1=y1)
    fields = gmsh.model.mesh.field
    box = fields.add("MathEval")
    fields.setString(box, "F", expr)
    background = box
    if h_contact:
        dist = fields.add("Distance")
        fields.setNumbers(dist, "PointsList", contact_points)
        thr = fields.add("Threshold")
        fields.setNumber(thr, "InField", dist)
        fields.setNumber(thr, "SizeMin", h_contact)
        fields.setNumber(thr, "SizeMax", h_wire)
        fields.setNumber(thr, "DistMin", 2 * h_contact)
        fields.setNumber(thr, "DistMax", contact_reach or 0.5 * outer_r)
        background = fields.add("Min")
        fields.setNumbers(background, "FieldsList", [box, thr])
    fields.setAsBackgroundMesh(background)
    for name, value in (("MeshSizeExtendFromBoundary", 0), ("MeshSizeFromPoints", 0),
                        ("MeshSizeFromCurvature", 0), ("Algorithm", 6), ("ElementOrder", order),
                        ("SecondOrderLinear", 0), ("HighOrderOptimize", 0),
                        ("MshFileVersion", 2.2)):
        gmsh.option.setNumber("Mesh." + name, value)
    t0 = time.time()
    gmsh.model.mesh.generate(2)
    mesh_seconds = time.time() - t0

    # the integral of 1/r over each copper section (its DC resistance is rho * 2 pi / that)
    inv_r = []
    for s in copper:
        total = 0.0
        for et, tags in zip(*gmsh.model.mesh.getElements(2, s)[:2]):
            pts, wts = gmsh.model.mesh.getIntegrationPoints(et, "Gauss6")
            _, dets, coords = gmsh.model.mesh.getJacobians(et, pts, s)
            wv = np.tile(np.asarray(wts), len(tags))
            total += float(np.sum(wv * np.asarray(dets) / np.asarray(coords)[0::3]))
        inv_r.append(total)
    triangles = sum(len(t) for _, tag in gmsh.model.getEntities(2)
                    for t in gmsh.model.mesh.getElements(2, tag)[1])
    gmsh.write(mshfile)
    gmsh.finalize()
    return dict(rint=rint, rext=rext, inv_r=inv_r, triangles=triangles, mesh_seconds=mesh_seconds)
