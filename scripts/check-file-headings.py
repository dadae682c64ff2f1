#!/usr/bin/env python3
"""Fails on a source file that does not say in its first line what it holds."""

import pathlib
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
missing = [str(p.relative_to(ROOT)) for folder in ("src", "tests", "bench")
           for p in sorted((ROOT / folder).rglob("*")) if p.suffix in (".h", ".cpp")
           and not p.read_text().startswith("// ")]
for path in missing:
    print(f"{path}: the first line is not a comment saying what the file holds")
if missing:
    sys.exit(f"check-file-headings: {len(missing)} file(s) without a heading")
print("check-file-headings: every source file says what it holds")
