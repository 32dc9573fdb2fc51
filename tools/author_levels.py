#!/usr/bin/python3
"""Level authoring aid: turns the level designs below (ASCII maps plus
moving bricks and robot patrols) into data/Levels/mission1.txt..mission3.txt
in the game's level grammar. The build does not run it: the text files it
wrote are the shipped, hand-editable data. Re-run it after changing a design:

    /usr/bin/python3 tools/author_levels.py data/Levels

With --counts it writes nothing and prints, for every level of the designs,
"mission level bricks robots": the bricks and robots the game must build.

Map characters (one per grid cell; rows from the top row down, x 0..14):
  .  empty            u  Usual (mission colour)   R O Y G C B P W  Usual in a colour
  h  Hard             x  Bomb                     #  Always (indestructible)
  s  Switch           z  3Switch                  t  Transparent
  n  Brother          p  Partial                  q  UPartial
  a  Animated
  surprises: 1 Life  2 Slow  3 Fast  4 3-balls  5 7-balls  6 Small  7 Big
             8 UsualBall  9 Plasma  0 FireBall  ! Bullet  @ Missile
             $ SuperMissile  % Magnet  & Shield  = Wall
"""
import os
import sys

KINDS = {
    "u": ("Usual", ""), "h": ("Hard", ""), "x": ("Bomb", ""), "#": ("Always", ""),
    "s": ("Switch", ""), "z": ("3Switch", ""), "t": ("Transparent", ""),
    "n": ("Brother", ""), "p": ("Partial", ""), "q": ("UPartial", ""), "a": ("Animated", ""),
    "1": ("LifeSurprise", ""), "2": ("SlowSurprise", ""), "3": ("FastSurprise", ""),
    "4": ("3Surprise", ""), "5": ("7Surprise", ""), "6": ("SmallSurprise", ""),
    "7": ("BigSurprise", ""), "8": ("UsualBallSurprise", ""), "9": ("PlasmaSurprise", ""),
    "0": ("FireBallSurprise", ""), "!": ("BulletSurprise", ""), "@": ("MissileSurprise", ""),
    "$": ("SuperMissileSurprise", ""), "%": ("MagnetSurprise", ""),
    "&": ("ShieldSurprise", ""), "=": ("WallSurprise", ""),
}
for c in "ROYGCBPW":
    KINDS[c] = ("Usual", c.lower())


class Level:
    def __init__(self, title, time=120):
        self.title = title
        self.time = time
        self.cells = {}
        self.moving = []
        self.robots = []
        self.notes = []

    def map(self, top, rows, remap=None):
        """Place a map whose first row is grid row 'top'."""
        for i, row in enumerate(rows):
            y = top - i
            for x, ch in enumerate(row):
                if remap and ch in remap:
                    ch = remap[ch]
                if ch == ".":
                    self.cells.pop((x, y), None)
                    continue
                if ch not in KINDS:
                    raise ValueError("%s: unknown map character %r" % (self.title, ch))
                self.cells[(x, y)] = KINDS[ch]
        return self

    def move(self, x1, y1, x2, y2, ch, speed):
        kind, suffix = KINDS[ch]
        self.moving.append((x1, y1, x2, y2, kind, suffix, speed))
        return self

    def robot(self, line):
        self.robots.append(line)
        return self

    def say(self, text):
        self.notes.append(text)
        return self

    def lines(self, number):
        out = ["LEVEL (%d)" % number, "{", "// %s" % self.title,
               "DefaultTime (%d)" % self.time]
        for note in self.notes:
            out.append('Instruction "%s"' % note)
        for y in sorted({y for _, y in self.cells}, reverse=True):
            x = 0
            while x <= 14:
                if (x, y) not in self.cells:
                    x += 1
                    continue
                kind = self.cells[(x, y)]
                end = x
                while (end + 1, y) in self.cells and self.cells[(end + 1, y)] == kind:
                    end += 1
                word, suffix = kind
                out.append("Brick (%d, %d) - (%d, %d) %s%s" % (
                    x, y, end, y, word, (" " + suffix) if suffix else ""))
                x = end + 1
        if self.moving:
            out.append("// moving bricks")
        for x1, y1, x2, y2, word, suffix, speed in self.moving:
            out.append("Brick (%g, %g) - (%g, %g) %s%s D:%g" % (
                x1, y1, x2, y2, word, (" " + suffix) if suffix else "", speed))
        if self.robots:
            out.append("// robots")
        out.extend(self.robots)
        out.append("}")
        return out


# ---------------------------------------------------------------------------
# Shapes shared by the designs (15 columns).
PYRAMID = ["......u........", ".....uuu.......", "....uuuuu......", "...uuuuuuu.....",
           "..uuuuuuuuu....", ".uuuuuuuuuuu..."]


def centred(rows):
    """Centre rows of less than 15 characters."""
    out = []
    for r in rows:
        pad = (15 - len(r)) // 2
        out.append(("." * pad + r).ljust(15, "."))
    return out


