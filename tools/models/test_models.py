"""Checks the shipped models against what the game relies on: node and clip names, the side's
colour, feet on the ground, a dead unit lying flat, the held arrow between the archer's hands,
and a flag whose wave loops. Run from the repository root: python3 tools/models/test_models.py"""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from gltf_reader import Glb  # noqa: E402
from palette import SIDES, linear  # noqa: E402
from posing import node_matrices, triangles  # noqa: E402
from vecmath import cross, length, mat4_direction, mat4_point, sub  # noqa: E402

MODELS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "models")
UNITS = ("knight", "archer", "heavy", "fast")
CLIPS = {"Idle": 2.0, "Running": 0.7, "Attacking": 1.0, "Dying": 1.2}


def load(name):
    return Glb(os.path.join(MODELS, name))


def heights(glb, clip, time):
    # The held arrow shows only while the bow is drawn.
    ys = [p[1] for tri in triangles(glb, clip, time, leave_out=("ArrowSpawn",)) for p in tri[:3]]
    return min(ys), max(ys)


def node(glb, name):
    return next(i for i, n in enumerate(glb.json["nodes"]) if n["name"] == name)


def clip_times(duration, count=6):
    return [duration * k / count for k in range(count + 1)]


class UnitTest(unittest.TestCase):
    def test_units_carry_the_names_and_colours_the_game_uses(self):
        for kind in UNITS:
            for side, colour in SIDES.items():
                with self.subTest(kind=kind, side=side):
                    glb = load("%s_%s.glb" % (kind, side))
                    tops = [glb.json["nodes"][i]["name"] for i in glb.json["scenes"][0]["nodes"]]
                    self.assertIn("Health", tops)
                    clips = {a["name"]: max(glb.accessor(s["input"])[-1] for s in a["samplers"])
                             for a in glb.json["animations"]}
                    self.assertEqual(set(clips), set(CLIPS))
                    for name, duration in CLIPS.items():
                        self.assertAlmostEqual(clips[name], duration, places=5)
                    self.assertLessEqual(len(glb.json["skins"][0]["joints"]), 20)
                    side_material = [m for m in glb.json["materials"] if m["name"] == "Side"]
                    self.assertEqual(len(side_material), 1)
                    factor = side_material[0]["pbrMetallicRoughness"]["baseColorFactor"]
                    for got, want in zip(factor, linear(colour)):
                        self.assertAlmostEqual(got, want, places=5)

    def test_units_are_about_as_tall_as_a_man_and_the_health_holder_clears_the_head(self):
        for kind in UNITS:
            with self.subTest(kind=kind):
                glb = load("%s_blue.glb" % kind)
                health = mat4_point(node_matrices(glb)[node(glb, "Health")], (0, 0, 0))
                low, high = heights(glb, None, 0.0)
                self.assertTrue(1.6 < high - low < 2.2, high - low)
                for t in clip_times(CLIPS["Idle"]):
                    top = max(p[1] for tri in triangles(glb, "Idle", t) for p in tri[:3]
                              if abs(p[0]) < 0.17 and abs(p[2]) < 0.17)
                    self.assertGreater(health[1], top + 0.1)

    def test_standing_clips_keep_a_foot_on_the_ground_and_nothing_under_it(self):
        for kind in UNITS:
            glb = load("%s_red.glb" % kind)
            for clip in ("Idle", "Running", "Attacking"):
                for t in clip_times(CLIPS[clip]):
                    with self.subTest(kind=kind, clip=clip, t=t):
                        low, _ = heights(glb, clip, t)
                        self.assertGreater(low, -0.06)
                        self.assertLess(low, 0.03)

    def test_a_dying_unit_ends_lying_on_the_ground(self):
        for kind in UNITS:
            with self.subTest(kind=kind):
                glb = load("%s_blue.glb" % kind)
                low, high = heights(glb, "Dying", CLIPS["Dying"])
                self.assertAlmostEqual(low, 0.0, delta=0.02)
                self.assertLess(high, 0.8)
                for t in clip_times(CLIPS["Dying"], 12):
                    self.assertGreater(heights(glb, "Dying", t)[0], -0.02)

    def test_looping_clips_end_where_they_start(self):
        for kind in UNITS:
            glb = load("%s_blue.glb" % kind)
            for clip in ("Idle", "Running", "Attacking"):
                with self.subTest(kind=kind, clip=clip):
                    first = triangles(glb, clip, 0.0)
                    last = triangles(glb, clip, CLIPS[clip])
                    gap = max(length(sub(a, b)) for ta, tb in zip(first, last) for a, b in zip(ta[:3], tb[:3]))
                    self.assertLess(gap, 0.01)


