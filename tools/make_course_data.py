#!/usr/bin/env python3
# Generates the record files of the installation image in data/hmgolf: the courses (entry, card,
# hole-average, "HDC" and hole files), rankings.dat and the first start-up files. The output is
# the same on every run (the generator is seeded), and it is committed; run this only to change
# the image:  tools/make_course_data.py [OUTPUT_DIR]
import os, random, struct, sys

OUT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
    os.path.dirname(os.path.abspath(__file__)), "..", "data", "hmgolf")
D = os.path.join(OUT, "d")
os.makedirs(D, exist_ok=True)

def f32(x): return struct.unpack('f', struct.pack('f', x))[0]

def real(x):
    x = f32(x)
    if x == 0: return " 0 "
    sign = "-" if x < 0 else " "
    a = abs(x)
    s = "%.7g" % a
    assert 'e' not in s, s
    if '.' in s: s = s.rstrip('0').rstrip('.')
    if s.startswith("0."): s = s[1:]
    return sign + s + " "

def integer(i):
    assert -32768 <= i <= 32767
    return (" " if i >= 0 else "-") + str(abs(i)) + " "

def text(t):
    assert '"' not in t
    return '"' + t + '"'

def write(path, lines, end_last=True):
    data = "\r\n".join(lines) + ("\r\n" if end_last else "")
    with open(path, "wb") as f: f.write(data.encode("cp437"))

class Course:
    def __init__(s, **k): s.__dict__.update(k)

def stroke_index(avgs, code):
    # Same ranking the clubhouse uses: the harder hole of each nine gets the lower index.
    idx = [0]*18
    f = 1 if code == 2 else 0
    for lo, hi, ff in ((0, 9, f), (9, 18, 1 - f)):
        order = sorted(range(lo, hi), key=lambda h: (-round(avgs[h], 2), h))
        for r, h in enumerate(order, 1):
            idx[h] = 2*r - ff
    return idx

COURSES = []
def course(**k):
    c = Course(**k); COURSES.append(c); return c

rng = random.Random(1991)

def averages(pars, yards, hardness):
    out = []
    for p, y in zip(pars, yards):
        base = {3: 3.08, 4: 4.12, 5: 5.02}[p]
        long_ = {3: 170, 4: 400, 5: 530}[p]
        a = base + (y - long_) / 1000.0 * 1.6 + hardness + rng.uniform(-0.06, 0.12)
        out.append(round(a, 2))
    return out

course(name="Heron Bay", entry="heron", stem="HERONBA", numbers=list(range(9001, 9019)),
       pars=[4,5,3,4,4,3,4,5,4, 4,3,5,4,4,3,4,5,4],
       yards=[392,521,168,410,365,187,428,545,402, 415,176,538,380,446,205,395,560,430],
       terrain=[2,2,2,1,1,2,2,2,2, 1,2,2,2,1,2,2,2,2], wind="SW", rating=72.8, hard=0.18)
course(name="Alder Creek", entry="alder", stem="ALDERCR", numbers=list(range(101, 119)),
       pars=[4,4,3,5,4,4,3,4,5, 4,5,4,3,4,4,3,5,4],
       yards=[375,402,152,498,361,418,176,389,512, 398,521,344,165,427,380,191,505,410],
       terrain=[1,1,1,3,3,1,1,3,1, 1,1,3,3,3,1,1,1,1], wind="W", rating=71.6, hard=0.05,
       yt="none", v19=0, v20=1)
course(name="Bramble Downs", entry="bramble", stem="BRAMBLE", numbers=list(range(201, 219)),
       pars=[5,4,4,3,4,4,3,5,4, 4,4,3,5,4,3,4,4,5],
       yards=[535,422,388,201,447,365,158,560,431, 409,372,188,547,455,172,398,426,578],
       terrain=[4,4,4,4,1,1,4,4,4, 4,4,4,1,1,4,4,4,4], wind="NW", rating=73.9, hard=0.25,
       yt="tee", v19=12, v20=2)
course(name="Cinder Links", entry="cinder", stem="CINDERL", numbers=list(range(301, 319)),
       pars=[4,3,4,5,4,3,4,4,5, 4,3,4,4,5,4,3,4,5],
       yards=[355,143,396,487,412,195,377,340,502, 366,161,435,392,519,358,208,401,544],
       terrain=[2,2,2,2,2,2,2,2,2, 2,2,2,2,2,2,2,2,2], wind="E", rating=70.4, hard=0.10,
       yt="offset", v19=0, v20=0)
course(name="Old Mill Run", entry="oldmill", stem="OLDMILL", numbers=list(range(401, 419)),
       pars=[4,4,5,3,4,4,4,3,5, 4,4,3,4,5,4,4,3,5],
       yards=[341,388,476,139,402,366,420,167,495, 372,351,148,409,488,395,377,183,515],
       terrain=[1,1,3,3,1,1,3,1,1, 3,3,1,1,1,3,3,1,1], wind="S", rating=69.8, hard=0.0,
       yt="none", v19=0, v20=1)
