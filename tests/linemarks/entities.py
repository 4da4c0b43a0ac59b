"""Reads a DXF file with ezdxf, audits it and prints the entities of its model space, those
of an inserted block after its INSERT, where the insert places them.

One line per entity: its type, its line type and its points in millimetres, rounded to a
tenth. Exits with 1 when the file cannot be read or the audit finds errors or fixes."""
import sys

import ezdxf

try:
    doc = ezdxf.readfile(sys.argv[1])
except Exception as error:  # any reading failure fails the test
    print("unreadable:", error)
    sys.exit(1)
auditor = doc.audit()
for error in auditor.errors:
    print("error:", error.message)
for fix in auditor.fixes:
    print("fix:", fix.message)


def points(entity):
    kind = entity.dxftype()
    if kind == "LINE":
        return [entity.dxf.start, entity.dxf.end]
    if kind == "SOLID":
        return [entity.dxf.vtx0, entity.dxf.vtx1, entity.dxf.vtx2, entity.dxf.vtx3]
    if kind == "LWPOLYLINE":
        return [(p[0], p[1]) for p in entity.get_points()]
    if kind == "ARC":
        return [entity.dxf.center, (entity.dxf.radius, 0), (entity.dxf.start_angle, entity.dxf.end_angle)]
    return []


def show(entity):
    text = " ".join("%.1f,%.1f" % (p[0], p[1]) for p in points(entity))
    print(entity.dxftype(), entity.dxf.linetype, text)


for entity in doc.modelspace():
    show(entity)
    if entity.dxftype() == "INSERT":
        for placed in entity.virtual_entities():
            show(placed)
print("LTYPES", " ".join(sorted(lt.dxf.name for lt in doc.linetypes)))
sys.exit(1 if auditor.has_errors or auditor.has_fixes else 0)
