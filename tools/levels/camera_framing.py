"""Where a level's camera stands so the whole board fits the screen below the HUD's band."""

import math

FIELD_OF_VIEW = 50.0
PITCH = 60.0
NARROWEST_ASPECT = 4 / 3
BOARD_MARGIN = 0.7
# The top of the screen, as a fraction of half its height, is kept free of the board.
TOP_BAND = 0.16
# The camera stands on a grid: distances from the aim point, and shifts of the aim along the
# board from its middle. The shipped scenes were framed on it, and the game's recorded runs
# depend on their exact numbers.
NEAREST_DISTANCE = 5
DISTANCE_STEP = 0.05
DISTANCE_STEPS = 2000
AIM_STEP = 0.025
AIM_STEPS = 160  # each way


def camera_basis(pitch):
    s, c = math.sin(math.radians(pitch)), math.cos(math.radians(pitch))
    return (0.0, -s, c), (0.0, c, s)  # forward, up; right is +x


def project(camera, point, forward, up):
    """Tangents of a point's angles right of and above the view axis."""
    d = [point[i] - camera[i] for i in range(3)]
    depth = sum(d[i] * forward[i] for i in range(3))
    return d[0] / depth, sum(d[i] * up[i] for i in range(3)) / depth, depth


class Framing:
    """The board's corners as seen from cameras aimed along the board's middle line.

    The rule: take the nearest grid distance at which the camera fits the board, with the aim
    shift at that distance that best balances the spare room above the board against the room
    below it (the lowest shift on a tie)."""

    def __init__(self, bases, base_width, base_height):
        self.corners = []
        for base in bases.values():
            x, z = base["at"]
            half = base_width(base["capacity"]) / 2 + BOARD_MARGIN
            self.corners += [(x + sx * half, base_height, z + sz * half) for sx in (-1, 1) for sz in (-1, 1)]
        xs = [p[0] for p in self.corners]
        zs = [p[2] for p in self.corners]
        self.centre_x, self.centre_z = (min(xs) + max(xs)) / 2, (min(zs) + max(zs)) / 2
        self.far, self.near = max(zs), min(zs)
        self.height = base_height
        self.forward, self.up = camera_basis(PITCH)
        self.sin, self.cos = -self.forward[1], self.forward[2]
        self.tan_v = math.tan(math.radians(FIELD_OF_VIEW / 2))
        self.tan_h = self.tan_v * NARROWEST_ASPECT
        self.highest = self.tan_v * (1 - TOP_BAND)

    def view(self, distance, shift):
        """The camera and the corners' tangents, or None when a corner is behind the camera."""
        target = (self.centre_x, 0.0, self.centre_z + shift * AIM_STEP)
        camera = tuple(target[i] - self.forward[i] * distance for i in range(3))
        seen = [project(camera, p, self.forward, self.up) for p in self.corners]
        if min(depth for _, _, depth in seen) <= 0:
            return None
        return camera, seen

    def imbalance(self, distance, shift):
        """Spare room above the board less the room below it; infinite with a corner behind
        the camera, which only happens when the aim is too far along the board."""
        view = self.view(distance, shift)
        if view is None:
            return math.inf
        rises = [v for _, v, _ in view[1]]
        return (self.highest - max(rises)) - (min(rises) + self.tan_v)

    def fits(self, seen):
        return all(abs(h) <= self.tan_h and -self.tan_v <= v <= self.highest for h, v, _ in seen)

    def balanced_shift(self, distance, guess):
        """The grid shift with the smallest imbalance at this distance. Aiming further along
        the board lowers every corner on screen, so the imbalance grows with the shift: walk
        from the guess to where it changes sign; the best is one of the two shifts there."""
        known = {}

        def imbalance(shift):
            if shift not in known:
                known[shift] = self.imbalance(distance, shift)
            return known[shift]
        shift = max(-AIM_STEPS, min(AIM_STEPS, guess))
        if imbalance(shift) < 0:
            while shift < AIM_STEPS and imbalance(shift + 1) < 0:
                shift += 1
        else:
            while shift > -AIM_STEPS and imbalance(shift - 1) >= 0:
                shift -= 1
            shift -= 1
        pair = [s for s in (shift, shift + 1) if abs(s) <= AIM_STEPS and math.isfinite(imbalance(s))]
        # min keeps the first of equals, the lower shift, as a search from the lowest would.
        return min(pair, key=lambda s: abs(imbalance(s)))

    # Seen from distance D aimed at board z u, a corner at board z stands rise / depth above
    # the view axis, with rise = c h + s (z - u) and depth = D - s h + c (z - u) (s, c: the
    # pitch's sine and cosine, h: the corners' height). So every condition for a corner on an
    # edge of the screen is a straight line in D and u, and the far and near edges of the
    # board are the top and the bottom of the picture.

    def tall_fit(self):
        """The nearest distance at which the board fits in height at all, whatever the aim, and
        its aim: the far edge on the top of the screen and the near edge on the bottom, so the
        spare rooms are balanced there too."""
        s, c, h = self.sin, self.cos, self.height
        top, bottom = self.highest, self.tan_v
        return solve_pair((top, s - top * c, c * h + top * s * h + (s - top * c) * self.far),
                          (-bottom, s + bottom * c, c * h - bottom * s * h + (s + bottom * c) * self.near))

    def wide_fit(self):
        """The distance and aim of the balanced camera with the widest corner on the side edge."""
        s, c, h = self.sin, self.cos, self.height
        # A corner fits sideways while depth >= |x| / tan_h, that is D - c u >= reach + s h.
        reach = max(abs(x - self.centre_x) / self.tan_h - c * z for x, _, z in self.corners)
        # On that line every corner's depth is fixed, so the balance
        # (far rise / far depth + near rise / near depth = top - bottom) is straight in u.
        far_depth, near_depth = reach + c * self.far, reach + c * self.near
        aim = (((c * h + s * self.far) / far_depth + (c * h + s * self.near) / near_depth
                - (self.highest - self.tan_v))
               / (s / far_depth + s / near_depth))
        return reach + s * h + c * aim, aim

    def place(self):
        """The camera the grid rule chooses, found from the exact answer off the grid.

        Balanced cameras that fit in height gain sideways room as they move back, so the
        balanced camera fits from the farther of the tall and the wide distance on. No grid
        step more than a step nearer can fit: nearer than the tall distance nothing fits,
        whatever the aim, and the grid's aim lies within a step of the balanced one, which
        changes the sideways room far less than a distance step does. So the search starts
        one step short of the exact answer and checks the steps from there in order."""
        tall, wide = self.tall_fit(), self.wide_fit()
        distance, aim = max(tall, wide)
        shift = round((aim - self.centre_z) / AIM_STEP)
        if abs(shift) >= AIM_STEPS:
            # The grid cannot follow the balanced aim; only the height bound holds.
            distance = tall[0]
        first = max(0, math.ceil((distance - NEAREST_DISTANCE) / DISTANCE_STEP) - 1)
        for step in range(first, DISTANCE_STEPS):
            distance = NEAREST_DISTANCE + step * DISTANCE_STEP
            shift = self.balanced_shift(distance, shift)
            camera, seen = self.view(distance, shift)
            if self.fits(seen):
                return camera
        raise SystemExit("the board is too large to frame")


def solve_pair(first, second):
    """x, y with a x + b y = e for both (a, b, e), by Cramer's rule."""
    (a1, b1, e1), (a2, b2, e2) = first, second
    det = a1 * b2 - a2 * b1
    return (e1 * b2 - e2 * b1) / det, (a1 * e2 - a2 * e1) / det
