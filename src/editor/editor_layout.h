// Where the editor's level list sits beside the board; clicks and drawing share it.
#pragma once

namespace editor {

constexpr int kListTop = 50;
constexpr int kListSlotHeight = 50;
// The slot of the current level: the list starts three levels before it.
constexpr int kCurrentSlot = 3;
// Between the board's right edge and the list.
constexpr int kListGap = 20;
// A thumbnail shows each cell as a small rectangle of this size.
constexpr int kThumbCellWidth = 3;
constexpr int kThumbCellHeight = 2;

} // namespace editor
