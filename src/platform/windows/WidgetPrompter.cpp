/*
 * Puts messages, questions and file choices to the user in modal Qt dialogs owned by the active
 * window and returns the outcome. A dismissed question counts as a refusal, and a cancelled file
 * dialog gives an empty string.
 */
#include "platform/windows/WidgetPrompter.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

void WidgetPrompter::message(const QString &text)
{
    QMessageBox box(QApplication::activeWindow());
    // The default format guesses, and would render a text that looks like HTML as markup.
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
}

bool WidgetPrompter::confirm(const QString &text, const QString &acceptCaption)
{
    QMessageBox box(QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    QPushButton *accept = box.addButton(acceptCaption, QMessageBox::AcceptRole);
    box.addButton(QMessageBox::Cancel);
    // Return must not accept by accident; Escape counts as Cancel too, so only a click on the
    // accept button gives true below.
    box.setDefaultButton(QMessageBox::Cancel);
    box.exec();
    return box.clickedButton() == accept;
}

void WidgetPrompter::beep()
{
    QApplication::beep();
}

QString WidgetPrompter::openFileName(const QString &caption, const QString &folder, const QString &filter)
{
    return QFileDialog::getOpenFileName(QApplication::activeWindow(), caption, folder, filter);
}

QString WidgetPrompter::askSaveFileName(const QString &caption, const QString &folder, const QString &proposedPath,
    const QString &filter, const QString &extension)
{
    // The folder counts only for a relative proposal: "/a" with "b.txt" gives "/a/b.txt", while an
    // absolute path stays as it is.
    QFileDialog dialog(QApplication::activeWindow(), caption, QDir(folder).filePath(proposedPath), filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // The dialog completes the name itself, so that it asks before replacing
    // the file of the completed name.
    dialog.setDefaultSuffix(extension.mid(1));
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    return dialog.selectedFiles().value(0);
}

int WidgetPrompter::runModal(QDialog *dialog)
{
    // A null dialog gives 0, the same value as QDialog::Rejected.
    return dialog ? dialog->exec() : 0;
}
