#!/usr/bin/env python3
"""Writes the 21 window descriptions of the studio's panes and the colour
picker as binary resources (NN.obj) beside this script.

Layout, little-endian: signature, version, option bits (16), extent width and
height (hundredths of a millimetre), reserved 1, class name length n and its
complement, n name bytes, style, extended style, reserved 0, reserved
0xFFFFFFFF, an OLE font stream, reserved 476, back colour, fore colour,
enabled (16). Run it again after changing the table; the files are committed.
"""
import os
import struct

SYS = 0x80000000
BUTTON_FACE, BUTTON_TEXT = SYS | 0x0F, SYS | 0x12
WINDOW, WINDOW_TEXT = SYS | 0x05, SYS | 0x08
INACTIVE_CAPTION, INACTIVE_CAPTION_TEXT = SYS | 0x03, SYS | 0x13

# number: (class name as stored, options, style, weight, back, fore)
DESCRIPTIONS = {
    1: (b"SysTabControl32\0", 0x32, 0x00000000, 400, BUTTON_FACE, BUTTON_TEXT),
    2: (b"QVCustomWnd", 0x32, 0x02000000, 400, WINDOW, WINDOW_TEXT),
    3: (b"Button", 0x32, 0x00008040, 400, BUTTON_FACE, BUTTON_TEXT),
    4: (b"Button", 0x32, 0x00008040, 400, BUTTON_FACE, BUTTON_TEXT),
    5: (b"ListBox", 0x32, 0x02200151, 400, WINDOW, WINDOW_TEXT),
    6: (b"ListBox", 0x32, 0x02200151, 400, WINDOW, WINDOW_TEXT),
    7: (b"ToolbarWindow32\0", 0x21, 0x00000904, 400, BUTTON_FACE, BUTTON_TEXT),
    8: (b"Static", 0x35, 0x0000000D, 700, INACTIVE_CAPTION, INACTIVE_CAPTION_TEXT),
    9: (b"Static", 0x35, 0x0000000D, 700, INACTIVE_CAPTION, INACTIVE_CAPTION_TEXT),
    10: (b"SysTabControl32\0", 0x37, 0x00000108, 400, BUTTON_FACE, BUTTON_TEXT),
    11: (b"Static", 0x35, 0x0000000D, 700, INACTIVE_CAPTION, INACTIVE_CAPTION_TEXT),
    12: (b"ToolbarWindow32\0", 0x21, 0x00000904, 400, BUTTON_FACE, BUTTON_TEXT),
    13: (b"SysTreeView32\0", 0x21, 0x0200002B, 400, WINDOW, WINDOW_TEXT),
    14: (b"Static", 0x35, 0x0000000D, 700, INACTIVE_CAPTION, INACTIVE_CAPTION_TEXT),
    15: (b"Static", 0x35, 0x0000000D, 700, INACTIVE_CAPTION, INACTIVE_CAPTION_TEXT),
    16: (b"SysTabControl32\0", 0x37, 0x00000108, 400, BUTTON_FACE, BUTTON_TEXT),
    17: (b"ListBox", 0x21, 0x02200153, 400, WINDOW, WINDOW_TEXT),
    18: (b"Edit", 0x21, 0x00000080, 400, WINDOW, WINDOW_TEXT),
    19: (b"ComboBox", 0x2C, 0x00200003, 400, WINDOW, WINDOW_TEXT),
    20: (b"RichEdit", 0x21, 0x00000844, 400, WINDOW, WINDOW_TEXT),
    21: (b"msctls_statusbar32\0", 0x21, 0x00000100, 400, BUTTON_FACE, BUTTON_TEXT),
}


def font_stream(weight):
    name = b"MS Sans Serif"
    return struct.pack("<BHBHIB", 1, 0, 0, weight, 82500, len(name)) + name


def description(name, options, style, weight, back, fore):
    n = len(name)
    return (struct.pack("<IIHIIIII", 0x12C78C43, 1, options, 2619, 450, 1, n, ~n & 0xFFFFFFFF)
            + name
            + struct.pack("<IIII", style, 0, 0, 0xFFFFFFFF)
            + font_stream(weight)
            + struct.pack("<IIIH", 476, back, fore, 0xFFFF))


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    for number, fields in DESCRIPTIONS.items():
        with open(os.path.join(here, "%02d.obj" % number), "wb") as f:
            f.write(description(*fields))


if __name__ == "__main__":
    main()
