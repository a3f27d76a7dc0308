#pragma once
// A rectangular grid of integers kept in one flat array, row after row: the cell in row r and
// column c is m[c + r * x]. Reads and writes of segments, rows, columns, rectangles and
// diagonals; shuffles of the same; text dumps for the log.
//
// Out-of-range requests never touch memory outside the grid: segments and rectangles are cut
// to the grid and a single cell outside it reads 0 (writes to it are dropped), each with a log
// line naming the request.
//
// Diagonals stop at every edge of the grid, the side edges included: a walk that would step
// out of the last column (or the first) ends there instead of carrying on at the other side
// of another row.
#include <functional>
#include <string>
#include <vector>

namespace Mossbright {

class Int2dArray {
 public:
  enum class Direction { Left = 0, Right = 1, Up = 2, Down = 3 };
  /// Updates a running value in place.
  using FillOp = std::function<void(int&)>;

  int x = 0;  ///< width: number of columns
  int y = 0;  ///< height: number of rows
  int length = 0;
  std::vector<int> m;

  /// All cells 0.
  Int2dArray(int width, int height) : Int2dArray(width, height, 0) {}
  /// All cells `fillValue`.
  Int2dArray(int width, int height, int fillValue);
  /// Cell after cell in flat order takes the running value, which `operation` then updates.
  Int2dArray(int width, int height, int startingValue, const FillOp& operation);

  /// The flat cell `index`.
  int& operator[](int index);
  int operator[](int index) const;
  /// The cell in row `row`, column `col`.
  int& operator()(int row, int col);
  int operator()(int row, int col) const;

  std::vector<int> Get(int start, int size) const { return GetSegment(start, size); }
  /// `size` cells from flat index `start`.
  std::vector<int> GetSegment(int start, int size) const;
  /// Row `row`, left to right.
  std::vector<int> GetRow(int row) const;
  /// Column `col`, top to bottom.
  std::vector<int> GetCol(int col) const;
  /// The block of `height` rows and `width` columns from (row, col), flat, row after row.
  std::vector<int> GetRect1d(int col, int row, int width, int height) const;
  /// The same block as rows of cells.
  std::vector<std::vector<int>> GetRect2d(int col, int row, int width, int height) const;
  /// The diagonal walk from (row, col), in walk order; `value` is not used.
  std::vector<int> GetDiagonal(int row, int col, int value, Direction vertical, Direction horizontal) const;

  void Set(int start, int size, int value) { SetSegment(start, size, value); }
  void SetSegment(int start, int size, int value);
  void SetAll(int value);
  void SetRow(int row, int value);
  void SetCol(int col, int value);
  void SetRect(int col, int row, int width, int height, int value);
  void SetDiagonal(int row, int col, int value, Direction vertical, Direction horizontal);

  // Each shuffle visits its cells in order and swaps each with a cell of the same set drawn at
  // random (possibly itself): quick, but not every order is equally likely.
  void Shuffle(int start, int size) { ShuffleSegment(start, size); }
  void ShuffleSegment(int start, int size);
  void ShuffleAll();
  void ShuffleRow(int row);
  void ShuffleCol(int col);
  void ShuffleRect(int row, int col, int height, int width);
  void ShuffleDiagonal(int row, int col, Direction vertical, Direction horizontal);

  /// Every cell in flat order, each followed by one space.
  std::string Stringify1Line() const;
  /// Each row's cells each followed by one space, each row ended by a line break.
  std::string Stringify() const;

 private:
  // Flat indexes of a request, already cut to the grid.
  std::vector<int> segmentCells(int start, int size, const char* what) const;
  std::vector<int> rowCells(int row, const char* what) const;
  std::vector<int> colCells(int col, const char* what) const;
  std::vector<int> rectCells(int col, int row, int width, int height, const char* what) const;
  std::vector<int> diagonalCells(int row, int col, Direction vertical, Direction horizontal) const;
  std::vector<int> read(const std::vector<int>& cells) const;
  void write(const std::vector<int>& cells, int value);
  void shuffle(const std::vector<int>& cells);
  int outside_ = 0;  // what an out-of-range cell reads as and where its writes go
};

}  // namespace Mossbright
