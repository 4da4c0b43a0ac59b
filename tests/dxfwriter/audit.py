"""Reads a DXF file with ezdxf, audits it and prints its entities, one type per line.

Exits with 1 when the file cannot be read or the audit finds errors or has anything to fix."""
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
for entity in doc.modelspace():
    print(entity.dxftype())
sys.exit(1 if auditor.has_errors or auditor.has_fixes else 0)
