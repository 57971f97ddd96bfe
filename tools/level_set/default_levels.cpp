// The text of the game's default levels, the source of levels\Default.lvl.
#include "level_set/default_levels.h"

namespace level_set {

namespace {

// level_set_tool checks every level with the solver, puts them in order of difficulty and
// sets their times before it writes the set: a level that cannot be solved never reaches
// the file.
constexpr std::string_view kLevels = R"levels(
level First steps
; Blocks crumble behind the piece: follow the path to the red block.
start 0 0
111111
.....1
111111
1.....
11111R
......

level Twice round
; A double block holds for two passes: each ring is entered and left through one.
start 3 2
.......
111.111
1.2R2.1
111.111
.......
.......

level Crossroads
; The triple block in the middle is left three times: into two arms, then onto the red block.
start 3 0
...1..
...1..
...1..
1223R.
...2..
...2..
...1..

level Clover
; The red block never wears down: every loop starts and ends on it, the last one finishes the level.
start 2 2
111...
1.1...
11R11.
..1.1.
..111.
......

level Beam over
; The teleporter carries the piece to the other island; the level needs it used.
start 1 4
target 5 4
........
1111.111
1..1.1.1
11.T.1.1
.1...1.R
........

level Way out
; A wormhole ends the level at once, however many blocks are left.
start 2 2
33333..
33333..
33R33.W
33333.1
3333311
.......

level Around the holes
; Every block once, round the holes, ending on the red block.
start 0 1
......
11111.
111.11
1.111R
111111
......

level Recall
; All teleporters lead to the same cell, here the red block in the middle.
start 3 3
target 3 3
...T...
...1...
...1...
T11R11T
...1...
...1...
...T...

level Pretzel
; Where the path crosses itself the block is double.
start 0 2
...1111..
...1..1..
11121121R
...1..1..
...1111..
.........

level Two teleporters
; Both teleporters lead to the double block: take the branch with the teleporter first.
start 0 4
target 8 7
1111.......
1..1.......
1..1.......
1..T.......
1..........
...........
......T11..
........2..
........11R

level Red crossings
; Red crossings may be used any number of times, the lines between them only once.
start 0 3
R11R11R
1.....1
1.....1
R11R11R
1.....1
1.....1
R11R11R

level Little cross
; A small knot of double blocks.
start 2 2
..1...
.121..
12121.
.121..
..R...
......

level Shuttle
; The bridge of triple blocks is crossed three times.
start 4 0
..111....
..1...111
..1...1.1
113333311
1.1...1..
111...11R

level Mind the holes
; Every block once again, now with the finish in the middle.
start 0 0
111111
11R111
11..11
.11111
.111.1
.11111

level Return tickets
; The landing block takes three arrivals; the right order of the branches matters.
start 0 7
target 7 2
.......111.
.......1.1.
.....1131T.
.....1..1..
.....11T11R
111........
1.1........
1.T........

level Detour
; Use the teleporter before the blocks of the way back are spent.
start 0 3
target 7 0
.......111
........11
........1.
11T.....11
111....111
111....111
R11......1
..11111111

level Labyrinth
; Every corridor out and back: a block's number is how many corridors meet there.
start 4 4
222222321
2.....2..
32221.222
2.......2
2.22R.223
2.2...2.2
1.22222.1

level Ring road
; A wide ring: sweep both lanes and end on the red block.
start 0 0
11111121
11111R11
11....11
11....11
11....11
11....11
11111111
11111111

level Window
; Some frames must be walked twice; find where the walk has to begin and end.
start 6 3
2222111
2..1..1
2..1..1
2112112
1..1..1
1..1..1
111R111

level Escape
; A maze of single blocks: one wrong turn and the way to the wormhole is gone.
start 0 0
111.111.111
..1.1.1...1
1.111.11111
1.........1
11111.1.111
1.1.1.1.1..
1.1.111.1.1
1.1.....1.1
1.1111111.1
1.........1
1111111111W

level Octagon
; Triple blocks packed tight.
start 2 2
.111..
23111.
33321.
2322R.
.111..
......

level Diamond
; A few double blocks in a field of singles.
start 4 0
....1....
...111...
..11121..
.111111..
12111112R
.1221121.
..12121..
...121...
....1....

level Patchwork
; Four double blocks in a full square.
start 0 0
111111
111111
221111
221111
111R11
111111

level Knot
; A dense knot of double blocks.
start 3 1
R1221.
1.221.
22112.
221.1.
21....
......

level Four rings
; The grand tour: four rings joined by corridors, some of them walked twice.
start 0 0
1111....1111
R..1....1..1
1..211111..1
1122....1211
..1......1..
..1......2..
1121....1212
1..111112..2
1..1....1..1
1221....1111
)levels";

} // namespace

std::string_view defaultLevelText() {
    // No level here has a time line, so buildLevelSet gives each accepted one a time worked out
    // from its solution. Text order only settles ties in difficulty, so a new level may be added
    // anywhere. Coordinates are column first: in Beam over, target 5 4 is the sixth character of
    // the fifth row. In First steps the path runs 5 right, 2 down, 5 left, 2 down and 5 right: 19
    // moves, one for each single block left behind, with the last move landing on R.
    return kLevels;
}

} // namespace level_set
