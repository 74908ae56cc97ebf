#pragma once

#include <QLine>
#include <QObject>

class QTableView;
class QWidget;
class SignTableModel;

// Cell links on the sign table: with the Option key held, a
// press on a cell, a drag to a cell of the same kind in another row and the
// release give the first cell a value from the second (a location or limbs
// cell its text, a mouth cell "/HOLD/"); a red line shows the link while the
// button is down. A link changes that one cell of the table and nothing
// else: the utterance, the document and its modified mark stay as they are.
//
// The line is drawn on the window's overlay over the table's rows (its
// DragCanvas), which takes no event itself: the presses on the table's rows
// come here first, and only those made with the Option key stay here, so
// every other click, double-click and row drag reaches the table. Points are
// in the coordinates of the table's rows (its viewport), and rows and columns
// are found through the table's scroll position, so a scrolled table links
// the cells under the pointer.
class CellLinks : public QObject
{
    Q_OBJECT
public:
    CellLinks(QTableView *table, SignTableModel *model, QWidget *overlay);

    // The handlers of a press, a move with the button down and the release.
    // The press returns true when it takes the press (always with the
    // Option key, also when it refuses it with a beep).
    bool DragCanvas_MouseDown(int x, int y);
    void DragCanvas_MouseDrag(int x, int y);
    void DragCanvas_MouseUp(int x, int y);

    // The column under x: the first whose right edge, the columns' current
    // widths added up from the left, is at or right of x; -1 left of the
    // first and right of the last.
    int FindColumn(int x) const;
    // The row under y: the quotient by the row height with its fraction
    // dropped (so a point just above the first row counts as in it); -1
    // when that is negative or past the last row.
    int FindRow(int y) const;
    // Applies a link from the source cell to the target cell.
    void Connect(int sourceRow, int sourceColumn, int targetRow, int targetColumn);

    // The line being drawn, in the table's row coordinates; null when none is.
    QLine line() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void paintLine();
    bool mouseEvent(QEvent *event);

    QTableView *m_table;
    // Kept apart from the table: while the table is being destroyed its
    // viewport still sends events, and the table is no scroll area any more.
    QWidget *m_viewport;
    SignTableModel *m_model;
    QWidget *m_overlay;
    // The press being followed (taken or refused), until its release.
    bool m_pressed = false;
    // Where the link started (-1 after a refused press), the end of the line
    // drawn last, and the kind of the start cell.
    int source_x = -1;
    int source_y = 0;
    int old_x = 0;
    int old_y = 0;
    int source_type = -1;
    bool m_drawing = false;
};
