/*
 * Builds one modal dialog on the first request and hands the same object to later callers. The
 * constructor places the picture, texts and button at fixed coordinates. It then registers these
 * direct children with an Anchoring helper, which fits the controls to their texts as the last
 * step.
 */
#include "windowkit/AboutWindow.h"

#include "platform/windows/Anchoring.h"
#include "windowkit/ProgramResources.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

namespace {
// Turns null by itself if the dialog is deleted, so instance() would then build a new one.
QPointer<AboutWindow> s_instance;

QLabel *label(QWidget *parent, const QString &text, const QRect &geometry)
{
    auto *result = new QLabel(text, parent);
    result->setGeometry(geometry);
    // Without this QLabel guesses the format and could read a text as markup.
    result->setTextFormat(Qt::PlainText);
    QFont font = result->font();
    font.setPointSize(12);
    result->setFont(font);
    return result;
}
} // namespace

AboutWindow *AboutWindow::instance()
{
    if (!s_instance) {
        s_instance = new AboutWindow;
        // The dialog has no parent to delete it; post routines run when the application object is
        // destroyed.
        qAddPostRoutine([] { delete s_instance.data(); });
    }
    return s_instance;
}

// CustomizeWindowHint drops the default title-bar buttons, and just the title is asked for again.
AboutWindow::AboutWindow()
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setWindowTitle(QStringLiteral("Untitled"));
    setFixedSize(576, 254);
    setModal(true);

    Canvas1 = new QLabel(this);
    Canvas1->setGeometry(0, -1, 297, 252);
    Canvas1->setPixmap(ProgramResources::PellamSiGMLfreigestellt());
    Canvas1->setFocusPolicy(Qt::NoFocus);

    StaticText1 = label(this, QStringLiteral("Orvik Editor"), { 298, 3, 280, 28 });
    StaticText2 = label(this, QStringLiteral("https://orvik-editor.org"), { 298, 37, 280, 28 });
    StaticText3 = label(this, QStringLiteral("© The Orvik Editor developers"), { 298, 75, 280, 28 });
    StaticText4 = label(this, QStringLiteral("Authors:"), { 298, 115, 280, 28 });
    StaticText5 = label(this, QStringLiteral("The Orvik Editor team"), { 298, 138, 280, 28 });
    version = label(this, QStringLiteral("Version"), { 309, 220, 100, 20 });
    QFont small = version->font();
    small.setPointSize(9);
    version->setFont(small);

    PushButton1 = new QPushButton(QStringLiteral("OK"), this);
    PushButton1->setGeometry(460, 214, 69, 20);
    PushButton1->setDefault(true);
    // OK, Return and Escape all hide the window, which ends the modal show.
    connect(PushButton1, &QPushButton::clicked, this, &QDialog::accept);

    // This has to follow the creation of the controls: findChildren() sees only existing children,
    // and add() records the geometry each has at that moment.
    auto *anchoring = new Anchoring(this);
    for (QWidget *control : findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        anchoring->add(control, Anchoring::TopLeft());
    anchoring->fitTexts();
}
