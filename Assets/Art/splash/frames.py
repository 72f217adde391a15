#!/usr/bin/env python3
"""Writes manifest.json (this folder): the splash cat's frames as keyframed poses.

Each sequence is a drawing with placeholders (cat_peaking.svg, cat_jump.svg, cat_peaks.svg); this
script turns a few keyframes per channel into one atlas sprite per frame with its pose values.
Edit the keys here and run `python3 frames.py`; the build renders the result.
"""

import json
import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))


def smooth(t):
    return t * t * (3 - 2 * t)


def channel(keys, frame, ease=True):
    """The value at `frame` of [(frame, value), ...]: eased between numeric keys, held for text."""
    keys = sorted(keys)
    if frame <= keys[0][0]:
        return keys[0][1]
    for (f0, v0), (f1, v1) in zip(keys, keys[1:]):
        if f0 <= frame <= f1:
            if isinstance(v0, str) or f1 == f0:
                return v0 if frame < f1 else v1
            t = (frame - f0) / (f1 - f0)
            return v0 + (v1 - v0) * (smooth(t) if ease else t)
    return keys[-1][1]


def num(v):
    s = f"{v:.1f}"
    return "0" if s in ("-0.0", "0.0") else s.rstrip("0").rstrip(".")


def eyes(mode, lid):
    """Eye values: mode "open" with an upper lid from 0 (open) to 1 (nearly shut), "closed", "happy"."""
    lid_y = -48 if lid <= 0.02 else -42 + 58 * lid
    return {
        "eyes_open": "1" if mode == "open" else "0",
        "eyes_closed": "1" if mode == "closed" else "0",
        "eyes_happy": "1" if mode == "happy" else "0",
        "lid_y": num(lid_y),
        "lid_c": num(lid_y + (12 if lid > 0.02 else 0)),
    }


def head_transform(x, y, rot, sx, sy):
    return f"translate({num(x)} {num(y)}) rotate({num(rot)}) scale({sx:.3f} {sy:.3f})"


def face(ch, f):
    v = eyes(channel(ch["eyes"], f), channel(ch["lid"], f))
    v.update({
        "look_x": num(channel(ch["look_x"], f)),
        "look_y": num(channel(ch["look_y"], f)),
        "ear_l": num(channel(ch["ear_l"], f)),
        "ear_r": num(channel(ch["ear_r"], f)),
        "mouth": "splash/mouth_" + channel(ch["mouth"], f) + ".svg",
    })
    return v


# The splash as laid out for these frames, in canvas units from the screen's centre (y up):
EDGE = -160        # the top edge of the row of blocks the cat hides behind
PEAKING_Y = 140    # cat_peaking's centre height; its right edge is the screen's right edge

# --- cat_peaking: 39 frames, the head leans in from the right screen edge, looks about, blinks on
# frame 15, eyes the far side, then ducks back before the leap. Frame 1 is empty (the cat is hidden);
# the splash also shows it between the sequences.
PEAKING = {
    "x": [(1, 412), (2, 385), (4, 300), (6, 226), (7, 204), (8, 200), (9, 206), (10, 210), (24, 210), (30, 212),
          (33, 226), (36, 258), (39, 300)],
    "y": [(1, 196), (8, 190), (26, 190), (27, 196), (28, 186), (29, 196), (30, 188), (31, 192), (39, 198)],
    "rot": [(1, -34), (6, -30), (9, -22), (12, -20), (18, -14), (24, -10), (30, -16), (39, -26)],
    "sx": [(1, 1.0), (6, 1.0), (7, 1.04), (8, 0.98), (9, 1.0), (33, 1.0), (36, 1.05), (39, 1.06)],
    "sy": [(1, 1.0), (6, 1.0), (7, 0.95), (8, 1.03), (9, 1.0), (33, 1.0), (36, 0.94), (39, 0.93)],
    "look_x": [(1, -7), (8, -7), (10, -6), (11, 0), (20, 0), (21, -7), (24, -8), (26, -8), (27, 0), (28, 0),
               (29, -8), (39, -8)],
    "look_y": [(1, 2), (8, 2), (10, 5), (11, 0), (20, 0), (21, -3), (39, -2)],
    "lid": [(1, 0.0), (13, 0.0), (14, 0.45), (15, 0.0), (16, 0.45), (17, 0.0), (29, 0.0), (31, 0.3), (39, 0.3)],
    "eyes": [(1, "open"), (15, "closed"), (16, "open")],
    "mouth": [(1, "smile"), (22, "grin"), (39, "grin")],
    "ear_l": [(1, 0), (39, 0)],
    "ear_r": [(1, 0), (18, 0), (19, -16), (20, 0), (21, -14), (22, 0), (39, 0)],
}