def mission1():
    L = []
    L.append(Level("First light: four easy rows", 90).say("Destroy all the bricks").map(18, [
        "...............",
        ".RRRRRRRRRRRRR.",
        ".OOOOOOOOOOOOO.",
        ".YYYYYY4YYYYYY.",
        ".GGGGGGGGGGGGG.",
    ]))
    L.append(Level("Pyramid", 90).map(19, centred([
        "1", "CCC", "BBBBB", "PP%PPPP", "RRRRRRRRR", "OOOO4OOOOOO", "YYYYYYYYYYYYY"])))
    L.append(Level("Twin towers").map(20, [
        "..uuu.....uuu..",
        "..uhu.....uhu..",
        "..uhu.....uhu..",
        "..u7u..8..u7u..",
        "..uhu.....uhu..",
        "..uhu.....uhu..",
        "..uuu.....uuu..",
        ".GGGGGGGGGGGGG.",
    ]))
    L.append(Level("Diamond with a fuse").map(20, centred([
        "u", "uuu", "uuxuu", "uuxxxuu", "uuuxxxuuu", "uuxxxuu", "uu4uu", "uuu", "u"])))
    L.append(Level("Chequerboard").map(19, [
        "u.h.u.h.u.h.u.h",
        ".u.h.u.4.u.h.u.",
        "h.u.h.u.h.u.h.u",
        ".h.u.h.%.h.u.h.",
        "u.h.u.h.u.h.u.h",
    ]))
    L.append(Level("Big heart").map(20, [
        "...RRR...RRR...",
        "..RRRRR.RRRRR..",
        ".RRRRRRRRRRRRR.",
        ".RRRR1RRR1RRRR.",
        ".RRRRRRRRRRRRR.",
        "..RRRRRRRRRRR..",
        "...RRRRRRRRR...",
        "....RRR7RRR....",
        ".....RRRRR.....",
        "......RRR......",
        ".......R.......",
    ]))
    L.append(Level("Steel arches").map(19, [
        "uuuuuuuuuuuuuuu",
        "u4uuuuu%uuuuu4u",
        "uu...........uu",
        "#.............#",
    ]).map(13, ["....BBBBBBB....", "....B#BBB#B...."]).robot(
        "Robots 1 0.08 2 (2,10) -(12,10)"))
    L.append(Level("Countdown").say("Digit bricks count down").map(19, [
        "sssssssssssssss",
        "u.u.u.u.u.u.u.u",
        "zzz.zzz4zzz.zzz",
        "u.u.u.u.u.u.u.u",
        "sssssss%sssssss",
    ]))
    L.append(Level("Invader").map(20, centred([
        "..G.....G..", "...G...G...", "..GGGGGGG..", ".GG4GGG4GG.", "GGGGGGGGGGG",
        "G.GGG1GGG.G", "G.G.....G.G", "...GG.GG..."])).robot(
        "Robots 1 0.1 2 (1,9) -(13,9)-(13,11)-(1,11)"))
    L.append(Level("Castle gate").map(21, [
        "#.#.#.....#.#.#",
        "#####.....#####",
        "#hhh#.....#hhh#",
        "#h%h#uuuuu#h4h#",
        "#hhh#u1u7u#hhh#",
        "#...#uuuuu#...#",
        "...............",
        "YYYYYYYYYYYYYYY",
    ]))
    # --- levels 11-20: ember art ---
    L.append(Level("Waves").map(20, [
        "pp.....pp.....p",
        "..pp.pp..pp.pp.",
        "....p......p...",
        "uu.....uu.....u",
        "..uu.uu4.uu.uu.",
        "....u......u...",
        "OOOOOOO%OOOOOOO",
    ]))
    L.append(Level("Brothers in arms").say("Brother bricks fall together").map(19, [
        "hhhhhhhhhhhhhhh",
        "u.............u",
        "u..n.n.n.n.n..u",
        "u.............u",
        "uuuuuu4u7uuuuuu",
    ]))
    L.append(Level("Sliding doors").map(20, [
        "RRRRRRRRRRRRRRR",
        "OOOOOO%OOOOOOOO",
        "YYYYYYYYYYY4YYY",
    ]).move(1, 14, 13, 14, "h", 0.08).move(13, 12, 1, 12, "h", 0.08).robot(
        "Robots 1 0.1 2 (3,9) -(11,9)"))
    L.append(Level("Smiley").map(21, centred([
        "..YYYYYYY..", ".YYYYYYYYY.", "YYY.YYY.YYY", "YYY.YYY.YYY", "YYYYY1YYYYY",
        "YY.YYYYY.YY", "YYY.....YYY", ".YYY...YYY.", "..YYYYYYY.."])))
    L.append(Level("Bomb columns").map(20, [
        "u.x.u.x.u.x.u.x",
        "u.x.u.x.u.x.u.x",
        "u.u.u.u.u.u.u.u",
        "h.x.h.x.h.x.h.x",
        "u.u.u.4.u.u.u.u",
        "h.h.h.h.h.h.h.h",
    ]))
    L.append(Level("Glass garden").say("Some bricks are invisible").map(20, [
        "ttt.ttt.ttt.ttt",
        "...............",
        "GGGGGGG!GGGGGGG",
        "..G...G...G....",
        "GGGGGGGGGG%GGGG",
    ]).robot("RobotFires 1 0.08 2 (2,11) -(12,11) 400"))
    L.append(Level("Arrow").map(21, centred([
        "a", "aaa", "aaaaa", "aaaaaaa", "aa.uuu.aa", "...u4u...", "...uuu...", "...u7u...",
        "...uuu..."])))
    L.append(Level("Upper shelf").say("Striped bricks wear from one side").map(20, [
        "uuuuuuu.uuuuuuu",
        "u4uuuuu.uuuuu%u",
        "...............",
        "...............",
        "..qqqq...qqqq..",
    ]).robot("RobotOkrs 1 0.1 3 (2,10) -(12,10)"))
    L.append(Level("Pine tree").map(22, centred([
        "Y", "GGG", "GG1GG", "GGG", "GGGGG", "GGG!GGG", "GGGGG", "GGGGGGG", "GGGGGGGGG",
        "O", "O"])))
    L.append(Level("Triple locks").map(20, [
        "zzzzzzzzzzzzzzz",
        "hhhhhhh4hhhhhhh",
        "u.u.u.u.u.u.u.u",
        "zzzzzzz%zzzzzzz",
    ]).robot("Robots 1 0.12 3 (1,11) -(13,11)"))
    # --- levels 21-30: venom art ---
    L.append(Level("Target").map(21, [
        "...PPPPPPPPP...",
        "..P.........P..",
        ".P..GGGGGGG..P.",
        ".P.G.......G.P.",
        ".P.G..R1R..G.P.",
        ".P.G.......G.P.",
        ".P..GGG4GGG..P.",
        "..P.........P..",
        "...PPPPPPPPP...",
    ]))
    L.append(Level("Staircase").map(20, [
        "uuu............",
        "uuuuu..........",
        "hhuuuuu........",
        "hhhhuuuuu......",
        "xhhhhhuuuuu....",
        "xxhhhh4huuuuu..",
        "xxxhhhhhhh%uuuu",
    ]).robot("RobotBombs 1 0.15 2 (1,20) -(1,20) 500"))
    L.append(Level("O R B").map(19, [
        ".CCC.BBBB.PPPP.",
        ".C.C.B..B.P..P.",
        ".C.C.BBBB.PPP..",
        ".C.C.B.B..P..P.",
        ".CCC.B..B.PPPP.",
    ]).map(13, ["4.....7.......%"]))
    L.append(Level("Honeycomb").map(20, [
        ".uu.uu.uu.uu.uu",
        "u.hu.hu.hu.hu.h",
        ".uu.uu.uu.uu.uu",
        "u.hu.h4.hu.hu.h",
        ".uu.uu.uu.uu.uu",
        "u.hu.hu.h%.hu.h",
    ]).robot("Robots 1 0.1 2 (1,10) -(13,10)"))
    L.append(Level("Maze").say("Find the way in").map(21, [
        "###############",
        ".uuuuuuuuuuuuu.",
        ".u#.........#u.",
        ".u#uuu1uuuuu#u.",
        ".u#.#.....#.#u.",
        ".u#u#u4u%u#u#u.",
        ".uuu.uuuuu.uuu.",
    ]))
    L.append(Level("Crossroads").map(21, [
        "......hhh......",
        "......huh......",
        "......h4h......",
        "uuuuuuhuhuuuuuu",
        "uuuuuuu%uuuuuuu",
        "uuuuuuhuhuuuuuu",
        "......huh......",
        "......hhh......",
    ]).move(0, 12, 14, 12, "#", 0.06))
    L.append(Level("Mushroom").map(21, centred([
        "..RRRRRRR..", ".RRWWRRRWWR.", "RRRWWRRRWWRR", "RRRRRR1RRRRR", ".WW.WWWW.WW.",
        "....WWWW....", "....W7WW....", "....WWWW...."])))
    L.append(Level("Surprise parade").map(19, [
        "hhhhhhhhhhhhhhh",
        "1234567890!@$%&",
        "hhhhhhh=hhhhhhh",
    ]).robot("Robots 1 0.1 2 (2,12) -(12,12)"))
    L.append(Level("Guardians").map(20, [
        "hhhhhhhhhhhhhhh",
        "huuuuuu4uuuuuuh",
        "hu#uuuuuuuuu#uh",
        "huuuuu%uuuuuuuh",
    ]).robot("Robotb 2 0.08 4 (3,12) -(11,12)").robot(
        "Robots 1 0.12 2 (11,9) -(3,9)"))
    L.append(Level("Mission 1 finale").say("Beware of the bombs!").map(21, [
        "RRRRRRRRRRRRRRR",
        "hhhxhhhhhhhxhhh",
        "uuuuuzzzzzuuuuu",
        "uu1uu.....uu4uu",
        "nn.........nn..",
        "ppp.sss%sss.ppp",
    ]).move(2, 13, 12, 13, "h", 0.1).robot(
        "RobotFires 1 0.1 2 (2,10) -(12,10) 300").robot(
        "RobotOkrs 1 0.12 2 (12,8) -(2,8)"))
    return L


