#include "support/WindowTestSupport.h"

#include "platform/RecordingPrompter.h"
#include "platform/WindowRegistry.h"
#include "windowkit/SaveChanges.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>

#include <algorithm>

void closeAllWindows()
{
    RecordingPrompter quiet;
    QList<QPointer<QWidget>> windows;
    for (QWidget *window : WindowRegistry::instance().windows()) {
        if (qobject_cast<WindowMenuWindow *>(window))
            windows.append(window);
    }
    for (const QPointer<QWidget> &window : windows)
        delete window.data();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Menu::instance().enableMenuItems();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
}

void queueSaveChangesAnswer(RecordingPrompter &prompter, const QString &button, QString *question)
{
    prompter.queueModal([button, question](QDialog *dialog) {
        auto *saveChanges = qobject_cast<SaveChanges *>(dialog);
        if (!saveChanges)
            return 0;
        if (question)
            *question = saveChanges->StaticText1->text();
        if (button == SaveChanges::DoSave)
            saveChanges->SaveButton->click();
        else if (button == SaveChanges::DontSave)
            saveChanges->DontSaveButton->click();
        else if (button == SaveChanges::CancelClose)
            saveChanges->buttonCancel->click();
        return saveChanges->result();
    });
}

namespace {
// The text a control shows on one line, or a null string for a control
// whose width its text does not set (pictures, wrapped labels, icons).
QString oneLineText(const QWidget *control)
{
    if (const auto *label = qobject_cast<const QLabel *>(control))
        return label->wordWrap() ? QString() : label->text();
    if (const auto *tool = qobject_cast<const QToolButton *>(control))
        return tool->toolButtonStyle() == Qt::ToolButtonIconOnly ? QString() : tool->text();
    if (const auto *button = qobject_cast<const QAbstractButton *>(control))
        return button->text();
    return QString();
}
} // namespace

QStringList cutOffTexts(QWidget *window)
{
    QStringList cut;
    for (QWidget *control : window->findChildren<QWidget *>()) {
        QString text = oneLineText(control);
        if (text.isEmpty() || !control->isVisibleTo(window))
            continue;
        const QString shown = QString(text).remove(QLatin1Char('&'));
        const int advance = control->fontMetrics().horizontalAdvance(shown);
        // A tool button's hint adds a blank on either side of its text.
        const int needed
            = qobject_cast<QToolButton *>(control) ? advance : std::max(control->sizeHint().width(), advance);
        // The text must also lie inside the window, though its control may reach past it.
        const int left = control->mapTo(window, QPoint()).x();
        if (control->width() < needed || left + needed > window->width()) {
            cut.append(QStringLiteral("%1 \"%2\": %3 wide at %4 (needs %5, window %6)")
                           .arg(control->objectName(), text)
                           .arg(control->width())
                           .arg(left)
                           .arg(needed)
                           .arg(window->width()));
        }
    }
    return cut;
}