course(name="Pinecrest Valley", entry="pinecres", stem="PINECRE", numbers=list(range(501, 519)),
       pars=[4,5,4,3,4,4,5,3,4, 4,4,5,3,4,4,3,4,5],
       yards=[418,552,403,184,437,376,541,203,445, 421,389,566,177,452,410,196,433,571],
       terrain=[3,3,3,3,4,4,3,3,3, 3,3,4,4,3,3,3,3,3], wind="N", rating=74.6, hard=0.30,
       yt="tee", v19=12, v20=0)
course(name="Windrush Point", entry="windrush", stem="WINDRUS", numbers=list(range(601, 619)),
       pars=[4,4,3,4,5,4,3,4,5, 5,4,3,4,4,3,5,4,4],
       yards=[384,409,211,366,529,442,156,393,518, 540,414,199,371,428,167,533,402,455],
       terrain=[2,2,2,2,2,4,2,2,2, 2,2,2,4,4,2,2,2,2], wind="SE", rating=73.1, hard=0.22,
       yt="offset", v19=0, v20=2)

TEE_FACTORS = [1.05, 1.02, 1.0, 0.95, 0.90, 1.08, 1.0, 0.86]   # tees 1-5, Long, Mid, Short
PIN_OFFSETS = [-8, -4, 4, 8, -2, 6, 0, -6]                      # pins 1-8

def yardage_line(yards):
    f, b = yards[:9], yards[9:]
    return f + [sum(f)] + b + [sum(b)] + [sum(f) + sum(b)]

def card(c, yt, path, yard_scale=1.0):
    yards = [int(round(y * yard_scale)) for y in c.yards]
    hcp = stroke_index(c.avg, 2)
    lines = []
    lines.append("".join(integer(p) + integer(h) for p, h in zip(c.pars, hcp)))
    lines.append("".join(integer(v) for v in yardage_line(yards)))
    lines.append("".join(integer(v) for v in c.numbers))
    lines.append("".join(integer(v) for v in c.terrain))
    lines.append(real(c.rating))
    lines.append(text(c.wind))
    if yt == "tee":
        for y in yards:
            cols = [int(round(y * f)) for f in TEE_FACTORS] + [0]*9
            lines.append("".join(integer(v) for v in cols))
    elif yt == "offset":
        for h, y in enumerate(yards):
            tee = [int(round(y * f)) - y for f in TEE_FACTORS]
            pins = [o if (o or h) else -3 for o in PIN_OFFSETS]
            pins = [o + ((h * 3) % 5) - 2 for o in pins]
            if h == 0 and pins[0] == 0: pins[0] = -5
            cols = tee + [y] + pins
            lines.append("".join(integer(v) for v in cols))
    write(path, lines)

def hav(path, avg, v19, v20):
    write(path, [real(a) for a in avg] + [real(v19), real(v20)])

def hdc(path, avg, rating, code):
    idx = stroke_index(avg, code if code in (0, 2) else 2)
    write(path, [real(i) for i in idx] + [real(rating)])