def peaking_frame(f):
    ch = PEAKING
    v = face(ch, f)
    v["shown"] = "1"
    v["head"] = head_transform(channel(ch["x"], f), channel(ch["y"], f), channel(ch["rot"], f),
                               channel(ch["sx"], f), channel(ch["sy"], f))
    return v


# --- cat_jump: 17 frames over the 0.85 s move. The splash moves the image left by half the screen
# with the tween's default ease (out-expo), so the image itself covers most of the way in the first
# frames; the cat's place in the canvas is the wanted screen path minus the image's place.
JUMP_W, JUMP_H = 480, 530
JUMP_TOP = PEAKING_Y - 35 + JUMP_H // 2  # the canvas's top edge on screen after the splash's shift
assert JUMP_TOP - JUMP_H == EDGE, "the leap's canvas ends on the blocks' top edge"
JUMP_START_LEFT = 642   # the canvas's left edge at the move's start (screen edge 540 + 102)


def move_progress(frame):
    t = (frame - 1) * 0.05 / 0.85
    return 0.0 if t <= 0 else 1 - 2 ** (-10 * t)


JUMP = {
    # the cat's body centre on screen (x from the centre line, y up)
    "X": [(1, 842), (2, 691), (3, 596), (4, 526), (5, 473), (6, 434), (7, 407), (8, 385), (9, 367), (10, 352),
          (11, 340), (12, 328), (13, 318), (14, 309), (15, 300), (16, 291), (17, 283)],
    "Y": [(1, 80), (2, 120), (3, 152), (4, 176), (5, 190), (6, 196), (7, 194), (8, 184), (9, 164), (10, 134),
          (11, 94), (12, 46), (13, -10), (14, -74), (15, -146), (16, -226), (17, -314)],
    "sx": [(1, 0.9), (2, 1.0), (3, 1.12), (6, 1.15), (9, 1.1), (12, 1.0), (17, 0.95)],
    "sy": [(1, 1.1), (2, 1.0), (3, 0.9), (6, 0.88), (9, 0.92), (12, 1.0), (17, 1.05)],
    # legs: (upper angle, lower angle), 0 = straight down, 90 = towards the tail, -90 = towards the nose
    "ff": [(1, (10, -40)), (3, (-110, -100)), (6, (-95, -88)), (10, (-70, -50)), (13, (-35, -15)), (17, (-10, 0))],
    "fn": [(1, (20, -30)), (3, (-120, -110)), (6, (-100, -95)), (10, (-80, -60)), (13, (-45, -25)), (17, (-20, -5))],
    "bf": [(1, (-50, 40)), (3, (50, 70)), (6, (85, 95)), (10, (80, 90)), (13, (95, 110)), (17, (110, 130))],
    "bn": [(1, (-40, 50)), (3, (40, 60)), (6, (80, 90)), (10, (75, 85)), (13, (90, 105)), (17, (105, 125))],
    "tail": [(1, 20), (3, 0), (6, -25), (9, -20), (12, -15), (17, -40)],
    "look_x": [(1, -8), (17, -8)],
    "look_y": [(1, 0), (9, 0), (12, 6), (17, 8)],
    "lid": [(1, 0.3), (3, 0.0), (17, 0.0)],
    "eyes": [(1, "open"), (12, "happy")],
    "mouth": [(1, "grin"), (4, "o"), (11, "open")],
    "ear_l": [(1, 0), (5, -14), (17, -18)],
    "ear_r": [(1, 0), (5, -14), (17, -18)],
}
SHOULDER, HIP = (-52, 22), (60, 22)
UPPER, LOWER = 40, 38


