#!/usr/bin/env python3
"""Reads Touchstone files with scikit-rf and prints, as one JSON list, each file's frequencies and
S-matrices: {"frequencies": [...], "s": [[[[re, im], ...], ...], ...], "z0": [...]}."""
import contextlib
import io
import json
import sys

with contextlib.redirect_stdout(io.StringIO()):  # its notes on optional plotting packages
    import skrf


def describe(path):
    network = skrf.Network(path)
    return {
        "frequencies": [float(f) for f in network.f],
        "s": [[[[float(v.real), float(v.imag)] for v in row] for row in matrix] for matrix in network.s],
        "z0": [float(z.real) for z in network.z0[0]],
    }


print(json.dumps([describe(path) for path in sys.argv[1:]]))
