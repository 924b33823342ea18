"""Pictures of a painted ball as the board's camera sees it, for the store's icons: the ball's paint
(an SVG drawn round it, x once round, y from top to bottom) is rendered, then wrapped on a sphere
seen from a little above, and returned as a PNG to place in a drawing. Pure Python, so that the art
needs nothing beyond rsvg-convert; the result depends on its inputs alone.
"""
import base64
import math
import os
import struct
import subprocess
import tempfile
import zlib

TILT = math.radians(30)  # how far above the ball's middle the camera looks from


def _paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    return a if pa <= pb and pa <= pc else (b if pb <= pc else c)


def read_png(data):
    """Width, height and RGBA rows of an 8-bit RGB or RGBA PNG, as rsvg-convert writes them."""
    pos, chunks = 8, []
    width = height = 0
    bpp = 4
    while pos < len(data):
        n, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + n]
        if kind == b"IHDR":
            width, height = struct.unpack(">II", body[:8])
            bpp = 4 if body[9] == 6 else 3
        elif kind == b"IDAT":
            chunks.append(body)
        pos += 12 + n
    raw = zlib.decompress(b"".join(chunks))
    stride, rows, prev = width * bpp, [], bytearray(width * bpp)
    for y in range(height):
        f, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - bpp] if i >= bpp else 0
            b, c = prev[i], (prev[i - bpp] if i >= bpp else 0)
            line[i] = (line[i] + (0, a, b, (a + b) // 2, _paeth(a, b, c))[f]) & 255
        prev = line
        if bpp == 3:
            line = bytearray(b"".join(bytes(line[i:i + 3]) + b"\xff" for i in range(0, stride, 3)))
        rows.append(line)
    return width, height, rows


def write_png(width, height, rows):
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)
    raw = b"".join(b"\0" + bytes(r) for r in rows)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def render_svg(svg, w, h):
    with tempfile.TemporaryDirectory() as tmp:
        src = os.path.join(tmp, "a.svg")
        with open(src, "w", encoding="utf-8") as f:
            f.write(svg)
        png = subprocess.run(["rsvg-convert", "-w", str(w), "-h", str(h), src], check=True,
                             capture_output=True).stdout
    return read_png(png)


def ball(paint_svg, paint_w, paint_h, size):
    """A data URL of a size x size PNG: the paint on a ball that fills it, seen from above by TILT,
    the ball's front (the middle of the paint's x) toward the viewer; outside the ball transparent."""
    tw, th, tex = render_svg(paint_svg, paint_w * 2, paint_h * 2)
    ct, st = math.cos(TILT), math.sin(TILT)
    rows = []
    sub = (0.25, 0.75)  # 2 x 2 samples a pixel
    for py in range(size):
        row = bytearray(size * 4)
        for px in range(size):
            acc = [0, 0, 0, 0]
            for oy in sub:
                for ox in sub:
                    x = (px + ox) / size * 2 - 1
                    y = 1 - (py + oy) / size * 2
                    rr = x * x + y * y
                    if rr >= 1:
                        continue
                    z = math.sqrt(1 - rr)  # toward the viewer
                    # into the ball's own axes: up is tilted away from the viewer
                    up = y * ct + z * st
                    front = -y * st + z * ct
                    theta = math.acos(max(-1.0, min(1.0, up)))
                    phi = math.atan2(x, front)
                    u = (0.5 + phi / (2 * math.pi)) % 1.0
                    v = theta / math.pi
                    tx, ty = min(tw - 1, int(u * tw)), min(th - 1, int(v * th))
                    p = tex[ty]
                    for k in range(4):
                        acc[k] += p[tx * 4 + k]
            for k in range(4):
                row[px * 4 + k] = acc[k] // 4
        rows.append(row)
    return "data:image/png;base64," + base64.b64encode(write_png(size, size, rows)).decode("ascii")
