/*
 * Lets code drive a dialog through plain strings. preset, run and read first look for a handler
 * bound to the name and, failing that, turn to the dialog itself: its child widgets and then its
 * Qt properties, or its invokable methods. A bound handler runs without a check that the dialog
 * still exists. The fallbacks go through dialog(), which throws once the window is gone, and a
 * name found nowhere raises an exception naming the dialog's class.
 */
#include "choosers/windows/ChooserAdapter.h"

#include "choosers/windows/PlainTextField.h"
#include "platform/NilObjectException.h"
#include "platform/RuntimeException.h"

#include <QAbstractButton>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace {
RuntimeException unknown(const QDialog &dialog, const char *what, const QString &name)
{
    return RuntimeException(QString::fromLatin1(dialog.metaObject()->className()) + QStringLiteral(" has no ")
        + QLatin1String(what) + QStringLiteral(" \"") + name + QLatin1Char('"'));
}
} // namespace

ChooserAdapter::ChooserAdapter(QDialog *dialog)
    : m_dialog(dialog)
{ }

ChooserAdapter::~ChooserAdapter()
{
    // The guarded pointer turns null if the dialog was destroyed elsewhere, and it is read again
    // after close() so that nothing is deleted twice.
    if (m_dialog) {
        m_dialog->close();
        delete m_dialog.data();
    }
}

ChooserAdapter &ChooserAdapter::onPreset(const QString &name, std::function<void(const QString &)> handler)
{
    // A second handler for the same name replaces the first.
    m_presets.insert(name, std::move(handler));
    return *this;
}

ChooserAdapter &ChooserAdapter::onRun(const QString &method, std::function<void()> handler)
{
    m_methods.insert(method, std::move(handler));
    return *this;
}

ChooserAdapter &ChooserAdapter::onRead(const QString &name, std::function<QString()> handler)
{
    m_reads.insert(name, std::move(handler));
    return *this;
}

QDialog &ChooserAdapter::dialog() const
{
    if (!m_dialog)
        throw NilObjectException(QStringLiteral("The chooser window is gone"));
    return *m_dialog;
}

void ChooserAdapter::preset(const QString &name, const QString &value)
{
    if (const auto handler = m_presets.constFind(name); handler != m_presets.constEnd()) {
        handler.value()(value);
        return;
    }
    QDialog &window = dialog();
    if (auto *line = window.findChild<QLineEdit *>(name)) {
        line->setText(value);
    } else if (auto *kept = window.findChild<PlainTextField *>(name)) {
        kept->setText(value);
    } else if (auto *plain = window.findChild<QPlainTextEdit *>(name)) {
        plain->setPlainText(value);
    } else if (auto *text = window.findChild<QTextEdit *>(name)) {
        text->setPlainText(value);
    } else if (window.metaObject()->indexOfProperty(name.toLatin1().constData()) >= 0) {
        // The property was looked up first because setProperty would quietly create a dynamic
        // property for an unknown name.
        window.setProperty(name.toLatin1().constData(), value);
    } else {
        throw unknown(window, "field or property", name);
    }
}

void ChooserAdapter::presetChecked(const QString &name, bool checked)
{
    QDialog &window = dialog();
    auto *box = window.findChild<QAbstractButton *>(name);
    // A push button matching the name is refused too, unless it is checkable.
    if (!box || !box->isCheckable())
        throw unknown(window, "check box", name);
    box->setChecked(checked);
}

void ChooserAdapter::run(const QString &method)
{
    if (const auto handler = m_methods.constFind(method); handler != m_methods.constEnd()) {
        handler.value()();
        return;
    }
    QDialog &window = dialog();
    // The method must be a slot or otherwise invokable without arguments; the direct call has
    // finished when this returns.
    if (!QMetaObject::invokeMethod(&window, method.toLatin1().constData(), Qt::DirectConnection))
        throw unknown(window, "method", method);
}

QString ChooserAdapter::read(const QString &name) const
{
    if (const auto handler = m_reads.constFind(name); handler != m_reads.constEnd())
        return handler.value()();
    QDialog &window = dialog();
    // The same search order as in preset, so without bound handlers a name is read back from the
    // widget it was preset on.
    if (auto *line = window.findChild<QLineEdit *>(name))
        return line->text();
    if (auto *kept = window.findChild<PlainTextField *>(name))
        return kept->text();
    if (auto *plain = window.findChild<QPlainTextEdit *>(name))
        return plain->toPlainText();
    if (auto *text = window.findChild<QTextEdit *>(name))
        return text->toPlainText();
    if (window.metaObject()->indexOfProperty(name.toLatin1().constData()) >= 0)
        return window.property(name.toLatin1().constData()).toString();
    throw unknown(window, "field or property", name);
}
