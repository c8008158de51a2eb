/*
 * Marks the cells of a grid that hold any pixel with alpha, joins them into rectangles, and
 * coarsens the grid until the rectangles are few enough. Each is then widened by a pixel and given
 * as fractions of the picture with y up.
 */
#include "engine/render/ink.h"

#include <algorithm>

#include "engine/render/image.h"

namespace engine {
namespace {

constexpr int kFinestCell = 16;  // Pixels along each side.
constexpr size_t kMostBoxes = 24;

struct CellBox {
  int left, right, top, bottom;  // Cells, the ends excluded.
};

// Joins the runs of inked cells in each row with those of the same ends just above them.
std::vector<CellBox> BoxesOf(const std::vector<bool>& inked, int columns, int rows) {
  // Works down the rows: 110, 110, 111 gives one box of two columns by two rows and another of
  // three columns by one.
  std::vector<CellBox> boxes;
  std::vector<size_t> open;  // Boxes that reach the row above.
  for (int row = 0; row < rows; ++row) {
    std::vector<size_t> reaching;
    for (int column = 0; column < columns;) {
      if (!inked[static_cast<size_t>(row) * columns + column]) {
        ++column;
        continue;
      }
      const int left = column;
      while (column < columns && inked[static_cast<size_t>(row) * columns + column]) ++column;
      // Runs in a row never touch, so at most one open box can match.
      const auto above = std::find_if(open.begin(), open.end(), [&](size_t box) {
        return boxes[box].left == left && boxes[box].right == column;
      });
      if (above != open.end()) {
        boxes[*above].bottom = row + 1;
        reaching.push_back(*above);
      } else {
        reaching.push_back(boxes.size());
        boxes.push_back({left, column, row, row + 1});
      }
    }
    // A box that this row did not extend is closed, so no box spans a gap.
    open = std::move(reaching);
  }
  return boxes;
}

}  // namespace

std::vector<Rect> FindInk(const Image& image) {
  if (image.Empty()) return {};
  // Rounded up: 100 pixels take 7 cells, the last one partly outside the picture.
  int columns = (image.width + kFinestCell - 1) / kFinestCell;
  int rows = (image.height + kFinestCell - 1) / kFinestCell;
  std::vector<bool> inked(static_cast<size_t>(columns) * rows);
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      if (image.At(x, y).a != 0) {
        inked[static_cast<size_t>(y / kFinestCell) * columns + x / kFinestCell] = true;
      }
    }
  }
  // Coarser cells until the boxes are few.
  int cell = kFinestCell;
  std::vector<CellBox> boxes = BoxesOf(inked, columns, rows);
  // A coarse cell is inked when any of the four it covers is, so no ink is lost, though clear area
  // may be added. It must end, as a single cell makes at most one box.
  while (boxes.size() > kMostBoxes) {
    const int halfColumns = (columns + 1) / 2, halfRows = (rows + 1) / 2;
    std::vector<bool> coarse(static_cast<size_t>(halfColumns) * halfRows);
    for (int row = 0; row < rows; ++row) {
      for (int column = 0; column < columns; ++column) {
        if (inked[static_cast<size_t>(row) * columns + column]) {
          coarse[static_cast<size_t>(row / 2) * halfColumns + column / 2] = true;
        }
      }
    }
    inked = std::move(coarse);
    columns = halfColumns;
    rows = halfRows;
    cell *= 2;
    boxes = BoxesOf(inked, columns, rows);
  }

  std::vector<Rect> ink;
  const auto width = static_cast<float>(image.width), height = static_cast<float>(image.height);
  for (const CellBox& box : boxes) {
    const auto at = [cell](int cells, int most) {
      // Cell edges can lie past the picture: 7 cells of 16 end at 112 and are cut to 100.
      return static_cast<float>(std::clamp(cells * cell, 0, most));
    };
    // A pixel beyond, where filtering spreads the ink; rows from the top become y up.
    const float left = std::max(at(box.left, image.width) - 1, 0.f);
    const float right = std::min(at(box.right, image.width) + 1, width);
    const float top = std::max(at(box.top, image.height) - 1, 0.f);
    const float bottom = std::min(at(box.bottom, image.height) + 1, height);
    // For the top left cell of a 100 x 100 picture the edges are 0 and 17 both ways, which gives x
    // from 0 to 0.17 and y from 0.83 to 1.
    ink.push_back({{left / width, 1 - bottom / height}, {right / width, 1 - top / height}});
  }
  return ink;
}

}  // namespace engine
