#!/usr/bin/env python3
"""Exit 0 when the X window dump on stdin (xwd format) has any lit pixel."""
import struct
import sys

data = sys.stdin.buffer.read()
if len(data) < 100:
    sys.exit(1)
header_size = struct.unpack(">I", data[0:4])[0]
ncolors = struct.unpack(">I", data[76:80])[0]
pixels = data[header_size + ncolors * 12:]
sys.exit(0 if any(pixels) else 1)
