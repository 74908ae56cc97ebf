#include "support/WindowTestSupport.h"

#include "platform/windows/RecordingPrompter.h"
#include "platform/windows/WindowRegistry.h"
#include "windowkit/SaveChanges.h"

#include <QAbstractButton>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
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
        // A tool button's hint adds a blank on either side of its text; a
        // push button's hint is never below the style's minimum button width.
        int needed = std::max(control->sizeHint().width(), advance);
        if (qobject_cast<QToolButton *>(control))
            needed = advance;
        else if (qobject_cast<QPushButton *>(control))
            needed = advance + 2 * control->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, control);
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
    // Column headings: each shown section holds its heading with the style's
    // margins, and the sort mark where the list is sorted by that column.
    for (QHeaderView *header : window->findChildren<QHeaderView *>()) {
        if (header->orientation() != Qt::Horizontal || !header->isVisibleTo(window) || !header->model())
            continue;
        const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
        for (int section = 0; section < header->count(); ++section) {
            const QString heading = header->model()->headerData(section, Qt::Horizontal).toString();
            if (heading.isEmpty() || header->isSectionHidden(section))
                continue;
            int needed = header->fontMetrics().horizontalAdvance(heading) + 2 * margin;
            if (header->isSortIndicatorShown() && header->sortIndicatorSection() == section)
                needed += header->height() + margin;
            if (header->sectionSize(section) < needed) {
                cut.append(QStringLiteral("%1 heading \"%2\": %3 wide (needs %4)")
                               .arg(header->parentWidget() ? header->parentWidget()->objectName() : QString(), heading)
                               .arg(header->sectionSize(section))
                               .arg(needed));
            }
        }
    }
    return cut;
}
