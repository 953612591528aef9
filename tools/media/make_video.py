#!/usr/bin/env python3
"""Films the built-in reward video, a walk up the park, from the game's own pictures and music.

Needs the ffmpeg command, with librsvg and libx264.
"""

import functools
import json
import math
import subprocess
import tempfile
import xml.etree.ElementTree as ElementTree
from pathlib import Path

ASSETS = Path(__file__).resolve().parents[2] / "assets"
VIDEO = ASSETS / "videos" / "hollin_cross_promo_02.mp4"
SCENERY = "packedassets/ui/ui/image_"
ZONES = "packedassets/zone/zones_1/"

SECONDS = 5
FRAME_RATE = 30
PIXELS = (540, 960)

# The scene is in canvas units with y pointing down: sky, lake, four rows of three zones, and the gate.
WIDTH, HEIGHT = 750, 1334
SKY = 260
ROWS, ROW_HEIGHT = 4, 330
ROWS_TOP = SKY + 300
GATE_TOP = ROWS_TOP + ROWS * ROW_HEIGHT
PARK_HEIGHT = GATE_TOP + 240
LOGO_TIME = 3.1


@functools.cache
def picture(name):
    """A picture's width, height and drawing."""
    text = (ASSETS / f"{name}.svg").read_text()
    root = ElementTree.fromstring(text)
    drawing = text[text.index(">", text.index("<svg")) + 1 : text.rindex("</svg>")]
    return float(root.get("width")), float(root.get("height")), drawing


def place(name, x, y, scale=1.0, angle=0.0, squash=1.0, pivot=1.0, opacity=1.0):
    """Draws a picture centred on x; pivot is how far down the picture y lies, and it turns about that point."""
    width, height, drawing = picture(name)
    return (
        f'<g opacity="{opacity}" transform="translate({x} {y}) rotate({angle}) '
        f'scale({scale / squash} {scale * squash}) translate({-width / 2} {-height * pivot})">{drawing}</g>'
    )


def clamp(t):
    return min(max(t, 0), 1)


def smooth(t):
    return (1 - math.cos(math.pi * clamp(t))) / 2


def overshoot(t):
    t = clamp(t) - 1
    return 1 + t * t * (2.7 * t + 1.7)


@functools.cache
def visitor_skeleton():
    return json.loads((ASSETS / "skeletons" / "visitor" / "skeleton.json").read_text())


def walk_value(bone, prop, time):
    walk = visitor_skeleton()["animations"][0]
    time %= walk["duration"]
    for curve in walk["curves"]:
        if (curve.get("bone"), curve["property"]) == (bone, prop):
            keys = list(zip(curve["keys"][0::2], curve["keys"][1::2]))
            for (start, before), (end, after) in zip(keys, keys[1:]):
                if time <= end:
                    return before + (after - before) * smooth((time - start) / (end - start))
    return 0


def visitor(skin, x, y, facing, time):
    skeleton = visitor_skeleton()
    poses = {}
    for bone in skeleton["bones"]:
        dx, dy, turn = (bone.get(prop, 0) + walk_value(bone["name"], prop, time) for prop in ("x", "y", "rotation"))
        poses[bone["name"]] = f"{poses.get(bone.get('parent'), '')} translate({dx} {-dy}) rotate({-turn})"
    worn = {item["slot"]: item for item in skeleton["skins"][skin]["attachments"]}
    limbs = ""
    for slot in skeleton["slots"]:
        if item := worn.get(slot["name"]):
            sprite = place(item["sprite"], item.get("x", 0), -item.get("y", 0), pivot=0.5)
            limbs += f'<g transform="{poses[slot["bone"]]}">{sprite}</g>'
    return f'<g transform="translate({x} {y}) scale({facing} 1)">{limbs}</g>'


def zone(zone_id, x, y, time):
    """An animal that hops on its platform and tosses a coin each time it does."""
    beat = (time / 1.125 + zone_id * 0.37) % 1
    hop = math.sin(math.pi * clamp(beat / 0.4))
    landing = math.sin(math.pi * clamp((beat - 0.4) / 0.2))
    sway = 3 * math.sin(4 * time + zone_id)
    yield place(f"{ZONES}platform_{zone_id}", x, y, 0.8)
    yield place(f"{ZONES}animal_{zone_id}", x, y - 44 - 20 * hop, 0.86, sway, 1 + 0.04 * hop - 0.07 * landing)
    fade = math.sin(math.pi * beat) ** 0.5
    yield place("sprites_1/icon_money", x + 80, y - 130 - 80 * beat, 0.6, 4 * sway, pivot=0.5, opacity=fade)


