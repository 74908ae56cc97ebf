/*
 * Implements the window behaviour the choosers inherit: title bar, size rules, control creation
 * and the ways of closing. A derived constructor places its controls, calls fitTexts once they
 * carry their texts and connects its buttons with onPress. Button presses and reject both run
 * their action through guarded, and the actions end in hideWindow.
 */
#include "choosers/ModalChooser.h"

#include "platform/Guarded.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

ModalChooser::ModalChooser(const QString &title, QSize size, TitleButtons buttons, bool resizable)
    : QDialog(nullptr)
    , m_anchoring(new Anchoring(this, size))
    , m_resizable(resizable)
{
    setWindowTitle(title);
    // CustomizeWindowHint switches off the default title bar buttons, so just the boxes asked for
    // below appear.
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (buttons.testFlag(CloseBox))
        flags |= Qt::WindowCloseButtonHint;
    if (buttons.testFlag(MinimiseBox))
        flags |= Qt::WindowMinimizeButtonHint;
    if (buttons.testFlag(MaximiseBox))
        flags |= Qt::WindowMaximizeButtonHint;
    setWindowFlags(flags);
    resize(size);
    if (resizable) {
        setMinimumSize(64, 64);
        setMaximumSize(32000, 32000);
    } else {
        setFixedSize(size);
    }
}

// The base class's reject is not called, so the window stays open unless Cancel_Action hides it.
void ModalChooser::reject()
{
    guarded([this] { Cancel_Action(); });
}

QLabel *ModalChooser::addLabel(const QString &text, const QRect &rect)
{
    auto *label = place(new QLabel(text, this), rect);
    label->setFont(smallFont());
    return label;
}

QLineEdit *ModalChooser::addLineEdit(const QRect &rect)
{
    auto *field = place(new QLineEdit(this), rect);
    field->setFont(smallFont());
    return field;
}

QPushButton *ModalChooser::addPushButton(const QString &caption, const QRect &rect, Anchoring::Locks locks)
{
    auto *button = place(new QPushButton(caption, this), rect, locks);
    button->setFont(systemFont());
    return button;
}

void ModalChooser::nameControls(std::initializer_list<std::pair<QWidget *, const char *>> controls)
{
    for (const auto &[control, name] : controls)
        control->setObjectName(QString::fromLatin1(name));
}

void ModalChooser::onPress(QAbstractButton *button, std::function<void()> action)
{
    connect(button, &QAbstractButton::clicked, this, [action = std::move(action)] { guarded(action); });
}

void ModalChooser::hideWindow()
{
    // The result is Accepted even after Cancel, so an opener can't tell the two apart by the
    // dialog's result. Calling done instead of reject also keeps Cancel_Action from being entered
    // again.
    done(QDialog::Accepted);
}

void ModalChooser::fitTexts()
{
    // A window that the person may not resize still grows to what its texts need.
    if (!m_resizable) {
        // setFixedSize made the minimum and maximum equal; both are released so that the window
        // can grow, and the new size is fixed again afterwards.
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
    m_anchoring->fitTexts();
    if (!m_resizable)
        setFixedSize(size());
}

QFont ModalChooser::systemFont(int size)
{
    // The platform's own font stands for the 12 point system font; smaller
    // sizes shrink it in proportion.
    QFont font = QApplication::font();
    // A font set in pixels reports a point size of -1 and is left unscaled. A 16 point font asked
    // for at size 9 becomes 12 points.
    if (size < 12 && font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * size / 12.0);
    return font;
}

QFont ModalChooser::smallFont(int size)
{
    return QFont(QStringLiteral("Geneva"), size);
}
