/*
 * Extends a one-line edit with HamNoSys key input and a multi-line mode that wraps, paints,
 * scrolls and hit-tests the text here. QLineEdit still holds the text, cursor and selection in
 * both modes. Painting, mouse handling and Up/Down each build their layout with layOutLines(), so
 * their positions agree. Gaining focus makes the field KeyboardManagement's target; losing it
 * gives that up, at once or, while a palette is in front, once waitForOtherWindow() sees another
 * window.
 */
#include "windowkit/HamNosysField.h"

#include "platform/Guarded.h"
#include "windowkit/HamNoSysKeyboard.h"
#include "windowkit/KeyboardManagement.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionFrame>
#include <QTextLayout>
#include <QWindow>

#include <algorithm>
#include <cmath>

HamNosysField::HamNosysField(QWidget *parent)
    : QLineEdit(parent)
{
    // The line edit repaints only the parts its one line would change.
    const auto repaint = [this] {
        if (m_multiLine)
            showCaret();
    };
    connect(this, &QLineEdit::textChanged, this, repaint);
    connect(this, &QLineEdit::cursorPositionChanged, this, repaint);
    connect(this, &QLineEdit::selectionChanged, this, repaint);
}

void HamNosysField::setMultiLine(bool multiLine)
{
    m_multiLine = multiLine;
    m_scroll = 0;
    // The blink timer serves only the caret painted here; in one-line mode QLineEdit blinks its
    // own.
    if (m_multiLine && hasFocus())
        showCaret();
    else
        m_blink.stop();
    update();
}

void HamNosysField::insertSymbols(const QString &text)
{
    // insert() replaces selected text and puts the cursor after the new text.
    insert(text);
}

// Clears the target without asking whether it is this field, so a delayed call has to check that
// first, as waitForOtherWindow() does.
void HamNosysField::Event_LostFocus()
{
    KeyboardManagement::SwitchKeyboard(false);
    KeyboardManagement::HamNoSysTarget = nullptr;
}

void HamNosysField::Event_GotFocus()
{
    KeyboardManagement::SwitchKeyboard(true);
    KeyboardManagement::HamNoSysTarget = this;
}

void HamNosysField::focusInEvent(QFocusEvent *event)
{
    // The focus is back, so a watch left from an earlier loss must not fire at the next window
    // change.
    disconnect(m_windowWatch);
    QLineEdit::focusInEvent(event);
    if (m_multiLine)
        showCaret();
    guarded([this] { Event_GotFocus(); });
}

void HamNosysField::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    m_blink.stop();
    update();
    // A click on a floating palette activates the palette's window; the field
    // stays the palette's target (and keeps its keyboard) meanwhile.
    const QWidget *active = QApplication::activeWindow();
    // Any other loss, such as Tab to a neighbouring field, gives up the target at once.
    if (event->reason() == Qt::ActiveWindowFocusReason && active && active->windowType() == Qt::Tool) {
        waitForOtherWindow();
        return;
    }
    guarded([this] { Event_LostFocus(); });
}

void HamNosysField::waitForOtherWindow()
{
    // The focus is lost for good once a window other than a palette or this
    // field's own comes to the front.
    disconnect(m_windowWatch);
    // Passing this as the context ends the connection when the field is destroyed. Dropping the
    // earlier watch first keeps at most one connected.
    m_windowWatch = connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow *focused) {
        // No focused window, as when another program comes to the front, decides nothing yet, so
        // the watch goes on.
        if (!focused)
            return;
        const QWidget *widget = QApplication::activeWindow();
        // Back in its own window the field has never given up the target, so only the watch ends.
        if (widget == window()) {
            disconnect(m_windowWatch);
            return;
        }
        if (focused->flags().testFlag(Qt::Tool) && widget && widget->windowType() == Qt::Tool)
            return;
        disconnect(m_windowWatch);
        // Another HamNoSys field may have taken the focus (and the target) already.
        if (KeyboardManagement::HamNoSysTarget == this)
            guarded([this] { Event_LostFocus(); });
    });
}

