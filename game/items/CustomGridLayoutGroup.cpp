/*
 * Sizes and places equal cells for a layout group whose start axis picks between two fillings:
 * pages standing side by side, or plain columns. The two CalculateLayoutInput passes report the
 * wanted width and height from the child count and the constraint; the vertical one reads the
 * rect's width, so the horizontal layout has to come first. Placing happens in SetCellsAlongAxis,
 * whose first pass sets sizes and whose second sets positions on both axes.
 */
#include "game/items/CustomGridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace {

// ceil(count / per - 0.001), as the grid's own rule has it.
int RowsOrColumns(int count, int per) {
    // Without a usable divisor each child counts as a line of its own. The 0.001 keeps float error
    // from adding a line: 10 by 5 gives ceil(1.999) = 2, while 11 by 5 gives 3.
    if (per <= 0) return count;
    return static_cast<int>(std::ceil(static_cast<float>(count) / static_cast<float>(per) - 0.001f));
}

}  // namespace

void CustomGridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    const int count = static_cast<int>(rectChildren().size());
    int minColumns, preferredColumns;
    if (m_Constraint == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = m_ConstraintCount;
    } else if (m_Constraint == Constraint::FixedRowCount) {
        minColumns = preferredColumns = RowsOrColumns(count, m_ConstraintCount);
    } else {
        // The free grid can shrink to one column but prefers a near square: 10 children ask for
        // ceil(3.16) = 4 columns.
        minColumns = 1;
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    }
    const float pad = static_cast<float>(padding.horizontal());
    SetLayoutInputForAxis(pad + (m_CellSize.x + m_Spacing.x) * static_cast<float>(minColumns) - m_Spacing.x,
                          pad + (m_CellSize.x + m_Spacing.x) * static_cast<float>(preferredColumns) - m_Spacing.x, -1, 0);
}

void CustomGridLayoutGroup::CalculateLayoutInputVertical() {
    const int count = static_cast<int>(rectChildren().size());
    int rows;
    if (m_Constraint == Constraint::FixedColumnCount) {
        rows = RowsOrColumns(count, m_ConstraintCount);
    } else if (m_Constraint == Constraint::FixedRowCount) {
        rows = m_ConstraintCount;
    } else {
        // One spacing is added to the width because the last column has no gap after it: 430 wide
        // without padding, cells of 100 and spacing 10 give 440 / 110 = 4 columns. The floor of 1
        // keeps the division below valid.
        const float width = rectTransform()->rect().width;
        const int c = std::max(1, static_cast<int>(std::floor(
                                      (width - static_cast<float>(padding.horizontal()) + m_Spacing.x + 0.001f) /
                                      (m_CellSize.x + m_Spacing.x))));
        rows = static_cast<int>(std::ceil(static_cast<float>(count) / static_cast<float>(c)));
    }
    const float size = static_cast<float>(padding.vertical()) + (m_CellSize.y + m_Spacing.y) * static_cast<float>(rows) - m_Spacing.y;
    SetLayoutInputForAxis(size, size, -1, 1);
}

void CustomGridLayoutGroup::SetLayoutHorizontal() { SetCellsAlongAxis(0); }
void CustomGridLayoutGroup::SetLayoutVertical() { SetCellsAlongAxis(1); }

// A page holds whole rows, so index / columns counts rows through the earlier pages too, and
// taking off page * custom_rows starts again at the top. With pages of 5 x 3, index 17 is on page
// 1: column 2 + 5 = 7, row 3 - 3 = 0.
engine::Vector2 CustomGridLayoutGroup::CellPosition(int index) const {
    const int perPage = std::max(1, custom_columns * custom_rows);
    const int page = index / perPage;
    const int columns = std::max(1, custom_columns);
    return {static_cast<float>(index % columns + page * custom_columns),
            static_cast<float>(index / columns - page * custom_rows)};
}