def mission2():
    L = []
    L.append(Level("Gentle return", 100).map(19, [
        "BBBBBBBBBBBBBBB",
        "CCCCCCC4CCCCCCC",
        "GGGGGGGGGGGGGGG",
        "hhhhhhhhhhhhhhh",
    ]).robot("Robots 1 0.08 2 (1,11) -(13,11)"))
    L.append(Level("Hourglass").map(21, centred([
        "hhhhhhhhhhhhh", ".uuuuuuuuuuu.", "..uuuu4uuuu..", "...uuuuuuu...", "....uuxuu....",
        ".....uuu.....", "....uuxuu....", "...uuuuuuu...", "..uuuu%uuuu..", ".hhhhhhhhhhh."])))
    L.append(Level("Ladder").map(21, [
        "h.............h",
        "hsssssssssssssh",
        "h.............h",
        "hzzzzzz4zzzzzzh",
        "h.............h",
        "huuuuuuuuuuuuuh",
        "h......%......h",
    ]).robot("RobotFires 1 0.1 2 (3,10) -(11,10) 350"))
    L.append(Level("Checkmate").map(20, [
        "h#h#h#h#h#h#h#h",
        "uuuuuuu4uuuuuuu",
        "#h#h#h#h#h#h#h#",
        "uuuuuuu%uuuuuuu",
        "h.h.h.h.h.h.h.h",
    ]))
    L.append(Level("Space ship").map(21, centred([
        "......W......", ".....WBW.....", "....WWBWW....", "...WW.B.WW...", "..WWWWBWWWW..",
        ".WW..W1W..WW.", "WWWWWWWWWWWWW", "R...R...R...R", "O...O...O...O"])).robot(
        "Robotb 2 0.08 4 (3,9) -(11,9)"))
    L.append(Level("Falling blocks").map(21, [
        "RR..GGG..BBBB..",
        "RR...G...B.....",
        "....YY.......PP",
        "..YY....CC..PP.",
        "OOO.....CC.....",
        "..O..hh....xxx.",
        ".....hh.....x..",
    ]).move(0, 13, 14, 13, "Y", 0.12).move(14, 11, 0, 11, "P", 0.12))
    L.append(Level("Iron curtain").map(20, [
        "uuuuuuu4uuuuuuu",
        "uuuuuuuuuuuuuuu",
        "##.##.##.##.##.",
        "..............",
        "hhhhhhh%hhhhhhh",
    ]).robot("RobotOkrs 1 0.12 2 (2,12) -(12,12)"))
    L.append(Level("Glass maze").map(21, [
        "ttttttttttttttt",
        "t.....t.t.....t",
        "t.uuu.t1t.uuu.t",
        "t.u4u.ttt.u%u.t",
        "t.uuu.....uuu.t",
        "tttttt...tttttt",
    ]).robot("Robots 1 0.1 2 (2,11) -(12,11)-(12,8)-(2,8)"))
    L.append(Level("Octopus").map(21, centred([
        "...PPPPP...", "..PPPPPPP..", ".PPWPPPWPP.", ".PPPP1PPPP.", "..PPPPPPP..",
        ".P.P.P.P.P.", "P..P..P..P.", ".P..P.P..P."])).robot(
        "RobotFires 1 0.1 2 (1,9) -(13,9) 300").robot("Robots 1 0.1 2 (13,7) -(1,7)"))
    L.append(Level("Bastion").map(21, [
        "#h#h#h#h#h#h#h#",
        "hhhhhhhhhhhhhhh",
        "hxxxhhh4hhhxxxh",
        "hhhhh.....hhhhh",
        "uuuu..%.1..uuuu",
        "zzz.........zzz",
    ]).robot("RobotOkrb 2 0.08 5 (3,11) -(11,11)"))
    # --- levels 11-20 ---
    L.append(Level("Pendulum").map(21, [
        "hhhhhhhhhhhhhhh",
        "uuuuuu4uuuuuuuu",
        "OOOOOOOOOOO%OOO",
    ]).move(1, 16, 13, 16, "x", 0.1).move(13, 14, 1, 14, "h", 0.12).move(
        7, 12, 7, 17, "u", 0.06).robot("RobotFires 1 0.12 2 (2,9) -(12,9) 300"))
    L.append(Level("Brother bridge").map(20, [
        "hhhhhhhhhhhhhhh",
        "...n.......n...",
        "uuuuuuu4uuuuuuu",
        ".....n...n.....",
        "ppppppp%ppppppp",
    ]).robot("Robots 1 0.1 2 (1,11) -(13,11)"))
    L.append(Level("Hidden fortress").map(21, [
        "###ttttttttt###",
        ".t#.........#t.",
        ".t#hhhh1hhhh#t.",
        ".t#h4hhhh%hh#t.",
        ".t#.........#t.",
        ".t...........t.",
        "...............",
    ]))
    L.append(Level("Flames").map(21, [
        "..0...a...0....",
        ".aaa.aaa.aaa.a.",
        "aaaaaaaaaaaaaaa",
        "RRRRRRR4RRRRRRR",
        "OOOOOOOOOOOOOOO",
        "YYYYYYY%YYYYYYY",
    ]).robot("RobotBombs 1 0.15 2 (1,21) -(1,21) 400"))
    L.append(Level("Spider web").map(21, [
        "u.....u.....u..",
        ".u....u....u...",
        "..uuuuuuuuu....",
        "..u..u4u..u....",
        "uuuuu.x.uuuuu..",
        "..u..uuu..u....",
        "..uuuuu%uuu....",
        ".u....u....u...",
    ]).robot("RobotOkrs 1 0.15 3 (11,18) -(13,12)-(11,8)"))
    L.append(Level("Pillars of steel").map(21, [
        "#.hhh.#.hhh.#..",
        "#.h4h.#.h%h.#..",
        "#.hhh.#.hhh.#..",
        "#.....#.....#..",
        "uuuuuuuuuuuuuuu",
    ]).move(14, 10, 8, 10, "h", 0.05).robot(
        "RobotFireb 2 0.08 4 (3,12) -(11,12) 250"))
    L.append(Level("Bombing run").map(20, [
        "xuxuxuxuxuxuxux",
        "uxuxuxu4uxuxuxu",
        "hhhhhhhhhhhhhhh",
        "...............",
        "qqqqqqq%qqqqqqq",
    ]).robot("RobotBombs 1 0.18 2 (1,21) -(1,21) 300").robot(
        "RobotBombs 1 -0.18 2 (13,21) -(13,21) 300"))
    L.append(Level("Reactor").map(21, [
        "..zzzzzzzzzzz..",
        ".z...........z.",
        "z..aaaaaaaaa..z",
        "z..a.......a..z",
        "z..a..$1@..a..z",
        "z..aaaaaaaaa..z",
        ".z...........z.",
        "..zzzz...zzzz..",
    ]).robot("Robotb 2 0.1 4 (2,8) -(12,8)"))
    L.append(Level("Twin fortress").map(21, [
        "#####.....#####",
        "#hhh#.....#hhh#",
        "#h4h#..x..#h%h#",
        "#hhh#.xux.#hhh#",
        "#...#..x..#...#",
    ]).move(2, 13, 12, 13, "u", 0.1).robot("RobotFires 1 0.1 2 (6,10) -(8,10)-(8,12)-(6,12) 250"))
    L.append(Level("Gauntlet").map(21, [
        "hhhhhhhhhhhhhhh",
        "xhhhhhh4hhhhhhx",
        "uuuuuuuuuuuuuuu",
        "sssssss%sssssss",
    ]).robot("RobotFires 1 0.1 2 (1,14) -(13,14) 250").robot(
        "RobotOkrs 1 0.12 2 (13,11) -(1,11)").robot("Robots 1 0.1 2 (1,8) -(13,8)"))
    # --- levels 21-30 ---
    L.append(Level("Nebula").map(21, [
        ".PP..CCC..PP...",
        "PPPP.CCC.PPPP..",
        ".PP..C4C..PP...",
        ".....CCC.......",
        "..BBBBBBBBBBB..",
        "..B....%....B..",
        "..BBBBBBBBBBB..",
    ]).robot("RobotOkrb 2 0.1 5 (3,10) -(11,10)"))
    L.append(Level("Armoured rows").map(21, [
        "hhhhhhhhhhhhhhh",
        "hhhhhhhhhhhhhhh",
        "uuuuuuu4uuuuuuu",
        "hhhhhhhhhhhhhhh",
        "uuuuuuu%uuuuuuu",
    ]).move(0, 14, 14, 14, "#", 0.05).robot("RobotFireb 2 0.08 4 (3,11) -(11,11) 250"))
    L.append(Level("Comet").map(21, [
        "..........YYY..",
        ".........YYYYY.",
        "......OOOYY1YY.",
        "...RRROOOYYYYY.",
        "RRRRR.....YYY..",
        "...............",
        "4....%.........",
    ]).robot("RobotBombs 1 -0.15 2 (13,21) -(13,21) 350").robot(
        "Robots 1 0.12 2 (1,10) -(12,10)"))
    L.append(Level("Switchyard").map(21, [
        "szszszszszszszs",
        "zszszszszszszsz",
        "hhhhhhh4hhhhhhh",
        "szszszs%szszszs",
    ]).move(1, 14, 13, 14, "z", 0.1).robot("RobotOkrs 1 0.15 2 (2,11) -(12,11)"))
    L.append(Level("Worn walls").map(21, [
        "ppppppppppppppp",
        "ppppppp4ppppppp",
        "uuuuuuuuuuuuuuu",
        "...............",
        "...............",
        "qqqqq.....qqqqq",
        "...............",
        "qqqq...%...qqqq",
    ]).robot("RobotFires 1 0.1 2 (1,12) -(13,12) 300"))
    L.append(Level("Skull").map(21, centred([
        ".WWWWWWWWW.", "WWWWWWWWWWW", "WW...W...WW", "WW...W...WW", "WWWWW1WWWWW",
        ".WWWW.WWWW.", "..WWWWWWW..", "..W.W.W.W.."])).robot(
        "RobotFireb 2 0.1 4 (2,9) -(12,9) 250").robot("RobotBombs 1 0.15 2 (1,21) -(1,21) 400"))
    L.append(Level("Conveyor").map(21, [
        "hhhhhhhhhhhhhhh",
        "uuuuuuu4uuuuuuu",
    ]).move(0, 18, 14, 18, "B", 0.12).move(14, 17, 0, 17, "C", 0.12).move(
        0, 16, 14, 16, "G", 0.12).move(14, 15, 0, 15, "Y", 0.12).move(
        0, 14, 14, 14, "O", 0.12).move(14, 13, 0, 13, "R", 0.12).robot(
        "RobotOkrs 1 0.15 2 (2,10) -(12,10)"))
    L.append(Level("Citadel").map(21, [
        "#.#.#.#.#.#.#.#",
        "h#hhhhhhhhhhh#h",
        "hhhhhhh4hhhhhhh",
        "hhhhhxxxxxhhhhh",
        "hh%hhhhhhhhh&hh",
        ".hhhh.....hhhh.",
    ]).robot("RobotOkrb 2 0.1 5 (3,12) -(11,12)").robot(
        "RobotFires 1 0.12 2 (11,9) -(3,9) 250"))
    L.append(Level("Swarm").map(21, [
        "uuuuuuu=uuuuuuu",
        "hhhhhhh4hhhhhhh",
        "uuuuuuu%uuuuuuu",
    ]).robot("Robots 1 0.12 2 (1,16) -(13,16)").robot(
        "Robots 1 0.12 2 (13,14) -(1,14)").robot(
        "RobotFires 1 0.1 2 (1,12) -(13,12) 300").robot(
        "RobotOkrs 1 0.15 2 (13,10) -(1,10)").robot("RobotBombs 1 0.15 2 (1,21) -(1,21) 350"))
    L.append(Level("Mission 2 finale").say("Hold on to your shield").map(21, [
        "#hhhhhhhhhhhhh#",
        "hzzzzzzzzzzzzzh",
        "hx.n.n.n.n.n.xh",
        "h4...........%h",
        "hhhhhh...hhhhhh",
        "ppp.........ppp",
    ]).move(1, 13, 13, 13, "h", 0.12).robot("RobotFireb 2 0.1 5 (3,11) -(11,11) 200").robot(
        "RobotOkrb 2 0.12 5 (11,8) -(3,8)").robot("RobotBombb 2 0.12 4 (1,21) -(1,21) 350"))
    return L


