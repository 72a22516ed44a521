#pragma once
// The storage cells' layout: a grid of equal cells which, along the horizontal start axis, fills
// pages of custom_columns x custom_rows cells standing side by side, each filled row by row (so
// the page strip can be swiped one page width at a time). Along the vertical axis it is the
// standard grid.
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/LayoutGroup.h"

class CustomGridLayoutGroup : public engine::LayoutGroup {
public:
    using Corner = engine::GridLayoutGroup::Corner;
    using Axis = engine::GridLayoutGroup::Axis;
    using Constraint = engine::GridLayoutGroup::Constraint;

    Corner m_StartCorner = Corner::UpperLeft;
    Axis m_StartAxis = Axis::Horizontal;
    engine::Vector2 m_CellSize{100, 100};
    engine::Vector2 m_Spacing{0, 0};
    Constraint m_Constraint = Constraint::Flexible;
    int m_ConstraintCount = 2;
    // The size of one page (set by the swiper).
    int custom_columns = 5;
    int custom_rows = 3;

    Corner startCorner() const { return m_StartCorner; }
    void setStartCorner(Corner value) { Set(m_StartCorner, value); }
    Axis startAxis() const { return m_StartAxis; }
    void setStartAxis(Axis value) { Set(m_StartAxis, value); }
    engine::Vector2 cellSize() const { return m_CellSize; }
    void setCellSize(engine::Vector2 value) { Set(m_CellSize, value); }
    engine::Vector2 spacing() const { return m_Spacing; }
    void setSpacing(engine::Vector2 value) { Set(m_Spacing, value); }
    Constraint constraint() const { return m_Constraint; }
    void setConstraint(Constraint value) { Set(m_Constraint, value); }
    int constraintCount() const { return m_ConstraintCount; }
    void setConstraintCount(int value) { Set(m_ConstraintCount, value); }

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

    // Where cell `index` of `count` stands: (column, row) before mirroring by the start corner.
    engine::Vector2 CellPosition(int index) const;

protected:
    uint64_t SettingsHash() const override;

private:
    template <class T>
    void Set(T& field, const T& value) {
        if (field == value) return;
        field = value;
        SetDirty();
    }
    void SetCellsAlongAxis(int axis);
};
