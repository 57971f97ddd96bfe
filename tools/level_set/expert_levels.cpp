// The text of the levels for experienced players, the source of levels\Expert.lvl.
#include "level_set/expert_levels.h"

namespace level_set {

namespace {

// Larger boards, long routes over triple blocks, teleporters whose order matters, wormholes
// as traps and as a way out, and the red block as the last piece. level_set_tool checks
// every level with the solver, puts them in order of difficulty and sets their times before
// it writes the set: a level that cannot be solved never reaches the file.
constexpr std::string_view kLevels = R"levels(
level Ferry
; The first teleporter ferries the piece across; the long way back leads to the second one, which lands on the same block again.
start 2 3
target 9 0
11111T...2111
1........1..1
1........1..1
1111111111..1
...T........R

level Late landing
; Both teleporters land on the double block in the middle of the corridor: walk across it and the second landing falls.
start 3 5
target 7 3
T..11R........T
11.1.........11
.1.1.........1
.1.111121111.1
.1.........1.1
.111.......111

level Wrong door
; The wormhole sits behind four teleporters, and every one of them throws the piece back to the red block.
start 2 4
target 2 4
..111
..T.1
1TWT2
1.T.2
11R22

level Hub of three
; Both loops and the way out all run through the middle: its column of triple blocks is walked three times.
start 2 0
..1
..1
..1
11311
1.3.1
11311
..1
..1
..1
..R

level Homecoming
; Every teleporter brings the piece home to the triple block in the middle: it can land there only twice.
start 5 4
target 5 4
T11111
.....1T111
.....1...1
.....1...1
.....31112R
.....1...1
.....1...1
.....11111

level Triple bridge
; A bridge of triple blocks joins two rooms: it is crossed three times, so each room must be left once and entered again.
start 0 4
.111........111
.1.1........1.1
.11333333333311
...1........1
1111........111R

level Shuttle run
; A winding corridor of triple blocks between two turning loops: walked there, back and there again.
start 0 2
111
12333333333333
11...........3
..333333333333
..3..........11R
..33333333333311
.............111

level Three landings
; Three teleporters, one landing block that holds three landings: the red block between two of them comes last.
start 9 1
target 4 4
.111111111
T1.......1
.
.
111131111
1...1...1
1...1...1
111111111
...TRT

level Cog
; A ring with teeth: every tooth is walked out and back, so the ring blocks at their roots are double.
start 2 2
.....11
.....12
..111121111
..1R......1
..1.......111
122.......221
111.......1
..1.......1
..111121111
......21
......11

level Island hopping
; Every teleporter brings the piece home, and the bridges hold only as many crossings as their numbers: the farthest island first.
start 0 4
target 0 2
....T..1T...T
...121.1....11
R3331222.111.1
1..1.1.1.1.1.1
1..111.111.111

level Crossings
; Red crossings can be passed as often as you like, but every road between them holds its number of walks: find where to begin.
start 0 4
R111R222R111R
1...1...1...1
1...1...1...1
1...1...1...1
R111R111R111R
1...1...1...1
1...1...1...1
1...1...1...1
R111R222R111R

level Market town
; Every street is walked once, the two beside the market square twice: a block's number tells how often the way passes.
start 10 5
11111211111
1....2....1
1....2....1
1....2....1
1....2....1
22222311112
1....1....1
1....1....1
1....1....1
1....1....1
11111211111
.....R

level Twin rooms
; The door between the rooms is a triple block: through, back and through again, so each room is visited twice.
start 0 0
11111.11111
11111.11111
1112333111R
11111.1.111
11111.11111

level Last piece
; The red block can only be reached from the middle of the top row: plan the walk backwards from there.
start 0 1
...R
1112111
1112111
1112111
1112111
1112111
1112111
1112221

level Ladder
; Two rails of double blocks and single rungs between them: each rail is climbed twice.
start 0 0
2111111
2.....1
2111112
1.....2
2111112
2.....1
2111112
1.....2
2111112
2.....1
2222222R

level Old town
; Twelve streets and two of them walked twice: find where the walk must begin.
start 0 5
1111122222211111
1....1....1....1
1....1....1....1
1....1....1....1
1....1....1....1
2111121111211112
1....1....1....2
1....1....1....2
1....1....1....2
1....1....1....2
1111122222211112
...............R

level Bottleneck
; One door between two rooms, and it holds once: the first room must be cleared completely, ending at the door.
start 0 0
1111111.1111111
1111111.2111111
1111111.2111111
111111212111111
1111112.1111111
1111112.1111111
1111111.1111111
..............R

level Grand tour
; Four rooms, a double bridge, a double road, two teleporters to the same landing and a wormhole that cannot be reached.
start 0 0
target 2 9
1111.......1111
11.222222222..1
1111.......1111
1121.1111...11
..1..1..T...1T
..1..1..W...11
..1..1.......1
111..1.......1
1111.1.....111
112211.....1
111122222222
11111......1111R

level Spiral
; Into the middle and out again: the spiral of double blocks is walked twice.
start 0 0
1111111111111
............1
..222222222.1
..2.......2.1
..2.22222.2.1
..2.2...1.2.1
..2.2222222.1
..2.........1
..22222222222
............1
............R

level Counting house
; Every corridor is walked out and back: a block's number is how many corridors meet there.
start 0 1
R
22222.1.222
....2.2.2.2
222.2.222.2
2.2.2.....2
2.222.22223
2.....2...2
2.12322.1.2
2...2...2.2
22222.12322

level Stepping stone
; Single blocks all round the red block: the way only works out if it pauses on the red block once.
start 0 0
1111111
1111111
1111111
111R111
1111111
11111.1
1111111

level Back door
; The clock allows nowhere near enough time for every block: there is a shorter way out.
start 0 0
1111111111.W
1........1.1
1.111111.1.1
1.1....1.1.1
1.1.11.1.111
1.1.1R.1
1.1.1111
1.1
1.111111111
1.........1
11111111111

level Venn
; Two rings overlap: where they cross the block is double, and the walk changes rings there.
start 0 0
1111111
1R....1
1.....1
1..1112111
1..1..1..1
1..1..1..1
1112111..1
...1.....1
...1.....1
...1111111

level Three rooms
; Both doors are triple blocks: the middle room is crossed three times, the outer rooms are visited twice.
start 0 0
1111.1111.1111
11.1.1111.1111
111333113331.R
1111.1111.1111
1111.1111.1111

level Whirlpool
; In to the middle, out again and back in: the spiral of triple blocks is walked three times, and the red block waits at its heart.
start 0 0
133333333
.1......3
3333333.3
3.21R.3.3
3.33333.3
3.......3
333333333

level Pinwheel
; Four bent arms turn round the red block: each arm is walked out to its tip and back.
start 3 3
...221
1..2
2..2
222R222
...2..2
...2..1
.122
)levels";

} // namespace

// The returned view stays valid for the whole run of the program. Rows may differ in length,
// because the parser fills short ones with empty cells on the right. An empty row inside a board
// needs at least one dot, since a blank line is skipped: in Three landings the two single dots
// keep the triple block in row 4, where "target 4 4" expects it, and without them the target would
// fall on a single block. Old town and Grand tour already fill the largest board, 16 by 12, so one
// more row or column would make checkLevel refuse them.
std::string_view expertLevelText() {
    return kLevels;
}

} // namespace level_set