def mission3():
    L = []
    L.append(Level("Deep space", 110).map(20, [
        "PPPPPPPPPPPPPPP",
        "hhhhhhh4hhhhhhh",
        "CCCCCCCCCCCCCCC",
        "hhhhhhh%hhhhhhh",
    ]).robot("RobotFires 1 0.1 2 (1,11) -(13,11) 300"))
    L.append(Level("Zigzag").map(21, [
        "hh...........hh",
        "uuhh.......hhuu",
        "..uuhh...hhuu..",
        "....uuh4huu....",
        "......u%u......",
        "hh...........hh",
        "uuhh.......hhuu",
    ]).robot("RobotOkrs 1 0.15 3 (1,9) -(13,9)"))
    L.append(Level("Frame").map(21, [
        "hhhhhhhhhhhhhhh",
        "h.............h",
        "h.zzzzzzzzzzz.h",
        "h.z.........z.h",
        "h.z..x4x%x..z.h",
        "h.z.........z.h",
        "h.zzzzz.zzzzz.h",
        "h.............h",
    ]).robot("RobotFireb 2 0.08 4 (3,10) -(11,10) 300"))
    L.append(Level("Rocket").map(22, centred([
        "W", "WWW", "WRW", "WWW", "W1W", "WWW", "WBW", "WWWWW", "WW.WW", "O.O"])).move(
        0, 17, 5, 17, "h", 0.08).move(14, 17, 9, 17, "h", 0.08).robot(
        "RobotBombs 1 0.15 2 (1,21) -(1,21) 300"))
    L.append(Level("Prison").map(21, [
        "#.#.#.#.#.#.#.#",
        "uuuuuuuuuuuuuuu",
        "#h#h#h#4#h#h#h#",
        "uuuuuuu%uuuuuuu",
        "#.#.#.#.#.#.#.#",
    ]).robot("Robotb 2 0.1 4 (3,11) -(11,11)").robot("RobotOkrs 1 0.15 2 (12,8) -(2,8)"))
    L.append(Level("Sunrise").map(21, [
        ".....YYYYY.....",
        "...YYYYYYYYY...",
        "..YYYY1YYYYYY..",
        ".OOOOOOOOOOOOO.",
        "RRRRRRRRRRRRRRR",
        "...............",
        "BBBBBBBBBBBBBBB",
        "CCCCCCC4CCCCCCC",
    ]).move(0, 13, 14, 13, "h", 0.1).robot("RobotFires 1 0.12 2 (13,9) -(1,9) 250"))
    L.append(Level("Vault").map(21, [
        "###############",
        "#hhhhhhhhhhhhh#",
        "#h$hhhh1hhhh9h#",
        "#hhhhhhhhhhhhh#",
        "##...........##",
        "...............",
        "zzzzzzz%zzzzzzz",
    ]).robot("RobotOkrb 2 0.1 5 (3,12) -(11,12)"))
    L.append(Level("Dominoes").map(21, [
        "x.x.x.x.x.x.x.x",
        "uxuxuxuxuxuxuxu",
        "xuxuxux4xuxuxux",
        "hhhhhhhhhhhhhhh",
        "n.n.n.....n.n.n",
    ]).robot("RobotBombs 1 -0.18 2 (13,21) -(13,21) 300").robot(
        "RobotFires 1 0.1 2 (1,11) -(13,11) 300"))
    L.append(Level("Jellyfish").map(21, centred([
        "..CCCCCCC..", ".CCCCCCCCC.", "CCaCCCCCaCC", "CCCCC1CCCCC", "CCCCCCCCCCC",
        "t.t.t.t.t.t", ".t.t.t.t.t.", "t...t.t...t"])).robot(
        "RobotFireb 2 0.1 4 (2,9) -(12,9) 250"))
    L.append(Level("Iron cross").map(21, [
        "....##hhh##....",
        "....#hhhhh#....",
        ".#..hhh4hhh..#.",
        "hhhhhhh%hhhhhhh",
        ".#..hhhhhhh..#.",
        "....#hhhhh#....",
        "....##h.h##....",
    ]).robot("RobotOkrb 2 0.12 5 (2,10) -(12,10)").robot(
        "RobotBombs 1 0.18 2 (1,21) -(1,21) 300"))
    # --- levels 11-20 ---
    L.append(Level("Event horizon").map(21, [
        "aaaaaaaaaaaaaaa",
        "a.............a",
        "a.hhhhhhhhhhh.a",
        "a.h.........h.a",
        "a.h..z4z%z..h.a",
        "a.h.........h.a",
        "a.hhhhh.hhhhh.a",
    ]).robot("RobotFires 1 0.12 3 (2,10) -(12,10) 250").robot(
        "Robots 1 0.15 2 (12,8) -(2,8)"))
    L.append(Level("Moving fortress").map(21, [
        "hhhhhhhhhhhhhhh",
        "uuuuuuu4uuuuuuu",
    ]).move(1, 18, 13, 18, "#", 0.08).move(13, 17, 1, 17, "h", 0.08).move(
        1, 16, 13, 16, "h", 0.1).move(13, 15, 1, 15, "x", 0.1).move(
        3, 13, 11, 13, "%", 0.06).robot("RobotFireb 2 0.08 4 (3,10) -(11,10) 250"))
    L.append(Level("Brother maze").map(21, [
        "###############",
        "#....nn.nn....#",
        "#..##.....##..#",
        "#..#hhh4hhh#..#",
        "#..#h%hhh1h#..#",
        "#..#.......#..#",
        "#.............#",
    ]).robot("RobotOkrs 1 0.15 2 (2,9) -(12,9)"))
    L.append(Level("Meteor shower").map(21, [
        ".x...x...x...x.",
        "..h...h...h...h",
        "x...x...x...x..",
        ".h...h...h...h.",
        "...4...%...1...",
        "uuuuuuu=uuuuuuu",
    ]).robot("RobotBombs 1 0.18 2 (1,21) -(1,21) 250").robot(
        "RobotBombb 2 -0.12 4 (13,21) -(13,21) 300"))
    L.append(Level("Crown").map(21, [
        "Y.....Y.....Y..",
        "YY...YYY...YY..",
        "YYY.YYYYY.YYY..",
        "YYYYYYR1RYYYY..",
        "YYYYYYYYYYYYY..",
        "hhhhhhhhhhhhh..",
        "hhh4hhhhhh%hh..",
    ]).move(14, 21, 14, 12, "h", 0.06).robot("RobotFireb 2 0.1 4 (2,9) -(11,9) 250"))
    L.append(Level("Cage match").map(21, [
        "#hhh#hhh#hhh#hh",
        "#h4h#h%h#h&h#hh",
        "#hhh#hhh#hhh#hh",
        "#...#...#...#..",
        "...............",
        "qqq..qqqqq..qqq",
    ]).robot("Robotb 2 0.1 5 (3,12) -(11,12)").robot(
        "RobotFires 1 0.12 3 (11,9) -(3,9) 250"))
    L.append(Level("Spiral arm").map(21, [
        "BBBBBBBBBBBBB..",
        "............B..",
        "..PPPPPPPPP.B..",
        "..P.......P.B..",
        "..P.CC4CC.P.B..",
        "..P.C.....P.B..",
        "..P.CCCCCCC.B..",
        "..P.........B..",
        "..PPPPPPPPPPP..",
    ]).robot("RobotOkrs 1 0.15 3 (13,20) -(13,8)").robot(
        "RobotFires 1 0.1 2 (1,10) -(11,10) 250"))
    L.append(Level("Heavy metal").map(21, [
        "hhhhhhhhhhhhhhh",
        "hhhhhhhhhhhhhhh",
        "hhhhhhh4hhhhhhh",
        "hhhhhhhhhhhhhhh",
        "#h#h#h#%#h#h#h#",
    ]).robot("RobotOkrb 2 0.12 6 (3,12) -(11,12)").robot(
        "RobotBombs 1 0.2 2 (1,21) -(1,21) 250"))
    L.append(Level("Laser grid").map(21, [
        "h.h.h.h.h.h.h.h",
        "zzzzzzzzzzzzzzz",
        "h.h.h.h4h.h.h.h",
        "sssssssssssssss",
        "h.h.h.h%h.h.h.h",
    ]).move(0, 15, 14, 15, "#", 0.1).robot("RobotFireb 2 0.1 4 (2,11) -(12,11) 200").robot(
        "Robots 1 0.15 2 (12,8) -(2,8)"))
    L.append(Level("Eclipse").map(21, [
        ".....WWWWW.....",
        "...WWW...WWW...",
        "..WW.#####.WW..",
        ".WW.##hhh##.WW.",
        ".W..#hh1hh#..W.",
        ".W..#hhhhh#..W.",
        ".WW.#hhhhh#.WW.",
        "..WW.......WW..",
        "...WWW...WWW...",
    ]).robot(
        "RobotFireb 2 0.1 5 (2,9) -(12,9) 200").robot("RobotBombb 2 0.12 4 (1,21) -(1,21) 300"))
    # --- levels 21-30 ---
    L.append(Level("Hive").map(21, [
        "h.hh.hh.hh.hh.h",
        ".hxh.hxh.hxh.hx",
        "h.hh.hh4hh.hh.h",
        ".hh.hh.hh%hh.hh",
        "aaaaaaaaaaaaaaa",
    ]).robot("RobotOkrs 1 0.15 3 (1,13) -(13,13)").robot(
        "RobotFires 1 0.12 3 (13,10) -(1,10) 200").robot("Robots 1 0.15 2 (1,8) -(13,8)"))
    L.append(Level("Drawbridge").map(21, [
        "###hhhhhhhhh###",
        "#hhhhhh4hhhhhh#",
        "#h%hhhhhhhh&hh#",
        "#.............#",
    ]).move(3, 17, 11, 17, "#", 0.05).move(11, 15, 3, 15, "h", 0.1).robot(
        "RobotFireb 2 0.1 5 (3,12) -(11,12) 200").robot("RobotBombs 1 0.18 2 (1,21) -(1,21) 250"))
    L.append(Level("Sentinels").map(21, [
        "zzzzzzzzzzzzzzz",
        "hhhhhhh4hhhhhhh",
        "hhhhhhh%hhhhhhh",
    ]).robot("RobotOkrb 2 0.1 6 (3,16) -(11,16)").robot(
        "RobotFireb 2 0.1 5 (11,13) -(3,13) 200").robot(
        "Robotb 2 0.12 5 (3,10) -(11,10)").robot("RobotBombb 2 -0.12 4 (13,21) -(13,21) 300"))
    L.append(Level("Shattered").map(21, [
        "ppppppppppppppp",
        "...............",
        "q.q.q.q4q.q.q.q",
        "hhhhhhhhhhhhhhh",
        "...............",
        "pqpqpqp%pqpqpqp",
    ]).robot("RobotFires 1 0.15 3 (1,12) -(13,12) 200").robot(
        "RobotOkrs 1 0.18 3 (13,9) -(1,9)"))
    L.append(Level("Black hole").map(21, [
        "aaaaaaaaaaaaaaa",
        "at#.........#ta",
        "at#hhhhhhhhh#ta",
        "at#hxxx1xxxh#ta",
        "at#hhh4%hhhh#ta",
        "at####...####ta",
        "at...........ta",
    ]).robot("RobotFireb 2 0.12 5 (6,10) -(8,10)-(8,8)-(6,8) 200"))
    L.append(Level("Battle line").map(21, [
        "hhhhhhhhhhhhhhh",
        "xhxhxhxhxhxhxhx",
        "hhhhhhh4hhhhhhh",
        "#.#.#.#.#.#.#.#",
    ]).move(0, 16, 14, 16, "h", 0.12).move(14, 15, 0, 15, "h", 0.12).robot(
        "RobotFires 1 0.15 3 (1,12) -(13,12) 200").robot(
        "RobotFires 1 0.15 3 (13,10) -(1,10) 200").robot("RobotBombs 1 0.2 2 (1,21) -(1,21) 250"))
    L.append(Level("Starfortress").map(22, [
        "......###......",
        ".....#hhh#.....",
        "....#hh$hh#....",
        "##.hhhhhhhhh.##",
        "#hhhh1hhh4hhhh#",
        "##.hhhhhhhhh.##",
        ".....hh%hh.....",
        "......h.h......",
    ]).robot("RobotOkrb 2 0.12 6 (3,11) -(11,11)").robot(
        "RobotFireb 2 0.1 5 (11,8) -(3,8) 200"))
    L.append(Level("Storm").map(21, [
        "zxzxzxzxzxzxzxz",
        "hhhhhhh4hhhhhhh",
        "n..n..n.n..n..n",
        "hhhhhhh%hhhhhhh",
    ]).move(0, 14, 14, 14, "x", 0.15).robot("RobotBombb 2 0.12 5 (1,21) -(1,21) 250").robot(
        "RobotBombs 1 -0.2 3 (13,21) -(13,21) 250").robot(
        "RobotFireb 2 0.12 5 (3,11) -(11,11) 200"))
    L.append(Level("Last stand").map(21, [
        "###############",
        "#hhhhhhhhhhhhh#",
        "#hzzzzz4zzzzzh#",
        "#hhhhhhhhhhhhh#",
        "#h&hhh...hhh%h#",
        "#.............#",
    ]).robot("RobotOkrb 2 0.12 6 (3,13) -(11,13)").robot(
        "RobotFireb 2 0.12 5 (11,10) -(3,10) 180").robot(
        "RobotOkrs 1 0.18 3 (2,8) -(12,8)"))
    L.append(Level("The end of Orbalo").say("The final battle").map(22, [
        "#h#h#h#h#h#h#h#",
        "hzzzzzzzzzzzzzh",
        "hxhhhhh1hhhhhxh",
        "hhn.n.n.n.n.nhh",
        "hh4hh$&=@hh%hhh",
        "ppppppp.ppppppp",
    ]).move(1, 15, 13, 15, "#", 0.1).move(13, 14, 1, 14, "h", 0.12).robot(
        "RobotOkrb 2 0.12 7 (3,12) -(11,12)").robot(
        "RobotFireb 2 0.12 6 (11,10) -(3,10) 150").robot(
        "RobotBombb 2 0.14 5 (1,21) -(1,21) 250").robot(
        "RobotFires 1 0.15 3 (2,8) -(12,8) 200"))
    return L


def write(path, number, levels):
    assert len(levels) == 30, (path, len(levels))
    out = ["// Orbalo mission %d: thirty levels in the game's level grammar." % number,
           "// Written by tools/author_levels.py from the designs there; grid x 0..14, y 4..22.",
           ""]
    for i, lvl in enumerate(levels):
        out.extend(lvl.lines(i + 1))
        out.append("")
    with open(path, "w", encoding="ascii", newline="\n") as f:
        f.write("\n".join(out))


MISSIONS = (mission1, mission2, mission3)


def print_counts():
    for i, fn in enumerate(MISSIONS):
        for j, lvl in enumerate(fn()):
            print(i + 1, j + 1, len(lvl.cells) + len(lvl.moving), len(lvl.robots))


def main():
    if sys.argv[1:] == ["--counts"]:
        print_counts()
        return
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    for i, fn in enumerate(MISSIONS):
        write(os.path.join(out, "mission%d.txt" % (i + 1)), i + 1, fn())


if __name__ == "__main__":
    main()
