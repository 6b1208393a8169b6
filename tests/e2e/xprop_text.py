#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Zalporama developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads a text property of a window as a window manager does, from xprop's bytes.

Usage: xprop -f NAME 8x NAME | xprop_text.py
Prints the property's type on the first line and its text, in UTF-8, on the second; exits 1 where
the bytes cannot be read as text of that type. xprop itself converts a property to its own locale,
which a test runs in C; here the bytes are decoded by the rules of their type: STRING is Latin-1,
UTF8_STRING UTF-8, COMPOUND_TEXT the X Consortium's ISO 2022 encoding, as Xlib writes it.
"""
import re
import sys

# The final bytes of the 96-character sets that compound text designates, by ISO 8859 part.
LATIN_96 = {"A": "iso8859_1", "B": "iso8859_2", "C": "iso8859_3", "D": "iso8859_4",
            "L": "iso8859_5", "G": "iso8859_6", "F": "iso8859_7", "H": "iso8859_8",
            "M": "iso8859_9", "V": "iso8859_10", "T": "tis_620", "Y": "iso8859_13",
            "_": "iso8859_14", "b": "iso8859_15", "f": "iso8859_16"}
# The 94 x 94 sets, read in their EUC form (the bytes with their high bit set).
DOUBLE_94 = {"A": "gb2312", "B": "euc_jp", "C": "euc_kr"}


def compound_text(data: bytes) -> str:
    """Decodes compound text; raises ValueError on what it cannot read."""
    out = []
    gl, gr = ("ascii", 1), ("iso8859_1", 1)  # codec and bytes per character of each half
    i = 0
    while i < len(data):
        byte = data[i]
        if byte == 0x1B:
            rest = data[i + 1:]
            if rest[:1] == b"(" and len(rest) >= 2:  # a 94-set to GL
                gl = ({"B": "ascii", "J": "shift_jis"}.get(chr(rest[1])), 1)
                i += 3
            elif rest[:1] == b"-" and len(rest) >= 2:  # a 96-set to GR
                gr = (LATIN_96.get(chr(rest[1])), 1)
                i += 3
            elif rest[:2] in (b"$(", b"$)") and len(rest) >= 3:  # a 94 x 94 set to GL or GR
                half = (DOUBLE_94.get(chr(rest[2])), 2)
                if rest[1:2] == b"(":
                    gl = half
                else:
                    gr = half
                i += 4
            elif rest[:2] == b"%/" and len(rest) >= 5:  # an extended segment, named
                length = (rest[3] - 0x80) * 128 + (rest[4] - 0x80)
                segment = rest[5:5 + length]
                name, _, text = segment.partition(b"\x02")
                out.append(text.decode(name.decode("ascii")))
                i += 6 + length
            elif rest[:2] == b"%G":  # UTF-8 up to ESC % @
                end = data.find(b"\x1b%@", i + 3)
                end = len(data) if end < 0 else end
                out.append(data[i + 3:end].decode("utf-8"))
                i = end + 3
            else:
                raise ValueError(f"an escape sequence not read here at byte {i}")
            if gl[0] is None or gr[0] is None:
                raise ValueError(f"a character set not read here at byte {i}")
            continue
        if byte in (0x09, 0x0A) or 0x20 <= byte < 0x80:
            codec, width = gl
            high = 0x80 if width == 2 else 0
        elif byte >= 0xA0:
            codec, width = gr
            high = 0
        else:
            raise ValueError(f"a control byte 0x{byte:02x} at byte {i}")
        if width == 2 and byte >= 0x21 and byte != 0x7F:
            pair = bytes(b | high for b in data[i:i + 2])
            out.append(pair.decode(codec))
            i += 2
        else:
            out.append(bytes([byte & 0x7F if width == 2 else byte]).decode(codec if width == 1 else "ascii"))
            i += 1
    return "".join(out)


def main() -> int:
    line = sys.stdin.read()
    match = re.match(r"^\S+\(([A-Z0-9_]+)\) = (.*)$", line.strip())
    if not match:
        print(f"not a property that xprop read: {line.strip()[:200]}")
        return 1
    kind, values = match.groups()
    data = bytes(int(v, 16) for v in values.split(", ")) if values else b""
    print(kind)
    try:
        if kind == "STRING":
            text = data.decode("iso8859_1")
        elif kind == "UTF8_STRING":
            text = data.decode("utf-8")
        elif kind == "COMPOUND_TEXT":
            text = compound_text(data)
        else:
            print(f"a type that holds no text: {kind}")
            return 1
    except (ValueError, UnicodeDecodeError, LookupError) as error:
        print(f"unreadable {kind}: {error}")
        return 1
    print(text)
    return 0


if __name__ == "__main__":
    sys.exit(main())
