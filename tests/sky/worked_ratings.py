#!/usr/bin/env python3
"""Works out complete ratings from the rating rules alone, without the
program's code: the table in RatingTableTest.cpp comes from this script.

    python3 tests/sky/worked_ratings.py

Sources:
- Day numbers, mean orbital elements and the first-order eccentric anomaly:
  Paul Schlyter, "How to compute planetary positions" (elements of date,
  epoch 2000 January 0.0).
- Constellation centres: Aquarius at longitude -28.40, latitude 6.45 and
  Aries at 30.59, 10.09 degrees, the mean directions of their catalogue
  stars as published with the catalogue (two decimals). Each row is kept only
  if no term changes when a centre moves by 0.005 degree either way.
- The rating rules: base 50; today's term (P / 67, 57, 41) % 50 with P the
  product of today's day, month and year; the birth term (-P / 15, 73, 23) %
  50; each body's term trunc(25 * (latitude ratio + aspect factor)) from its
  heliocentric longitude and latitude against the centre; Mercury in all
  three, the Sun and Jupiter in Luck, Venus in Love, Mars in Money.
"""
import math

ELEMENTS = {  # N, i, w, a, e, M: (base, rate per day)
    "Mercury": ((48.3313, 3.24587e-5), (7.0047, 5.0e-8), (29.1241, 1.01444e-5), 0.387098,
                (0.205635, 5.59e-10), (168.6562, 4.0923344368)),
    "Venus": ((76.6799, 2.4659e-5), (3.3946, 2.75e-8), (54.891, 1.38374e-5), 0.72333,
              (0.006773, -1.302e-9), (48.0052, 1.6021302244)),
    "Mars": ((49.5574, 2.11081e-5), (1.8497, -1.78e-8), (286.5016, 2.92961e-5), 1.523688,
             (0.093405, 2.516e-9), (18.6021, 0.5240207766)),
    "Jupiter": ((100.4542, 2.76854e-5), (1.303, -1.557e-7), (273.8777, 1.64505e-5), 5.20256,
                (0.048498, 4.469e-9), (19.895, 0.0830853001)),
}
CENTRES = {0: ("Aquarius", -28.40, 6.45), 2: ("Aries", 30.59, 10.09)}


def tdiv(a, b):  # integer division toward zero, as in C
    q = abs(a) // abs(b)
    return q if (a >= 0) == (b > 0) else -q


def tmod(a, b):
    return a - b * tdiv(a, b)


def day_number(d, m, y):
    return 367 * y - tdiv(7 * (y + tdiv(m + 9, 12)), 4) + tdiv(275 * m, 9) + d - 730530


def heliocentric(name, dn):
    (N, i, w, a, e, M) = ELEMENTS[name]
    N, i, w, e = (x[0] + x[1] * dn for x in (N, i, w, e))
    M = math.fmod(M[0] + M[1] * dn, 360.0) % 360.0
    r = math.radians
    E = M + math.degrees(e * math.sin(r(M)) * (1 + e * math.cos(r(M))))
    xv = a * (math.cos(r(E)) - e)
    yv = a * math.sqrt(1 - e * e) * math.sin(r(E))
    v = math.degrees(math.atan2(yv, xv))
    dist = math.hypot(xv, yv)
    u = r(v + w)
    x = dist * (math.cos(r(N)) * math.cos(u) - math.sin(r(N)) * math.sin(u) * math.cos(r(i)))
    y = dist * (math.sin(r(N)) * math.cos(u) + math.cos(r(N)) * math.sin(u) * math.cos(r(i)))
    z = dist * math.sin(u) * math.sin(r(i))
    return math.degrees(math.atan2(y, x)), math.degrees(math.atan2(z, math.hypot(x, y)))


def aspect_factor(x):
    a = abs(x)
    b = math.fmod(a, 30)
    b = 30 - b if b > 15 else b
    c = math.fmod(a, 45)
    c = 45 - c if c > 22.5 else c
    s30, s45 = 1 - b / 15, 1 - c / 22.5
    return s30 if s30 > s45 else -s45


def latitude_ratio(x, y):
    q = x / (y if y != 0 else 0.00001)
    if q > 1:
        q = 1 / q
    if q < -1:
        q = 1 / q
    return q


def sign_of(d, m, y):
    t = day_number(d, m, y)
    cusps = [day_number(cd, cm, y) for cd, cm in ((20, 1), (18, 2), (20, 3), (19, 4), (20, 5), (20, 6),
                                                   (22, 7), (22, 8), (22, 9), (22, 10), (21, 11), (21, 12))]
    if t < cusps[0] or t > cusps[11]:
        return 11
    if t <= cusps[1]:
        return 0
    return next(k - 2 for k in range(3, 13) if cusps[k - 2] < t <= cusps[k - 1])