void HamNosysField::keyPressEvent(QKeyEvent *event)
{
    const bool upOrDown = event->key() == Qt::Key_Up || event->key() == Qt::Key_Down;
    // Shift is let through because it extends the selection, and the keypad flag because some
    // platforms set it on arrow keys.
    const Qt::KeyboardModifiers others = event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    if (m_multiLine && upOrDown && others == Qt::NoModifier) {
        // To the place straight above or below on the next line; none there, no move.
        QTextLayout layout;
        layOutLines(layout);
        const int position = cursorPosition();
        const QTextLine line = layout.lineForTextPosition(position);
        // Lines count from 0, so Up on the first gives -1 and Down on the last gives lineCount();
        // both fail the check below. The x comes from the current caret each time, so passing
        // through a short line changes the column.
        const int next = line.lineNumber() + (event->key() == Qt::Key_Up ? -1 : 1);
        if (line.isValid() && next >= 0 && next < layout.lineCount())
            moveCaret(layout.lineAt(next).xToCursor(line.cursorToX(position)),
                event->modifiers().testFlag(Qt::ShiftModifier));
        event->accept();
        return;
    }
    // insert() also works on a read-only field, hence the check here. A key without a symbol falls
    // through to normal typing.
    if (KeyboardManagement::HamNoSysKeysActive() && !isReadOnly()) {
        const QString symbol = HamNoSysKeyboard::characterFor(*event);
        if (!symbol.isEmpty()) {
            insert(symbol);
            event->accept();
            return;
        }
    }
    QLineEdit::keyPressEvent(event);
}

QRect HamNosysField::textArea() const
{
    // The margins a one-line field keeps around its text.
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    return style()
        ->subElementRect(QStyle::SE_LineEditContents, &panel, this)
        .marginsRemoved(textMargins())
        .adjusted(2, 1, -2, -1);
}

// Wraps the text to the width of textArea() and stacks the lines from y 0, so layout coordinates
// ignore both the field's margins and m_scroll; callers add these.
void HamNosysField::layOutLines(QTextLayout &layout) const
{
    layout.setText(displayText());
    layout.setFont(font());
    QTextOption option(Qt::AlignLeft | Qt::AlignTop);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    const int width = std::max(1, textArea().width());
    qreal top = 0;
    layout.beginLayout();
    // A line's width decides how much text it takes, so it must be set before the height is read
    // and before the next line is created.
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, top));
        top += line.height();
    }
    layout.endLayout();
}

int HamNosysField::positionAt(QPoint point) const
{
    QTextLayout layout;
    layOutLines(layout);
    if (layout.lineCount() == 0)
        return 0;
    // From widget to layout coordinates: with the area's top at 3 and m_scroll at 40, a click at y
    // 13 becomes 50. With lines starting at 0, 20 and 40, the loop then stops on the third. A
    // point above the text takes the first line, one below it the last.
    const QPointF at = point - textArea().topLeft() + QPoint(0, m_scroll);
    QTextLine line = layout.lineAt(0);
    for (int i = 1; i < layout.lineCount() && layout.lineAt(i).y() <= at.y(); ++i)
        line = layout.lineAt(i);
    return line.xToCursor(at.x());
}

// The anchor is the end of the selection where the cursor is not: for a selection from 2 to 6 with
// the cursor at 2 it is 6.
int HamNosysField::selectionAnchor() const
{
    if (!hasSelectedText())
        return cursorPosition();
    return cursorPosition() == selectionStart() ? selectionEnd() : selectionStart();
}

void HamNosysField::moveCaret(int position, bool extend)
{
    if (extend) {
        const int anchor = selectionAnchor();
        // A negative length selects backwards and leaves the cursor at the front: anchor 6 and
        // position 2 give length -4.
        setSelection(anchor, position - anchor);
    } else {
        setCursorPosition(position);
    }
}

void HamNosysField::showCaret()
{
    m_caretShown = true;
    // The flash time covers a whole on-and-off cycle, so each phase gets half: 1000 ms toggles
    // every 500. Zero or less means no blinking. Restarting here keeps the caret visible for a
    // full phase after each change.
    if (hasFocus() && QApplication::cursorFlashTime() > 0)
        m_blink.start(QApplication::cursorFlashTime() / 2, this);
    update();
}

