#!/usr/bin/env python3
"""Writes the demo station's files into samples/ (or the folder given):

  Total_Inventory.txt   a few thousand donated pairs and the stock counts
  Eyestock-Options.txt  a complete options line, so the demo starts at once

The output is the same on every run (fixed seed), Windows-1252 with CR LF.
  scripts/make_sample_inventory.py [folder] [--pairs N]
"""
import argparse
import os
import random

SEED = 20261218


def quarter(x):
    return round(x * 4) / 4


def power(x, sign=True):
    """A power as the inventory sheets write it: two decimals, plus sign on plus powers."""
    x = quarter(x)
    if x == 0:
        return "0.00"
    text = "%.2f" % x
    return ("+" + text) if sign and x > 0 else text


def cylinder(rng):
    r = rng.random()
    if r < 0.38:
        return 0.0
    if r < 0.62:
        return -0.25
    if r < 0.78:
        return -0.50
    if r < 0.87:
        return -0.75
    if r < 0.93:
        return -1.00
    return -quarter(rng.uniform(1.25, 3.0))


def axis(rng, cyl):
    if cyl == 0:
        return 0
    a = rng.choice([rng.randrange(0, 181, 5), rng.randrange(0, 181), rng.choice([90, 180, 175, 5, 85, 95])])
    return a


COMMENTS = ["", "", "", "", "metal frame", "black plastic", "tortoise shell", "rimless", "gold wire",
            "small scratch", "red frame", "wide temples", "clip-on", "bent arm usable", "montura niño",
            "azul", "heavy lenses", "round", "cat eye", "aviator"]


def pair(rng, bag):
    kind = rng.random()
    sun = readers = progressive = bifocal = 0
    add_l = add_r = 0.0
    if kind < 0.10:
        # Ready-made readers: the same plus sphere in both eyes, no cylinder.
        readers = 1
        s = quarter(rng.choice([1.0, 1.25, 1.5, 1.75, 2.0, 2.25, 2.5, 2.75, 3.0, 3.5]))
        sl = sr = s
        cl = cr = 0.0
    else:
        # Distance spheres: many near plano, a myopic tail to -8, hyperopes to +6.
        r = rng.random()
        if r < 0.55:
            base = rng.gauss(-0.5, 1.4)
        elif r < 0.80:
            base = rng.uniform(-8.0, -2.0)
        else:
            base = rng.uniform(0.5, 6.0)
        base = min(6.0, max(-8.0, base))
        sl = quarter(base)
        sr = quarter(min(6.0, max(-8.0, base + rng.choice([0, 0, 0, 0.25, -0.25, 0.5, -0.5, 0.75]))))
        cl = cylinder(rng)
        cr = cl if rng.random() < 0.5 else cylinder(rng)
        if kind < 0.22:
            bifocal = 1
        elif kind < 0.30:
            progressive = 1
        elif kind < 0.35:
            sun = 1
        if bifocal or progressive:
            add_l = add_r = quarter(rng.choice([1.0, 1.25, 1.5, 1.75, 2.0, 2.25, 2.5, 2.75, 3.0]))
    al, ar = axis(rng, cl), axis(rng, cr)
    pd = rng.choice("SMMMLL")
    gender = rng.choice([0, 0, 1, 1, 2, 2, 3])
    if pd == "S" and rng.random() < 0.5:
        gender = 3
    rejects = rng.choice([0] * 12 + [1, 1, 2, 3])
    field16 = 10 * rejects + gender
    fields = [str(bag), power(sl), power(cl), str(al), power(add_l), power(sr), power(cr), str(ar), power(add_r),
              str(sun), str(readers), "0", str(progressive), str(bifocal), pd, str(field16),
              rng.choice(COMMENTS), "", ""]
    return ",".join(fields)


def counts(rng):
    lines = []
    for i in range(20):
        p = i * 0.25
        if p >= 0.75 and rng.random() < 0.8:
            lines.append("Reading,%.2f,%03d" % (p, rng.randrange(0, 40)))
    for _ in range(40):
        s = quarter(rng.uniform(-6.0, 6.0))
        c = -quarter(rng.choice([0, 0, 0.25, 0.5, 0.75, 1.0, 1.5, 2.0]))
        lines.append("Lens,%.2f,%.2f,%03d" % (s, c, rng.randrange(1, 12)))
    for _ in range(15):
        s = quarter(rng.uniform(-4.0, 4.0))
        lines.append("LensChild,%.2f,%.2f,%03d" % (s, -quarter(rng.choice([0, 0.25, 0.5])), rng.randrange(1, 8)))
    for s in (7.0, 8.5, -7.25, -10.0):
        lines.append("Lens,%.2f,0.00,%03d" % (s, rng.randrange(1, 5)))
    for size in ("65", "67", "70"):
        lines.append("Frames,%s,%03d" % (size, rng.randrange(5, 60)))
    for size in ("57", "61", "65"):
        lines.append("FramesChild,%s,%03d" % (size, rng.randrange(5, 30)))
    return lines


OPTIONS = [
    "DEFAULT", "BOTH-EQUALLY", "NONE", "YES", "NO", "YES", "NO", "NONE", " 0", "YES",
    # reading-add chart: from age, to age, add
    "0", "37", "0.00", "38", "43", "1.00", "44", "47", "1.50", "48", "55", "2.00",
    "56", "99", "3.00", "100", "101", "3.25", "102", "103", "3.50", "104", "105", "3.75",
    "YES", "YES", "NO", "YES", "YES", "YES", "35", "YES", "YES", "YES", "NO", "C:\\NetworkJournal",
    "1", "", "0", "32000", "0", "1.00", "4.00", "1", "1", "1", "1",
]


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    ap = argparse.ArgumentParser()
    ap.add_argument("folder", nargs="?", default=os.path.join(here, "..", "samples"))
    ap.add_argument("--pairs", type=int, default=3000)
    args = ap.parse_args()
    assert len(OPTIONS) == 57
    rng = random.Random(SEED)
    os.makedirs(args.folder, exist_ok=True)
    lines = []
    bag = 0
    for _ in range(args.pairs):
        bag += 1 if rng.random() < 0.97 else 2  # a few empty bags
        lines.append(pair(rng, bag))
    lines += counts(rng)
    with open(os.path.join(args.folder, "Total_Inventory.txt"), "w", encoding="cp1252", newline="") as f:
        f.write("".join(line + "\r\n" for line in lines))
    with open(os.path.join(args.folder, "Eyestock-Options.txt"), "w", encoding="cp1252", newline="") as f:
        f.write(",".join(OPTIONS) + "\r\n")


if __name__ == "__main__":
    main()