def row(index, time):
    top = GATE_TOP - (index + 1) * ROW_HEIGHT
    yield place(SCENERY + "grass", WIDTH / 2, top + 260)
    yield place(SCENERY + "fence", WIDTH / 2, top + 160)
    for column in range(2):
        tree = f"{SCENERY}tree_{1 + (index + column) % 2}"
        yield place(tree, 250 * (column + 1), top + 165, 0.95, 1.5 * math.sin(2 * time + index + column))
    yield place(SCENERY + "road", WIDTH / 2, top + ROW_HEIGHT)
    for column in range(3):
        yield from zone(3 * index + column + 1, 128 + 247 * column, top + 246, time)
    for lane, (start, facing) in enumerate(((10, 1), (720, -1), (330, 1))):
        x = start + 47 * index + facing * (52 + 9 * lane) * time
        yield visitor(1 + (3 * index + lane) % 8, x, top + 300 + 11 * lane, facing, time + 0.2 * lane)


def title(time):
    shown = (time - LOGO_TIME) / 0.6
    if shown <= 0:
        return
    yield place("ui/rays", WIDTH / 2, 160, 1.7, 14 * time, pivot=0.5, opacity=0.6 * smooth(shown))
    yield place("title/logo", WIDTH / 2, 160, 1.05 * overshoot(shown), pivot=0.5)
    for piece in range(30):
        fall = (time - LOGO_TIME) * (260 + piece * 53 % 170) - piece * 97 % 240
        x = piece * 277 % WIDTH + 24 * math.sin(3 * time + piece)
        yield place(f"ui/confetti_{piece % 6}", x, fall - 20, angle=200 * time + 40 * piece, pivot=0.5)


def scene(time):
    yield f'<rect width="{WIDTH}" height="{PARK_HEIGHT}" fill="#86c464"/>'
    yield f'<rect width="{WIDTH}" height="{SKY + 4}" fill="#bfe6f5"/>'
    yield place(SCENERY + "park_horizon", WIDTH / 2, ROWS_TOP)
    yield place(SCENERY + "park_gate", WIDTH / 2, PARK_HEIGHT)
    for index in reversed(range(ROWS)):
        yield from row(index, time)
    yield from title(time)
    yield place("flying/money", 150 * time - 120, 1250 - 190 * time + 14 * math.sin(7 * time), angle=-10)


def frame(time):
    camera = (PARK_HEIGHT - HEIGHT) * (1 - smooth((time - 0.3) / 3.2))
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{PIXELS[0]}" height="{PIXELS[1]}" '
        f'viewBox="0 {camera} {WIDTH} {HEIGHT}" preserveAspectRatio="none">{"".join(scene(time))}</svg>'
    )


def main():
    VIDEO.parent.mkdir(exist_ok=True)
    sound = (
        f"[2]adelay={round(LOGO_TIME * 1000)}:all=1[chime];"
        f"[1][chime]amix=normalize=0,afade=out:st={SECONDS - 0.9}:d=0.9[sound]"
    )
    with tempfile.TemporaryDirectory() as folder:
        for index in range(SECONDS * FRAME_RATE):
            Path(folder, f"{index:03}.svg").write_text(frame(index / FRAME_RATE))
        arguments = [
            *("-framerate", FRAME_RATE, "-i", Path(folder, "%03d.svg")),
            *("-i", ASSETS / "Audio" / "Music1.ogg", "-i", ASSETS / "Audio" / "UpgradeBusiness.wav"),
            *("-filter_complex", sound, "-map", "0:v", "-map", "[sound]", "-t", SECONDS),
            *("-c:v", "libx264", "-crf", 29, "-preset", "slow", "-tune", "animation", "-pix_fmt", "yuv420p"),
            *("-c:a", "aac", "-b:a", "80k", "-movflags", "+faststart", "-bitexact", VIDEO),
        ]
        subprocess.run(["ffmpeg", "-loglevel", "error", "-y", *map(str, arguments)], check=True)
    print(f"{VIDEO.name}: {VIDEO.stat().st_size} bytes")


if __name__ == "__main__":
    main()