def limb(joint, angles):
    a1, a2 = (math.radians(a) for a in angles)
    x0, y0 = joint
    x1, y1 = x0 + UPPER * math.sin(a1), y0 + UPPER * math.cos(a1)
    x2, y2 = x1 + LOWER * math.sin(a2), y1 + LOWER * math.cos(a2)
    return f"M{num(x0)} {num(y0)} L{num(x1)} {num(y1)} L{num(x2)} {num(y2)}", (x2, y2)


def pair(keys, f):
    return (channel([(k, v[0]) for k, v in keys], f), channel([(k, v[1]) for k, v in keys], f))


def jump_frame(f):
    ch = JUMP
    v = face(ch, f)
    x, y = channel(ch["X"], f), channel(ch["Y"], f)
    # the body turns with the arc: its heading from the neighbouring frames' positions
    x0, y0 = channel(ch["X"], max(1, f - 1)), channel(ch["Y"], max(1, f - 1))
    x1, y1 = channel(ch["X"], min(17, f + 1)), channel(ch["Y"], min(17, f + 1))
    rot = min(35, max(-50, math.degrees(math.atan2(y1 - y0, x0 - x1)) * 0.8))
    left = JUMP_START_LEFT - 540 * move_progress(f)
    cx, cy = x - left, JUMP_TOP - y
    v["body"] = f"translate({num(cx)} {num(cy)}) rotate({num(rot)}) scale({channel(ch['sx'], f):.3f} {channel(ch['sy'], f):.3f})"
    v["head_rot"] = num(-rot * 0.6)
    v["tail"] = num(channel(ch["tail"], f))
    for leg, joint in (("ff", SHOULDER), ("fn", (SHOULDER[0] - 8, SHOULDER[1] + 4)), ("bf", HIP),
                       ("bn", (HIP[0] + 6, HIP[1] + 4))):
        d, end = limb(joint, pair(ch[leg], f))
        v["leg_" + leg] = d
        if leg in ("fn", "bn"):
            v[f"paw_{leg}_x"], v[f"paw_{leg}_y"] = num(end[0]), num(end[1])
    return v


# --- cat_peaks: 26 frames at (204, -35) from the screen's centre: the cat pops up from behind the
# blocks (ear tips on frame 1), overshoots, squashes, cheers with the voice (frame 6), its tail pops
# up, it tilts its head, blinks and settles into the logo pose.
PEAKS_W, PEAKS_H = 400, 380
PEAKS_TOP = -35 + PEAKS_H // 2  # 155 on screen
PEAKS = {
    "x": [(1, 186), (9, 186), (12, 190), (16, 182), (22, 188), (26, 188)],
    "y": [(1, 430), (2, 350), (3, 255), (4, 185), (5, 178), (6, 200), (7, 203), (8, 190), (9, 194), (26, 193)],
    "rot": [(1, 0), (9, 0), (12, 9), (16, -5), (21, 4), (26, 4)],
    "sx": [(1, 0.96), (3, 0.94), (4, 0.95), (5, 0.99), (6, 1.06), (7, 1.08), (8, 0.98), (9, 1.0), (26, 1.0)],
    "sy": [(1, 1.06), (3, 1.1), (4, 1.08), (5, 1.02), (6, 0.93), (7, 0.9), (8, 1.03), (9, 1.0), (26, 1.0)],
    "look_x": [(1, 0), (26, 0)],
    "look_y": [(1, -4), (5, -4), (6, 0), (26, 0)],
    "lid": [(1, 0.0), (17, 0.0), (18, 0.45), (19, 0.0), (20, 0.45), (21, 0.0), (26, 0.0)],
    "eyes": [(1, "open"), (6, "happy"), (10, "open"), (19, "closed"), (20, "open")],
    "mouth": [(1, "smile"), (6, "open"), (11, "smile"), (22, "grin")],
    "ear_l": [(1, 0), (3, -10), (6, 0), (11, 0), (12, -16), (13, 0), (26, 0)],
    "ear_r": [(1, 0), (3, -10), (6, 0), (22, 0), (23, -16), (24, 0), (26, 0)],
    "tail_y": [(1, 480), (8, 480), (12, 330), (26, 330)],
    "tail_rot": [(1, 30), (8, 30), (12, 0), (15, 6), (18, -8), (21, 5), (24, -6), (26, 0)],
    "edge_paws": [(1, "0"), (7, "1")],
}