def terms(birth, today, lon_c, lat_c):
    dn = day_number(*today)
    body = {"Sun": math.trunc(25 * aspect_factor(0.0 - lon_c))}
    for name in ELEMENTS:
        lon, lat = heliocentric(name, dn)
        body[name] = math.trunc(25 * (latitude_ratio(lat_c, lat) + aspect_factor(lon_c - lon)))
    pt = today[0] * today[1] * today[2]
    pb = -(birth[0] * birth[1] * birth[2])
    date = {"today": [tmod(tdiv(pt, k), 50) for k in (67, 57, 41)],
            "birth": [tmod(tdiv(pb, k), 50) for k in (15, 73, 23)]}
    return body, date


def deciding_aspects(birth, today):
    """The aspect that decided each body's factor: the separation folded into
    0..180, then the nearest multiple of 30 for a positive factor, else 45."""
    lon_c = CENTRES[sign_of(*birth)][1]
    dn = day_number(*today)
    aspects = {}
    for name in ["Sun"] + list(ELEMENTS):
        lon = 0.0 if name == "Sun" else heliocentric(name, dn)[0]
        separation = math.fmod(abs(lon_c - lon), 360.0)
        separation = 360.0 - separation if separation > 180.0 else separation
        step = 30 if aspect_factor(lon_c - lon) > 0 else 45
        aspects[name] = round(separation / step) * step
    return aspects


def wheel_angles(birth, today):
    """Where the reading's wheel puts each body: its longitude less the
    centre's, folded into -180..180, positive east (counterclockwise from the
    top); the Sun counts as longitude 0. With the term and deciding aspect."""
    lon_c, lat_c = CENTRES[sign_of(*birth)][1:]
    body, _ = terms(birth, today, lon_c, lat_c)
    aspects = deciding_aspects(birth, today)
    dn = day_number(*today)
    angles = {}
    for name in ["Sun"] + list(ELEMENTS):
        lon = 0.0 if name == "Sun" else heliocentric(name, dn)[0]
        angle = math.fmod(lon - lon_c, 360.0)
        angle = angle - 360.0 if angle > 180.0 else angle + 360.0 if angle <= -180.0 else angle
        angles[name] = (round(angle, 2), aspects[name], body[name])
    return angles


def sums(body, date):
    common = 50 + body["Mercury"]
    return (common + date["today"][0] + date["birth"][0] + body["Sun"] + body["Jupiter"],
            common + date["today"][1] + date["birth"][1] + body["Venus"],
            common + date["today"][2] + date["birth"][2] + body["Mars"])


def robust(birth, today, sign):
    _, lon_c, lat_c = CENTRES[sign]
    base = terms(birth, today, lon_c, lat_c)
    return all(terms(birth, today, lon_c + dl, lat_c + db) == base
               for dl in (-0.005, 0.005) for db in (-0.005, 0.005))


CASES = [  # birth (day, month, year), sky (day, month, year)
    ((11, 2, 1903), (2, 3, 1901)),
    ((10, 4, 1962), (17, 8, 1933)),
    ((18, 2, 1931), (10, 11, 1968)),
    ((5, 4, 1903), (14, 12, 2002)),
    ((14, 2, 1944), (21, 5, 2020)),
    ((28, 3, 1988), (6, 9, 2047)),
    ((30, 1, 2010), (12, 1, 2075)),
    ((11, 2, 1931), (30, 10, 2099)),
]

if __name__ == "__main__":
    for birth, today in CASES:
        sign = sign_of(*birth)
        body, date = terms(birth, today, *CENTRES[sign][1:])
        luck, love, money = sums(body, date)
        flags = []
        if not all(0 <= s <= 100 for s in (luck, love, money)):
            flags.append("CLAMPED")
        if not robust(birth, today, sign):
            flags.append("NOT ROBUST")
        print(f"born {birth} sky {today} sign {sign} ({CENTRES[sign][0]}): "
              f"today {date['today']} birth {date['birth']} "
              f"Sun {body['Sun']} Mercury {body['Mercury']} Venus {body['Venus']} "
              f"Mars {body['Mars']} Jupiter {body['Jupiter']} -> "
              f"Luck {luck} Love {love} Money {money} {' '.join(flags)}")
        print(f"    aspects {deciding_aspects(birth, today)}")
        print(f"    wheel (angle east of the centre, aspect, term) {wheel_angles(birth, today)}")