void CustomGridLayoutGroup::SetCellsAlongAxis(int axis) {
    const auto& children = rectChildren();
    const int count = static_cast<int>(children.size());
    // Positions need the height as well as the width, so this pass stops after the anchors and the
    // size.
    if (axis == 0) {
        for (engine::RectTransform* rect : children) {
            rect->SetAnchors({0, 1}, {0, 1});
            rect->setSizeDelta(m_CellSize);
        }
        return;
    }
    const engine::Rect r = rectTransform()->rect();
    int cellCountX = 1, cellCountY = 1;
    if (m_Constraint == Constraint::FixedColumnCount) {
        cellCountX = std::max(1, m_ConstraintCount);
        cellCountY = std::max(1, RowsOrColumns(count, cellCountX));
    } else if (m_Constraint == Constraint::FixedRowCount) {
        cellCountY = std::max(1, m_ConstraintCount);
        cellCountX = std::max(1, RowsOrColumns(count, cellCountY));
    } else {
        cellCountX = std::max(1, static_cast<int>(std::floor((r.width - static_cast<float>(padding.horizontal()) + m_Spacing.x + 0.001f) /
                                                             (m_CellSize.x + m_Spacing.x))));
        cellCountY = std::max(1, static_cast<int>(std::floor((r.height - static_cast<float>(padding.vertical()) + m_Spacing.y + 0.001f) /
                                                             (m_CellSize.y + m_Spacing.y))));
    }
    // The block actually occupied, aligned within the margins.
    int usedX, usedY;
    if (m_StartAxis == Axis::Horizontal) {
        const int perPage = std::max(1, custom_columns * custom_rows);
        const int pages = std::max(1, RowsOrColumns(count, perPage));
        // From one full page on, whole pages are counted even if the last is part filled: 20
        // children in 5 x 3 pages use 10 columns and 3 rows, while 7 children use 5 and 2.
        usedX = count >= perPage ? pages * custom_columns : std::min(count, custom_columns);
        usedY = std::min(std::max(1, RowsOrColumns(std::min(count, perPage), custom_columns)), custom_rows);
    } else {
        usedY = std::clamp(cellCountY, 1, std::max(1, count));
        usedX = std::clamp(cellCountX, 1, std::max(1, RowsOrColumns(count, cellCountY)));
    }
    const engine::Vector2 required{static_cast<float>(usedX) * m_CellSize.x + static_cast<float>(usedX - 1) * m_Spacing.x,
                                   static_cast<float>(usedY) * m_CellSize.y + static_cast<float>(usedY - 1) * m_Spacing.y};
    const engine::Vector2 start{GetStartOffset(0, required.x), GetStartOffset(1, required.y)};
    // An odd corner value mirrors the columns, a value of 2 or more mirrors the rows.
    const int cornerX = static_cast<int>(m_StartCorner) % 2;
    const int cornerY = static_cast<int>(m_StartCorner) / 2;
    // Pages mirror across the whole strip: with 10 used columns, cell 0 lands in column 9.
    const int columnsForMirror = m_StartAxis == Axis::Horizontal ? usedX : cellCountX;
    const int rowsForMirror = m_StartAxis == Axis::Horizontal ? usedY : cellCountY;
    for (int i = 0; i < count; ++i) {
        int x, y;
        if (m_StartAxis == Axis::Horizontal) {
            const engine::Vector2 p = CellPosition(i);
            x = static_cast<int>(p.x);
            y = static_cast<int>(p.y);
        } else {
            x = i / cellCountY;
            y = i % cellCountY;
        }
        if (cornerX == 1) x = columnsForMirror - 1 - x;
        if (cornerY == 1) y = rowsForMirror - 1 - y;
        engine::RectTransform* rect = children[static_cast<size_t>(i)];
        SetChildAlongAxis(rect, 0, start.x + (m_CellSize.x + m_Spacing.x) * static_cast<float>(x), m_CellSize.x);
        SetChildAlongAxis(rect, 1, start.y + (m_CellSize.y + m_Spacing.y) * static_cast<float>(y), m_CellSize.y);
    }
}

// Must take in each setting that moves or sizes a cell. custom_columns and custom_rows have no
// setter that calls SetDirty, so the hash is where a change to them shows.
uint64_t CustomGridLayoutGroup::SettingsHash() const {
    uint64_t h = LayoutGroup::SettingsHash();
    h = Mix(h, static_cast<int>(m_StartCorner));
    h = Mix(h, static_cast<int>(m_StartAxis));
    h = Mix(h, m_CellSize.x);
    h = Mix(h, m_CellSize.y);
    h = Mix(h, m_Spacing.x);
    h = Mix(h, m_Spacing.y);
    h = Mix(h, static_cast<int>(m_Constraint));
    h = Mix(h, m_ConstraintCount);
    h = Mix(h, custom_columns);
    return Mix(h, custom_rows);
}
