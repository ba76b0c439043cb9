#!/usr/bin/env python3
"""The shipped pictures match their SVG sources, and the check notices each way they can drift."""
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
TOOL = os.path.join(ROOT, "tools", "make_art.py")


def check(root):
    result = subprocess.run([sys.executable, TOOL, "--check", "--root", root], capture_output=True, text=True)
    return result.returncode, result.stdout


class ShippedPictures(unittest.TestCase):
    def test_every_picture_matches_its_source(self):
        code, output = check(ROOT)
        self.assertEqual(code, 0, output)


class DriftIsNoticed(unittest.TestCase):
    def setUp(self):
        self.scratch = tempfile.mkdtemp()
        for folder in ("data/art", "data/pictures"):
            shutil.copytree(os.path.join(ROOT, folder), os.path.join(self.scratch, folder))

    def tearDown(self):
        shutil.rmtree(self.scratch)

    def path(self, relative):
        return os.path.join(self.scratch, relative)

    def append(self, relative, text):
        with open(self.path(relative), "a", encoding="utf-8") as f:
            f.write(text)

    def test_a_changed_source_names_its_picture(self):
        self.append("data/art/buildings/castle_2.svg", "<!-- moved a tower -->\n")
        code, output = check(self.scratch)
        self.assertEqual(code, 1)
        self.assertIn("buildings/castle_2: data/art/buildings/castle_2.svg changed", output)
        self.assertNotIn("castle_1", output)

    def test_a_changed_parts_file_names_every_picture_that_uses_it(self):
        self.append("data/art/buildings/parts.svg", "<!-- a new window -->\n")
        code, output = check(self.scratch)
        self.assertEqual(code, 1)
        self.assertIn("buildings/castle_1:", output)
        self.assertIn("buildings/house_3:", output)
        self.assertNotIn("props/tree", output)

    def test_a_missing_picture_is_named(self):
        os.remove(self.path("data/pictures/buildings/mine_3.png"))
        code, output = check(self.scratch)
        self.assertEqual(code, 1)
        self.assertIn("picture data/pictures/buildings/mine_3.png is missing", output)

    def test_a_picture_edited_by_hand_is_named(self):
        with open(self.path("data/pictures/props/rock.png"), "ab") as f:
            f.write(b"\0")
        code, output = check(self.scratch)
        self.assertEqual(code, 1)
        self.assertIn("props/rock.png differs", output)

    def test_a_new_source_without_a_picture_is_named(self):
        shutil.copy(self.path("data/art/props/rock.svg"), self.path("data/art/props/pebble.svg"))
        code, output = check(self.scratch)
        self.assertEqual(code, 1)
        self.assertIn("props/pebble: no picture rendered", output)


if __name__ == "__main__":
    unittest.main()
