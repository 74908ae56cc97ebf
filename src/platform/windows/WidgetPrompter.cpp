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

QString WidgetPrompter::saveFileName(
    const QString &caption, const QString &folder, const QString &proposedPath, const QString &filter)
{
    return QFileDialog::getSaveFileName(
        QApplication::activeWindow(), caption, QDir(folder).filePath(proposedPath), filter);
}

int WidgetPrompter::runModal(QDialog *dialog)
{
    return dialog ? dialog->exec() : 0;
}
