#!/usr/bin/python3
"""Runs every data generator into a fresh folder and compares the result,
byte for byte, with the game folder the build made: the generators must give
the same files from the same inputs. Usage: check_deterministic.py SOURCE_DIR GAME_DIR"""
import filecmp
import os
import subprocess
import sys
import tempfile


def main():
    src, game = sys.argv[1], sys.argv[2]
    tools = os.path.join(src, "tools")
    py = sys.executable
    problems = 0
    with tempfile.TemporaryDirectory() as tmp:
        for cmd in (["make_images.py", tmp],
                    ["make_fonts.py", os.path.join(src, "data", "language.ini.in"), tmp],
                    ["make_sounds.py", tmp], ["make_music.py", tmp]):
            subprocess.run([py, os.path.join(tools, cmd[0])] + cmd[1:], check=True)
        count = 0
        for root, _, files in os.walk(tmp):
            for f in files:
                fresh = os.path.join(root, f)
                rel = os.path.relpath(fresh, tmp)
                built = os.path.join(game, rel)
                count += 1
                if not os.path.isfile(built):
                    print("FAIL: %s is generated but missing in the game folder" % rel)
                    problems += 1
                elif not filecmp.cmp(fresh, built, shallow=False):
                    print("FAIL: %s differs between two generator runs" % rel)
                    problems += 1
    print("%d generated files compared, %d problem(s)" % (count, problems))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