def peaks_frame(f):
    ch = PEAKS
    v = face(ch, f)
    x, y = channel(ch["x"], f), channel(ch["y"], f)
    v["head"] = head_transform(x, y, channel(ch["rot"], f), channel(ch["sx"], f), channel(ch["sy"], f))
    v["body"] = f"translate({num(x)} {num(y)})"
    v["tail"] = f"translate(316 {num(channel(ch['tail_y'], f))}) rotate({num(channel(ch['tail_rot'], f))})"
    v["edge_paws"] = channel(ch["edge_paws"], f)
    return v


LETTERS = {
    "V": ("#ff7f6e", "M-46 -50 L0 52 L46 -50", "M-50 -40 L-41 -20"),
    "O": ("#ffbf3a", "M0 -52 C28 -52 44 -28 44 0 C44 28 28 52 0 52 C-28 52 -44 28 -44 0 C-44 -28 -28 -52 0 -52 Z",
          "M-38 -10 C-36 -28 -24 -42 -8 -46"),
    "R": ("#5cc49a", "M-34 54 V-52 H4 C50 -52 50 10 4 10 H-34 M6 10 L40 54", "M-38 36 V-42"),
    "L": ("#5fb0ea", "M-30 -54 V52 H38", "M-34 -44 V32"),
}


def sequence(prefix, count, svg, size, frame):
    return [{"name": f"{prefix}{f:04d}", "svg": svg, "size": size, "vars": frame(f)} for f in range(1, count + 1)]


def main():
    sprites = []
    sprites += sequence("cat_peaking", 39, "splash/cat_peaking.svg", [300, 340], peaking_frame)
    sprites += sequence("cat_jump", 17, "splash/cat_jump.svg", [JUMP_W, JUMP_H], jump_frame)
    sprites += sequence("cat_peaks", 26, "splash/cat_peaks.svg", [PEAKS_W, PEAKS_H], peaks_frame)
    sprites.append({"name": "cat_Peaks_pawRight", "svg": "splash/cat_paw_right.svg", "size": [300, 200]})
    sprites.append({"name": "cat_peaks_paws", "svg": "splash/cat_paws.svg", "size": [300, 200]})
    singles = [{"path": "Splash/background", "svg": "splash/background.svg", "size": [1080, 1920]},
               {"path": "Splash/block", "svg": "splash/block.svg", "size": [210, 210], "vars": {"wood": "#f0c48a"}}]
    face_vars = {"fur": "#f7b267", "fur_dark": "#e58d4b", "cream": "#fff3e2", "ear_in": "#ffb7c5", "nose": "#f2789f",
                 "iris": "#58b99a", "look_x": "0", "look_y": "0", "ear_l": "0", "ear_r": "-6",
                 "mouth": "splash/mouth_open.svg"}
    face_vars.update(eyes("open", 0))
    singles.append({"path": "UI/Logo/home", "svg": "splash/home_logo.svg", "size": [1000, 600]})
    singles.append({"path": "UI/Home/presenter", "svg": "splash/presenter.svg", "size": [560, 780], "vars": face_vars})
    for letter, (colour, glyph, shine) in LETTERS.items():
        singles.append({"path": f"Splash/letter{letter}", "svg": "splash/letter.svg", "size": [170, 170],
                        "vars": {"letter": colour, "glyph": glyph, "shine": shine}})
    manifest = {
        "atlases": [{
            "atlas": "Splash/CatAtlas",
            "vars": {"fur": "#f7b267", "fur_dark": "#e58d4b", "cream": "#fff3e2", "ear_in": "#ffb7c5",
                     "nose": "#f2789f", "iris": "#58b99a"},
            "sprites": sprites,
        }]
    }
    with open(os.path.join(HERE, "manifest.json"), "w") as out:
        out.write("{\n  \"sprites\": [\n")
        out.write(",\n".join("    " + json.dumps(s, ensure_ascii=False) for s in singles))
        out.write("\n  ],\n  \"atlases\": [\n    {\"atlas\": \"Splash/CatAtlas\", \"vars\": ")
        out.write(json.dumps(manifest["atlases"][0]["vars"]))
        out.write(", \"sprites\": [\n")
        out.write(",\n".join("      " + json.dumps(s, ensure_ascii=False) for s in sprites))
        out.write("\n    ]}\n  ]\n}\n")


if __name__ == "__main__":
    main()