void HamNosysField::timerEvent(QTimerEvent *event)
{
    // QLineEdit runs timers of its own, which have to reach it.
    if (event->timerId() != m_blink.timerId()) {
        QLineEdit::timerEvent(event);
        return;
    }
    m_caretShown = !m_caretShown;
    update();
}

void HamNosysField::paintEvent(QPaintEvent *event)
{
    if (!m_multiLine) {
        QLineEdit::paintEvent(event);
        return;
    }
    QPainter painter(this);
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);

    QTextLayout layout;
    layOutLines(layout);
    const QRect area = textArea();
    // Scrolled so that the caret's line is in sight, and no further than the text.
    const int position = cursorPosition();
    // Painting itself updates m_scroll. With an area 40 high and m_scroll 0, a caret line from 60
    // to 80 sets it to 40.
    if (const QTextLine line = layout.lineForTextPosition(position); line.isValid()) {
        const int top = int(line.y());
        const int bottom = int(std::ceil(line.y() + line.height()));
        if (top < m_scroll)
            m_scroll = top;
        else if (bottom > m_scroll + area.height())
            m_scroll = bottom - area.height();
    }
    // Removes leftover scroll once the text has shrunk: a text 50 high in an area of 40 allows at
    // most 10, and one that fits allows 0.
    m_scroll = std::clamp(m_scroll, 0, std::max(0, int(std::ceil(layout.boundingRect().height())) - area.height()));

    QList<QTextLayout::FormatRange> selection;
    if (hasSelectedText()) {
        QTextLayout::FormatRange range;
        range.start = selectionStart();
        range.length = selectionLength();
        range.format.setBackground(palette().brush(QPalette::Highlight));
        range.format.setForeground(palette().brush(QPalette::HighlightedText));
        selection.append(range);
    }
    const QPoint origin = area.topLeft() - QPoint(0, m_scroll);
    // Without the clip, lines scrolled partly out of sight would paint over the frame.
    painter.setClipRect(area);
    painter.setPen(palette().color(QPalette::Text));
    layout.draw(&painter, origin, selection);
    if (hasFocus() && m_caretShown && !isReadOnly())
        layout.drawCursor(&painter, origin, position, style()->pixelMetric(QStyle::PM_TextCursorWidth, nullptr, this));
}

void HamNosysField::mousePressEvent(QMouseEvent *event)
{
    if (!m_multiLine || event->button() != Qt::LeftButton) {
        QLineEdit::mousePressEvent(event);
        return;
    }
    const bool extend = event->modifiers().testFlag(Qt::ShiftModifier);
    moveCaret(positionAt(event->position().toPoint()), extend);
    // Read after the caret has moved: a plain click gives the clicked place, while Shift keeps the
    // selection's fixed end, so a drag goes on from there.
    m_dragAnchor = selectionAnchor();
    event->accept();
}

void HamNosysField::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_multiLine) {
        QLineEdit::mouseMoveEvent(event);
        return;
    }
    // An anchor of -1 means that no drag is under way.
    if (m_dragAnchor >= 0 && event->buttons().testFlag(Qt::LeftButton))
        setSelection(m_dragAnchor, positionAt(event->position().toPoint()) - m_dragAnchor);
    event->accept();
}

void HamNosysField::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_dragAnchor = -1;
    QLineEdit::mouseReleaseEvent(event);
}

void HamNosysField::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (!m_multiLine || event->button() != Qt::LeftButton) {
        QLineEdit::mouseDoubleClickEvent(event);
        return;
    }
    // The word under the click, as a one-line field picks it.
    QTextLayout layout;
    layOutLines(layout);
    const int position = positionAt(event->position().toPoint());
    // Starting one past the click finds the word that begins right there: in "ab cd" a click
    // before "c" is position 3, and going back from 4 gives 3, whereas from 3 it would give 0.
    const int start = layout.previousCursorPosition(std::min(position + 1, int(text().size())), QTextLayout::SkipWords);
    int end = layout.nextCursorPosition(start, QTextLayout::SkipWords);
    // The step to the next word also passes the spaces between: from 0 in "ab cd" it gives 3,
    // trimmed here to 2. Trimming stops at the click, so a click among spaces keeps those before
    // it.
    while (end > position && end > start && text().at(end - 1).isSpace())
        --end;
    setSelection(start, end - start);
    event->accept();
}