crs_lines = {}
for c in COURSES:
    c.avg = averages(c.pars, c.yards, c.hard)
    if c.entry == "heron":
        # Three tee sets: hb.scr (no yardage table), hb1.scr (whole lengths per tee),
        # hb3.scr (base length with tee and pin offsets).
        sets = [("hb.scr", "HERONBA0.HAV", "none", 1.0, 12, 2),
                ("hb1.scr", "HERONBA1.HAV", "tee", 1.04, 0, 1),
                ("hb3.scr", "HERONBA3.HAV", "offset", 0.93, 0, 0)]
        for scr, hv, yt, scale, v19, v20 in sets:
            avg = [round(a + (scale - 1.0) * 1.2, 2) for a in c.avg]
            card(Course(**{**c.__dict__, "avg": avg}), yt, os.path.join(D, scr), scale)
            hav(os.path.join(D, hv), avg, v19, v20)
            hdc(os.path.join(D, hv[:-3] + "HDC"), avg, c.rating + (scale - 1.0) * 20, v20)
        crs = (c.name, "HERONBA0.HAV", "hb.scr")
    else:
        scr = c.entry + ".scr"
        hv = c.stem + ".HAV"
        card(c, c.yt, os.path.join(D, scr))
        hav(os.path.join(D, hv), c.avg, c.v19, c.v20)
        hdc(os.path.join(D, c.stem + ".HDC"), c.avg, c.rating, c.v20)
        crs = (c.name, hv, scr)
    write(os.path.join(OUT, c.entry + ".crs"), ["".join(text(t) for t in crs) + text("C")])

    # Hole files: layout (ld), landing zones (lz), pin table (h..pt), and the hole statistics.
    for h in range(18):
        n = c.numbers[h] - 9000 if c.numbers[h] > 9000 else c.numbers[h]
        par, y, ter = c.pars[h], c.yards[h], c.terrain[h]
        width = {1: 34, 2: 30, 3: 26, 4: 32}[ter] + rng.randint(-4, 6)
        bunkers = rng.randint(1, 4) + (1 if ter == 2 else 0)
        water = 1 if (ter == 2 and rng.random() < 0.45) or rng.random() < 0.15 else 0
        trees = {1: 2, 2: 0, 3: 4, 4: 1}[ter] + rng.randint(0, 1)
        dogleg = rng.choice([-1, 0, 0, 1])
        green = rng.randint(24, 40)
        slope = round(rng.uniform(0.5, 3.0), 1)
        write(os.path.join(D, "ld%d.dat" % n),
              ["".join([integer(h + 1), integer(par), integer(y), integer(width),
                        integer(bunkers), integer(water), integer(trees), integer(dogleg),
                        integer(green), real(slope)])])
        zones = []
        if par == 3:
            zones.append((y, green, 0))
        else:
            first = min(y - 60, rng.randint(245, 275))
            zones.append((first, width, dogleg))
            if par == 5:
                zones.append((first + rng.randint(200, 230), width - 2, 0))
        lines = [integer(len(zones))] + ["".join([integer(d), integer(w), integer(k)])
                                         for d, w, k in zones]
        write(os.path.join(D, "lz%d.dat" % n), lines)
        pins = []
        for p in range(8):
            pins.append("".join([integer(rng.randint(-green // 3, green // 3)),
                                 integer(rng.randint(-green // 3, green // 3)),
                                 real(round(rng.uniform(0.5, 3.5), 1))]))
        write(os.path.join(D, "h%dpt.dat" % n), [integer(8)] + pins)
        count = 40 + rng.randint(0, 40)
        total = int(round(c.avg[h] * count))
        write(os.path.join(D, "h%dpt.AVG" % c.numbers[h]),
              ["".join([real(count), real(total), real(round(total / count, 3))])])
    if c.entry == "heron":
        # The three extra pin tables of the built-in course: the tournament pins of
        # holes 2, 9 and 18.
        for stem, hole in (("h9002pt", 2), ("h9001pt", 9), ("h9036pt", 18)):
            pins = ["".join([integer(rng.randint(-9, 9)), integer(rng.randint(-9, 9)),
                             real(round(rng.uniform(1.5, 3.5), 1))]) for _ in range(4)]
            write(os.path.join(D, stem + ".dat"), [integer(4)] + pins)

# Rankings: seven tables of 75 (value, rank) rows, best value first, ranks 1 to 199.
def table(best, worst):
    rows = []
    for i in range(75):
        v = best + (worst - best) * (i / 74.0) ** 1.15
        rank = 1 + round(i * 198 / 74)
        rows.append(real(round(v, 3)) + real(rank))
    return rows

lines = []
lines += table(292.0, 236.0)   # driving distance (yards, higher is better)
lines += table(82.0, 52.0)     # fairways hit per cent
lines += table(76.0, 48.0)     # greens hit per cent
lines += table(1.700, 1.960)   # putts per green hit in regulation (lower is better)
lines += table(28.0, 6.0)      # sub-par holes per cent
lines += table(68.0, 28.0)     # sand saves per cent
lines += table(68.6, 76.8)     # scoring average (lower is better)
write(os.path.join(D, "rankings.dat"), lines)

# The installation's first start-up files and course table.
H = OUT
write(os.path.join(H, "drives.drv"), [text("A"), text("C"),
      integer(-1) + real(1) + integer(0) + integer(0)])
write(os.path.join(H, "START.SDT"), [integer(7) + integer(0), text("current")])
line1 = (integer(1) + integer(1) + real(0) + integer(5) + real(5) + real(0) + real(3) + real(1) +
         integer(0) + integer(10) + integer(7) + integer(7) + real(7) + real(72) + real(360) +
         real(72.8) + real(-1) + integer(-1))
line2 = ("".join(integer(v) for v in [7, 17, 2, 6] * 4) + "".join(integer(2) for _ in range(48)) +
         "".join(integer(1) for _ in range(4)) + text("Guest") + text("") * 3 +
         text("Heron Bay") + text("n") + text("ss") + text("p"))
write(os.path.join(H, "STARTUP.SDT"), [line1, line2])
rows = []
for c in sorted(COURSES, key=lambda c: c.name):
    hv = "HERONBA0.HAV" if c.entry == "heron" else c.stem + ".HAV"
    scr = "hb.scr" if c.entry == "heron" else c.entry + ".scr"
    rows.append(text(c.name) + text(hv) + text(scr) + text("C"))
write(os.path.join(H, "ftable.crx"), [real(len(rows))] + rows)
print("wrote the installation image in " + os.path.normpath(OUT))
