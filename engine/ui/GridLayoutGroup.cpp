/*
 * Lays children out as equal cells, in two stages. The Calculate methods turn the child count and
 * the constraint into column and row counts, and report the space these need. The Set methods then
 * place the children: the horizontal pass only sets anchors and sizes, and the vertical pass works
 * out both coordinates of each cell. The vertical steps read this object's own rect, so its width
 * has to be settled before them.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace engine {

namespace {
// Rounds up: 7 children at 3 per line need (7 + 2) / 3 = 3 lines. A per of zero or less returns
// the count itself, which avoids dividing by zero.
int CeilDiv(int count, int per) { return per <= 0 ? count : (count + per - 1) / per; }
}  // namespace

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    const int count = static_cast<int>(rectChildren().size());
    int minColumns, preferredColumns;
    if (constraint == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = constraintCount;
    } else if (constraint == Constraint::FixedRowCount) {
        minColumns = preferredColumns = CeilDiv(count, std::max(1, constraintCount));
    } else {
        // A free grid can shrink to one column but prefers a roughly square shape: 10 children
        // give a root of about 3.16, so 4 columns.
        minColumns = 1;
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    }
    const float pad = static_cast<float>(padding.horizontal());
    // Each column counts one spacing, and the last has none after it, hence the subtraction. Three
    // columns of 100 with spacing 10 and padding 20 need 20 + 330 - 10 = 340.
    SetLayoutInputForAxis(pad + (cellSize.x + spacing.x) * minColumns - spacing.x,
                          pad + (cellSize.x + spacing.x) * preferredColumns - spacing.x, -1, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    const int count = static_cast<int>(rectChildren().size());
    int minRows;
    if (constraint == Constraint::FixedColumnCount) {
        minRows = CeilDiv(count, std::max(1, constraintCount));
    } else if (constraint == Constraint::FixedRowCount) {
        minRows = constraintCount;
    } else {
        // The number of rows depends on how many columns fit the current width, so a width changed
        // after this step leaves the reported height out of date.
        const float width = rectTransform()->rect().width;
        // Adding one spacing to the width makes up for the missing last gap. A width of 320
        // without padding, with cells of 100 and spacing 10, gives 330 / 110 = 3 columns; the
        // extra 0.001 keeps float rounding from losing the third.
        const int cellCountX = std::max(1, static_cast<int>(std::floor((width - static_cast<float>(padding.horizontal()) + spacing.x + 0.001f) /
                                                                         (cellSize.x + spacing.x))));
        minRows = CeilDiv(count, cellCountX);
    }
    const float minSpace = static_cast<float>(padding.vertical()) + (cellSize.y + spacing.y) * minRows - spacing.y;
    SetLayoutInputForAxis(minSpace, minSpace, -1, 1);
}

void GridLayoutGroup::SetLayoutHorizontal() { SetCellsAlongAxis(0); }
void GridLayoutGroup::SetLayoutVertical() { SetCellsAlongAxis(1); }

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
    const auto& children = rectChildren();
    const int count = static_cast<int>(children.size());
    // Sizes first (across), positions once both sizes are known (down).
    if (axis == 0) {
        // Both dimensions are set here, with the anchors at the parent's top-left corner, so the
        // vertical pass has only positions left to work out.
        for (RectTransform* rect : children) {
            rect->SetAnchors({0, 1}, {0, 1});
            rect->setSizeDelta(cellSize);
        }
        return;
    }
    const Rect r = rectTransform()->rect();
    int cellCountX = 1, cellCountY = 1;
    if (constraint == Constraint::FixedColumnCount) {
        cellCountX = std::max(1, constraintCount);
        if (count > cellCountX) cellCountY = CeilDiv(count, cellCountX);
    } else if (constraint == Constraint::FixedRowCount) {
        cellCountY = std::max(1, constraintCount);
        if (count > cellCountY) cellCountX = CeilDiv(count, cellCountY);
    } else {
        // When a cell plus its spacing takes up no room, the division would be meaningless, so the
        // line counts as endless; the clamps below bring it back to the number of children.
        cellCountX = cellSize.x + spacing.x <= 0
                         ? INT_MAX
                         : std::max(1, static_cast<int>(std::floor((r.width - static_cast<float>(padding.horizontal()) + spacing.x + 0.001f) /
                                                                   (cellSize.x + spacing.x))));
        cellCountY = cellSize.y + spacing.y <= 0
                         ? INT_MAX
                         : std::max(1, static_cast<int>(std::floor((r.height - static_cast<float>(padding.vertical()) + spacing.y + 0.001f) /
                                                                   (cellSize.y + spacing.y))));
    }
    // Relies on the numeric values of Corner: the remainder selects right, the quotient selects
    // lower. LowerLeft is 2, giving 0 and 1.
    const int cornerX = static_cast<int>(startCorner) % 2;
    const int cornerY = static_cast<int>(startCorner) / 2;
    int cellsPerMainAxis, actualX, actualY;
    if (startAxis == Axis::Horizontal) {
        cellsPerMainAxis = cellCountX;
        // The block is only as large as the cells in use, so that alignment works on what is seen:
        // two children in a five-column grid make a block two wide. A fixed count on the other
        // axis is kept even if fewer lines fill up: five children in 4 fixed rows going across
        // take 2 columns and fill 3 rows, but the block stays 4 high.
        actualX = std::clamp(cellCountX, 1, std::max(1, count));
        actualY = constraint == Constraint::FixedRowCount ? std::min(cellCountY, count)
                                                          : std::clamp(cellCountY, 1, std::max(1, CeilDiv(count, cellsPerMainAxis)));
    } else {
        cellsPerMainAxis = cellCountY;
        actualY = std::clamp(cellCountY, 1, std::max(1, count));
        actualX = constraint == Constraint::FixedColumnCount ? std::min(cellCountX, count)
                                                             : std::clamp(cellCountX, 1, std::max(1, CeilDiv(count, cellsPerMainAxis)));
    }
    // Gaps lie only between cells, so there is one fewer than cells; padding is not included.
    const Vector2 required{actualX * cellSize.x + (actualX - 1) * spacing.x, actualY * cellSize.y + (actualY - 1) * spacing.y};
    const Vector2 start{GetStartOffset(0, required.x), GetStartOffset(1, required.y)};
    for (int i = 0; i < count; ++i) {
        int x, y;
        if (startAxis == Axis::Horizontal) {
            x = i % cellsPerMainAxis;
            y = i / cellsPerMainAxis;
        } else {
            x = i / cellsPerMainAxis;
            y = i % cellsPerMainAxis;
        }
        // Starting from the right or the bottom mirrors the index within the used block. In a 3 by
        // 2 block filled across, child 4 is at x 1, y 1; from LowerRight it moves to x 1, y 0.
        if (cornerX == 1) x = actualX - 1 - x;
        if (cornerY == 1) y = actualY - 1 - y;
        RectTransform* rect = children[static_cast<size_t>(i)];
        SetChildAlongAxis(rect, 0, start.x + (cellSize.x + spacing.x) * x, cellSize.x);
        SetChildAlongAxis(rect, 1, start.y + (cellSize.y + spacing.y) * y, cellSize.y);
    }
}

// Covers each public setting this class adds; a new one that affects the cells must be mixed in
// too, or changing it leaves the hash as it was.
uint64_t GridLayoutGroup::SettingsHash() const {
    uint64_t h = LayoutGroup::SettingsHash();
    h = Mix(h, static_cast<int>(startCorner));
    h = Mix(h, static_cast<int>(startAxis));
    h = Mix(h, cellSize.x);
    h = Mix(h, cellSize.y);
    h = Mix(h, spacing.x);
    h = Mix(h, spacing.y);
    h = Mix(h, static_cast<int>(constraint));
    return Mix(h, constraintCount);
}

}  // namespace engine
