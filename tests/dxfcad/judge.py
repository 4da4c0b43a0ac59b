"""Reads a DXF file with ezdxf and prints as JSON what a CAD user sees of it: the audit's
errors and fixes, the layers with their state, the entities of the model space and of each
block (type, layer, block name of an insertion, text), and the insertion points.

Exits with 1 when the file cannot be read."""
import json
import sys

import ezdxf
from ezdxf.lldxf.encoding import decode_dxf_unicode


def entity(e):
    found = {'type': e.dxftype(), 'layer': e.dxf.layer}
    if e.dxftype() == 'INSERT':
        found['name'] = e.dxf.name
        found['at'] = [e.dxf.insert.x, e.dxf.insert.y]
    elif e.dxftype() == 'TEXT':
        # \U+XXXX as CAD programs show it.
        found['text'] = decode_dxf_unicode(e.plain_text())
    return found


try:
    doc = ezdxf.readfile(sys.argv[1])
except Exception as error:  # any reading failure fails the test
    print(json.dumps({'unreadable': str(error)}))
    sys.exit(1)
auditor = doc.audit()
print(json.dumps({
    'errors': [error.message for error in auditor.errors],
    'fixes': [fix.message for fix in auditor.fixes],
    'layers': [{'name': layer.dxf.name, 'on': layer.is_on(), 'locked': layer.is_locked()} for layer in doc.layers],
    'modelspace': [entity(e) for e in doc.modelspace()],
    'blocks': {block.name: [entity(e) for e in block] for block in doc.blocks if not block.name.startswith('*')},
}))
