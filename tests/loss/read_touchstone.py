#!/usr/bin/env python3
"""Reads a Touchstone file with scikit-rf and prints its frequencies and S-matrices as JSON:
{"frequencies": [...], "s": [[[[re, im], ...], ...], ...], "z0": [...]} (one matrix per frequency)."""
import contextlib
import io
import json
import sys

with contextlib.redirect_stdout(io.StringIO()):  # its notes on optional plotting packages
    import skrf

network = skrf.Network(sys.argv[1])
print(json.dumps({
    "frequencies": [float(f) for f in network.f],
    "s": [[[[float(v.real), float(v.imag)] for v in row] for row in matrix] for matrix in network.s],
    "z0": [float(z.real) for z in network.z0[0]],
}))
