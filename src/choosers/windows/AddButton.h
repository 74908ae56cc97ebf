#pragma once

#include <QToolButton>

// A button of the input palette: a click inserts its caption, without blanks,
// into the HamNoSys field that has the focus. It never takes the focus itself,
// so the field keeps its caret and selection.
class AddButton : public QToolButton
{
    Q_OBJECT
public:
    // The page (1 to 6) of the palette that shows the button.
    AddButton(int page, QWidget *parent);

    int page() const { return m_page; }

    // What a click does.
    void Action();

protected:
    // Draws the caption centred on what its glyphs draw: some symbols draw
    // mostly outside their advance, and centring the advance cut them off.
    void paintEvent(QPaintEvent *event) override;

private:
    int m_page;
};
