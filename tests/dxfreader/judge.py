"""Compares the geometry of two DXF files as ezdxf reads them: lines, circles, polylines
and text strings in the model space, in drawing units. Prints "ok" or what differs."""
import sys

import ezdxf


def shapes(path):
    found = []
    for e in ezdxf.readfile(path).modelspace():
        kind = e.dxftype()
        if kind == 'LINE':
            found.append(('line', tuple(sorted([(e.dxf.start.x, e.dxf.start.y), (e.dxf.end.x, e.dxf.end.y)]))))
        elif kind == 'LWPOLYLINE':
            points = [(p[0], p[1]) for p in e.get_points('xy')]
            if e.closed:
                points.append(points[0])
            found.append(('polyline', tuple(points)))
        elif kind == 'CIRCLE':
            found.append(('circle', ((e.dxf.center.x, e.dxf.center.y), (e.dxf.radius, 0))))
        elif kind in ('TEXT', 'MTEXT'):
            found.append(('text', e.dxf.text if kind == 'TEXT' else e.plain_text()))
    return found


def same(a, b, tolerance=0.01):
    if a[0] != b[0]:
        return False
    if a[0] == 'text':
        return a[1] == b[1]
    if len(a[1]) != len(b[1]):
        return False
    return all(abs(p[0] - q[0]) <= tolerance and abs(p[1] - q[1]) <= tolerance for p, q in zip(a[1], b[1]))


def main():
    original, copy = shapes(sys.argv[1]), shapes(sys.argv[2])
    missing = [s for s in original if not any(same(s, c) for c in copy)]
    extra = [c for c in copy if not any(same(c, s) for s in original)]
    if missing or extra:
        print('missing', missing)
        print('extra', extra)
        return 1
    print('ok')
    return 0


sys.exit(main())