class ArcherTest(unittest.TestCase):
    def test_the_held_arrow_lies_from_the_drawing_hand_to_the_bow_at_full_draw(self):
        glb = load("archer_blue.glb")
        spawn = node(glb, "ArrowSpawn")
        hand = node(glb, "Hand.R")
        self.assertIn(spawn, glb.json["nodes"][hand]["children"])
        self.assertIn("mesh", glb.json["nodes"][spawn])
        world = node_matrices(glb, "Attacking", 0.85)
        nock = mat4_point(world[spawn], (0, 0, 0))
        ahead = mat4_direction(world[spawn], (0, 0, 1))
        bow = mat4_point(world[node(glb, "Hand.L")], (0, -0.05, 0))
        # The bow's grip is ahead of the nock and close to the arrow's line.
        to_bow = sub(bow, nock)
        self.assertGreater(sum(a * b for a, b in zip(to_bow, ahead)), 0.3)
        self.assertLess(length(cross(to_bow, ahead)), 0.08)
        # Shooting forward (+z), a little upwards at most.
        self.assertGreater(ahead[2], 0.9)
        self.assertLess(abs(ahead[1]), 0.3)

    def test_the_string_follows_the_hand_while_drawn_and_snaps_back_on_release(self):
        glb = load("archer_blue.glb")
        string, hand = node(glb, "String"), node(glb, "Hand.R")

        def gap(t):
            world = node_matrices(glb, "Attacking", t)
            return length(sub(mat4_point(world[string], (0, 0, 0)),
                              mat4_point(world[hand], (0, -0.05, 0))))

        for t in (0.3, 0.6, 0.85, 0.949):
            self.assertLess(gap(t), 0.02, t)
        self.assertGreater(gap(0.96), 0.2)
        rest = node_matrices(glb)[string]
        released = node_matrices(glb, "Attacking", 0.96)
        bow = node(glb, "Hand.L")
        # Back at its rest place on the bow.
        here = sub(mat4_point(released[string], (0, 0, 0)), mat4_point(released[bow], (0, 0, 0)))
        there = sub(mat4_point(rest, (0, 0, 0)), mat4_point(node_matrices(glb)[bow], (0, 0, 0)))
        self.assertAlmostEqual(length(here), length(there), delta=0.01)

    def test_the_flying_arrow_is_the_held_one(self):
        held, flying = load("archer_red.glb"), load("arrow.glb")
        held_mesh = held.json["meshes"][held.json["nodes"][node(held, "ArrowSpawn")]["mesh"]]
        flying_mesh = flying.json["meshes"][flying.json["nodes"][node(flying, "Arrow")]["mesh"]]
        self.assertEqual([held.accessor(p["attributes"]["POSITION"]) for p in held_mesh["primitives"]],
                         [flying.accessor(p["attributes"]["POSITION"]) for p in flying_mesh["primitives"]])


class SceneryTest(unittest.TestCase):
    def test_castles_are_about_nine_wide_with_flag_mounts_on_top(self):
        for side in SIDES:
            with self.subTest(side=side):
                glb = load("castle_%s.glb" % side)
                xs = [p[0] for tri in triangles(glb) for p in tri[:3]]
                self.assertTrue(8 <= max(xs) - min(xs) <= 10)
                names = {n["name"] for n in glb.json["nodes"]}
                self.assertTrue({"FlagMount.Keep", "FlagMount.FrontLeft", "FlagMount.FrontRight",
                                 "FlagMount.BackLeft", "FlagMount.BackRight"} <= names)
                self.assertLessEqual({"Stone", "Side"}, {m["name"] for m in glb.json["materials"]})

    def test_the_flag_waves_and_loops(self):
        glb = load("flag_blue.glb")
        self.assertTrue(4 <= len(glb.json["skins"][0]["joints"]) - 1 <= 6)
        anims = glb.json["animations"]
        self.assertEqual([a["name"] for a in anims], ["Wave"])
        duration = max(glb.accessor(s["input"])[-1] for s in anims[0]["samplers"])
        start, end = triangles(glb, "Wave", 0.0), triangles(glb, "Wave", duration)
        middle = triangles(glb, "Wave", duration / 4)
        moved = max(length(sub(a, b)) for ta, tb in zip(start, middle) for a, b in zip(ta[:3], tb[:3]))
        looped = max(length(sub(a, b)) for ta, tb in zip(start, end) for a, b in zip(ta[:3], tb[:3]))
        self.assertGreater(moved, 0.1)
        self.assertLess(looped, 0.005)


if __name__ == "__main__":
    unittest.main()
