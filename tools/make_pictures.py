#!/usr/bin/env python3
"""Writes the simple pictures and sounds under data/ (standard library only).

Run from the repository root: python3 tools/make_pictures.py
"""
import math
import os
import struct
import wave
import zlib


def write_png(path, width, height, pixel):
    rows = bytearray()
    for y in range(height):
        rows.append(0)
        for x in range(width):
            rows.extend(pixel(x, y))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(rows), 9))
                + chunk(b"IEND", b""))


def hex_rgb(value):
    return ((value >> 16) & 255, (value >> 8) & 255, value & 255)


def framed_box(fill, border, size=64, radius=8, width=4):
    fill, border = hex_rgb(fill), hex_rgb(border)

    def pixel(x, y):
        cx = min(max(x, radius), size - 1 - radius)
        cy = min(max(y, radius), size - 1 - radius)
        d = math.hypot(x - cx, y - cy)
        if d > radius:
            return (0, 0, 0, 0)
        inner = x >= width and y >= width and x < size - width and y < size - width and d <= radius - width
        shade = 1.0 - 0.25 * y / size
        colour = fill if inner else border
        return tuple(int(c * shade) for c in colour) + (255,)
    return size, size, pixel


def crate(size=64):
    def pixel(x, y):
        edge = x < 5 or y < 5 or x >= size - 5 or y >= size - 5
        diagonal = abs(x - y) < 4 or abs(x - (size - 1 - y)) < 4
        plank = (y // 16) % 2
        if edge or diagonal:
            return (92, 58, 30, 255)
        return (168 - 14 * plank, 112 - 8 * plank, 60, 255)
    return size, size, pixel


def ground(width=64, height=32):
    def pixel(x, y):
        if y < 6:
            return (86, 150, 60, 255)
        speck = (x * 7 + y * 13) % 11 == 0
        return (110, 80, 50, 255) if not speck else (90, 64, 40, 255)
    return width, height, pixel


def tree(width=64, height=96):
    def pixel(x, y):
        if y > 60 and 26 <= x < 38:
            return (100, 66, 36, 255)
        if math.hypot(x - 32, y - 34) < 30:
            light = 1.0 - 0.4 * (x + y) / (width + height)
            return (int(50 * light), int(140 * light), int(50 * light), 255)
        return (0, 0, 0, 0)
    return width, height, pixel


def smoke(width=96, height=64):
    # Three soft grey puffs, the building site's dust while a builder works.
    puffs = ((30, 40, 22), (52, 30, 26), (72, 42, 20))

    def pixel(x, y):
        alpha = 0.0
        for cx, cy, r in puffs:
            d = math.hypot(x - cx, y - cy) / r
            if d < 1.0:
                alpha = max(alpha, 1.0 - d * d)
        if alpha <= 0.0:
            return (0, 0, 0, 0)
        shade = int(200 + 40 * (1.0 - y / height))
        return (shade, shade, shade, int(200 * alpha))
    return width, height, pixel


def white(size=8):
    return size, size, lambda x, y: (255, 255, 255, 255)


def write_click(path, seconds=0.08, rate=22050):
    frames = bytearray()
    for i in range(int(seconds * rate)):
        t = i / rate
        value = int(12000 * math.sin(2 * math.pi * 880 * t) * (1 - t / seconds))
        frames.extend(struct.pack("<h", value))
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(bytes(frames))


def main():
    pictures = {
        "box_red": framed_box(0xC04040, 0x601818),
        "box_green": framed_box(0x40A050, 0x185020),
        "box_blue": framed_box(0x4060C0, 0x182860),
        "button": framed_box(0x3C6E9E, 0x1E3A56, size=48, radius=10),
        "panel": framed_box(0x2A323A, 0x10161C, size=48, radius=10),
        "crate": crate(),
        "ground": ground(),
        "tree": tree(),
        "white": white(),
        "smoke": smoke(),
    }
    os.makedirs("data/pictures", exist_ok=True)
    for name, (w, h, pixel) in pictures.items():
        write_png(os.path.join("data/pictures", name + ".png"), w, h, pixel)
    os.makedirs("data/sounds", exist_ok=True)
    write_click("data/sounds/click.wav")


if __name__ == "__main__":
    main()
