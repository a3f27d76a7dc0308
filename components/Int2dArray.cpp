/*
 * Serves each request on a part of the grid in two stages. A helper ending in Cells checks the
 * request, cuts it to the grid and returns flat indexes; read, write or shuffle then works through
 * that list with no bounds check of its own, so lists must come from those helpers. SetAll and
 * ShuffleAll cover the whole grid and need no cutting. Everything relies on length being x * y and
 * equal to the size of m, and since these members are public, code that changes one must keep the
 * others in step.
 */
#include "components/Int2dArray.h"

#include <algorithm>
#include <utility>

#include "components/Draws.h"
#include "engine/core/Log.h"

namespace Mossbright {

Int2dArray::Int2dArray(int width, int height, int fillValue) {
  // One negative side empties both. Testing the product would not do: -2 x -3 gives 6, which looks
  // like a valid length.
  if (width < 0 || height < 0) {
    eng::log::error("Int2dArray: a grid of {} x {} cannot be made; it is empty", width, height);
    width = height = 0;
  }
  x = width;
  y = height;
  length = x * y;
  m.assign(static_cast<std::size_t>(length), fillValue);
}

Int2dArray::Int2dArray(int width, int height, int startingValue, const FillOp& operation)
    : Int2dArray(width, height, 0) {
  int v = startingValue;
  for (int& cell : m) {
    // The cell takes the value before the operation changes it, so a start of 5 with an increment
    // gives 5, 6, 7. Without an operation every cell gets the starting value.
    cell = v;
    if (operation) operation(v);
  }
}

int& Int2dArray::operator[](int index) {
  if (index >= 0 && index < length) return m[static_cast<std::size_t>(index)];
  eng::log::error("Int2dArray: cell {} is outside the {} x {} grid", index, x, y);
  // Reset on each bad access, so a value written through an earlier one is not read back.
  outside_ = 0;
  return outside_;
}

int Int2dArray::operator[](int index) const {
  if (index >= 0 && index < length) return m[static_cast<std::size_t>(index)];
  eng::log::error("Int2dArray: cell {} is outside the {} x {} grid", index, x, y);
  return 0;
}

int& Int2dArray::operator()(int row, int col) {
  // Row and column are checked separately because a flat index alone would hide an error: in a
  // grid 4 wide, (row 0, column 4) would land on index 4, the first cell of row 1.
  if (row >= 0 && row < y && col >= 0 && col < x) return m[static_cast<std::size_t>(col + row * x)];
  eng::log::error("Int2dArray: cell (row {}, column {}) is outside the {} x {} grid", row, col, x, y);
  outside_ = 0;
  return outside_;
}

int Int2dArray::operator()(int row, int col) const {
  if (row >= 0 && row < y && col >= 0 && col < x) return m[static_cast<std::size_t>(col + row * x)];
  eng::log::error("Int2dArray: cell (row {}, column {}) is outside the {} x {} grid", row, col, x, y);
  return 0;
}

// ---- the cells of each kind of request ----

std::vector<int> Int2dArray::segmentCells(int start, int size, const char* what) const {
  // The sums are made in 64 bits, so a large start plus a large size cannot overflow before it is
  // cut.
  const long long from = std::max<long long>(start, 0);
  // The end is counted from the start asked for, not from the cut one: 5 cells from -2 leave 0, 1
  // and 2. A start past the end puts `from` at or beyond `to`, and the list stays empty.
  const long long to = std::min<long long>(static_cast<long long>(start) + std::max(size, 0), length);
  if (start < 0 || size < 0 || static_cast<long long>(start) + size > length)
    eng::log::error("Int2dArray.{}: {} cells from {} do not fit the {} cells of the grid; cut to fit", what, size,
                    start, length);
  std::vector<int> cells;
  for (long long i = from; i < to; ++i) cells.push_back(static_cast<int>(i));
  return cells;
}

std::vector<int> Int2dArray::rowCells(int row, const char* what) const {
  // A row is taken whole or not at all; a bad one gives an empty list, which makes the read, write
  // or shuffle that follows do nothing.
  if (row < 0 || row >= y) {
    eng::log::error("Int2dArray.{}: row {} is outside the {} rows of the grid", what, row, y);
    return {};
  }
  std::vector<int> cells;
  for (int c = 0; c < x; ++c) cells.push_back(c + row * x);
  return cells;
}

std::vector<int> Int2dArray::colCells(int col, const char* what) const {
  if (col < 0 || col >= x) {
    eng::log::error("Int2dArray.{}: column {} is outside the {} columns of the grid", what, col, x);
    return {};
  }
  std::vector<int> cells;
  // Cells of a column lie x apart: column 1 of a grid 4 wide is 1, 5, 9 and so on.
  for (int r = 0; r < y; ++r) cells.push_back(col + r * x);
  return cells;
}

std::vector<int> Int2dArray::rectCells(int col, int row, int width, int height, const char* what) const {
  const int c0 = std::max(col, 0), r0 = std::max(row, 0);
  // c1 and r1 are the first column and row past the block.
  const int c1 = static_cast<int>(std::min<long long>(static_cast<long long>(col) + std::max(width, 0), x));
  const int r1 = static_cast<int>(std::min<long long>(static_cast<long long>(row) + std::max(height, 0), y));
  // The last two tests notice a cut at the right or bottom: in a grid 20 wide, column 18 with
  // width 5 gives c1 = 20, and 2 is less than 5.
  if (col < 0 || row < 0 || width < 0 || height < 0 || c1 - col < width || r1 - row < height)
    eng::log::error("Int2dArray.{}: the block of {} x {} at (row {}, column {}) does not fit the {} x {} grid; cut to fit",
                    what, width, height, row, col, x, y);
  std::vector<int> cells;
  for (int r = r0; r < r1; ++r)
    for (int c = c0; c < c1; ++c) cells.push_back(c + r * x);
  return cells;
}

std::vector<int> Int2dArray::diagonalCells(int row, int col, Direction vertical, Direction horizontal) const {
  // Any vertical value but Down walks up, and any horizontal value but Right walks left.
  const int dr = vertical == Direction::Down ? 1 : -1;
  const int dc = horizontal == Direction::Right ? 1 : -1;
  std::vector<int> cells;
  // In a 4 x 4 grid, going down and right from (row 0, column 2) gives indexes 2 and 7, then
  // column 4 ends the walk. A start outside the grid gives an empty list and no log line.
  for (int r = row, c = col; r >= 0 && r < y && c >= 0 && c < x; r += dr, c += dc) cells.push_back(c + r * x);
  return cells;
}

std::vector<int> Int2dArray::read(const std::vector<int>& cells) const {
  std::vector<int> out;
  out.reserve(cells.size());
  for (int i : cells) out.push_back(m[static_cast<std::size_t>(i)]);
  return out;
}

void Int2dArray::write(const std::vector<int>& cells, int value) {
  for (int i : cells) m[static_cast<std::size_t>(i)] = value;
}

void Int2dArray::shuffle(const std::vector<int>& cells) {
  const int n = static_cast<int>(cells.size());
  for (int i = 0; i < n; ++i) {
    // The upper limit is excluded, so j is a valid place in the list. Only values at listed cells
    // trade places; the rest of the grid is untouched.
    const int j = IntDraw(0, n);
    std::swap(m[static_cast<std::size_t>(cells[static_cast<std::size_t>(i)])],
              m[static_cast<std::size_t>(cells[static_cast<std::size_t>(j)])]);
  }
}

// ---- reads ----

std::vector<int> Int2dArray::GetSegment(int start, int size) const { return read(segmentCells(start, size, "GetSegment")); }
std::vector<int> Int2dArray::GetRow(int row) const { return read(rowCells(row, "GetRow")); }
std::vector<int> Int2dArray::GetCol(int col) const { return read(colCells(col, "GetCol")); }

std::vector<int> Int2dArray::GetRect1d(int col, int row, int width, int height) const {
  return read(rectCells(col, row, width, height, "GetRect1d"));
}

std::vector<std::vector<int>> Int2dArray::GetRect2d(int col, int row, int width, int height) const {
  const std::vector<int> cells = rectCells(col, row, width, height, "GetRect2d");
  std::vector<std::vector<int>> out;
  int lastRow = -1;
  for (int i : cells) {
    // Indexes arrive row by row, so a change in i / x marks a new row: with x = 20, cells 18, 19,
    // 38, 39 make two rows of two. The division is never by 0, since a grid without columns yields
    // no cells.
    if (i / x != lastRow) {
      out.emplace_back();
      lastRow = i / x;
    }
    out.back().push_back(m[static_cast<std::size_t>(i)]);
  }
  return out;
}

std::vector<int> Int2dArray::GetDiagonal(int row, int col, int /*value*/, Direction vertical, Direction horizontal) const {
  return read(diagonalCells(row, col, vertical, horizontal));
}

// ---- writes ----

void Int2dArray::SetSegment(int start, int size, int value) { write(segmentCells(start, size, "SetSegment"), value); }
void Int2dArray::SetAll(int value) { std::fill(m.begin(), m.end(), value); }
void Int2dArray::SetRow(int row, int value) { write(rowCells(row, "SetRow"), value); }
void Int2dArray::SetCol(int col, int value) { write(colCells(col, "SetCol"), value); }

void Int2dArray::SetRect(int col, int row, int width, int height, int value) {
  write(rectCells(col, row, width, height, "SetRect"), value);
}

void Int2dArray::SetDiagonal(int row, int col, int value, Direction vertical, Direction horizontal) {
  write(diagonalCells(row, col, vertical, horizontal), value);
}

// ---- shuffles ----

void Int2dArray::ShuffleSegment(int start, int size) { shuffle(segmentCells(start, size, "ShuffleSegment")); }

void Int2dArray::ShuffleAll() {
  std::vector<int> cells(static_cast<std::size_t>(length));
  // Listing every index makes the grid one set, so values can move between rows.
  for (int i = 0; i < length; ++i) cells[static_cast<std::size_t>(i)] = i;
  shuffle(cells);
}

void Int2dArray::ShuffleRow(int row) { shuffle(rowCells(row, "ShuffleRow")); }
void Int2dArray::ShuffleCol(int col) { shuffle(colCells(col, "ShuffleCol")); }

void Int2dArray::ShuffleRect(int row, int col, int height, int width) {
  // The public order is row, column, height, width, while rectCells takes column, row, width,
  // height. All are ints, so the compiler would not notice a mix-up.
  shuffle(rectCells(col, row, width, height, "ShuffleRect"));
}

void Int2dArray::ShuffleDiagonal(int row, int col, Direction vertical, Direction horizontal) {
  shuffle(diagonalCells(row, col, vertical, horizontal));
}

// ---- text ----

std::string Int2dArray::Stringify1Line() const {
  std::string text;
  // The last number is followed by a space too; an empty grid gives an empty string.
  for (int v : m) text += std::to_string(v) + " ";
  return text;
}

std::string Int2dArray::Stringify() const {
  std::string text;
  for (int r = 0; r < y; ++r) {
    for (int c = 0; c < x; ++c) text += std::to_string(m[static_cast<std::size_t>(c + r * x)]) + " ";
    text += "\n";
  }
  return text;
}

}  // namespace Mossbright
