#pragma once

#include <QBasicTimer>
#include <QLineEdit>

class QTextLayout;

// The text field for HamNoSys input. While it has the focus the keyboard is
// on the HamNoSys script and the field is KeyboardManagement::HamNoSysTarget,
// where the input palette inserts the symbols clicked. It handles its focus
// events itself.
class HamNosysField : public QLineEdit
{
    Q_OBJECT
public:
    explicit HamNosysField(QWidget *parent = nullptr);

    // Inserts text at the selection (the input palette's way in).
    void insertSymbols(const QString &text);

    // A multi-line field shows its text wrapped at its width, from its top,
    // without scroll bars (it scrolls to the caret); clicks, drags and the up
    // and down keys follow the lines. The text stays one HamNoSys string:
    // Return is the window's, not a line break. Editing, the keyboard and the
    // palette work as in a one-line field.
    void setMultiLine(bool multiLine);
    bool isMultiLine() const { return m_multiLine; }

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void timerEvent(QTimerEvent *event) override;

    void Event_GotFocus();
    void Event_LostFocus();

private:
    void waitForOtherWindow();

    // The lines of a multi-line field, laid out from (0, 0) at the width of
    // the text area, the part of the field inside its frame and margins.
    void layOutLines(QTextLayout &layout) const;
    QRect textArea() const;
    // The text position under a point of the field.
    int positionAt(QPoint point) const;
    // The other end of the selection, or the caret without one.
    int selectionAnchor() const;
    // Moves the caret, extending the selection when asked to.
    void moveCaret(int position, bool extend);
    void showCaret();

    QMetaObject::Connection m_windowWatch;
    bool m_multiLine = false;
    int m_scroll = 0; // the text's offset from the text area's top
    int m_dragAnchor = -1; // where a drag with the mouse began
    bool m_caretShown = true;
    QBasicTimer m_blink;
};
