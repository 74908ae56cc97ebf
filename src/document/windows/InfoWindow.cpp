/*
 * Lays out a form of labelled fields at fixed positions and turns its end into a result for the
 * opener. The opener fills the Edit fields before the modal run. Select copies their trimmed texts
 * into the result strings and ends with Accepted; Cancel and Escape set the cancelled flag, leave
 * the strings alone and end with Rejected. The strings therefore count only after Accepted.
 */
#include "document/windows/InfoWindow.h"

#include "platform/windows/Anchoring.h"

#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
// Labels are 80 wide and end at 100, five pixels before the fields; a field is 260 wide and ends
// at 365 of the 382.
const int LabelLeft = 20;
const int FieldLeft = 105;
} // namespace

InfoWindow::InfoWindow(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setWindowTitle(QStringLiteral("Info"));
    setObjectName(QStringLiteral("InfoWindow"));
    resize(382, 300);
    setMinimumSize(64, 64);
    setSizeGripEnabled(false);

    addLabel(QStringLiteral("StaticTextTitle"), QStringLiteral("Text Name:"), 20);
    EditName = addField(QStringLiteral("EditName"), 20);
    addLabel(QStringLiteral("StaticTextDB"), QStringLiteral("Database:"), 60);
    EditDB = addField(QStringLiteral("EditDB"), 60);
    // The database is only shown: SelectInfo_Action does not read this field back.
    EditDB->setReadOnly(true);
    EditName->setAttribute(Qt::WA_MacShowFocusRect, false);
    EditDB->setAttribute(Qt::WA_MacShowFocusRect, false);
    addLabel(QStringLiteral("StaticTextSL"), QStringLiteral("Sign Language:"), 100);
    EditSL = addField(QStringLiteral("EditSL"), 100);
    addLabel(QStringLiteral("StaticTextLang"), QStringLiteral("Text Language:"), 140);
    EditLang = addField(QStringLiteral("EditLang"), 140);
    addLabel(QStringLiteral("StaticTextURL"), QStringLiteral("Text URL:"), 180);
    EditAddress = addField(QStringLiteral("EditAddress"), 180);
    addLabel(QStringLiteral("StaticTextTemplate"), QStringLiteral("Template:"), 220);
    EditTemplate = addField(QStringLiteral("EditTemplate"), 220);

    QFont buttonFont = font();
    buttonFont.setPointSize(12);
    Cancel = new QPushButton(QStringLiteral("Cancel"), this);
    Cancel->setObjectName(QStringLiteral("Cancel"));
    Cancel->setGeometry(49, 265, 94, 20);
    Cancel->setFont(buttonFont);
    // Push buttons in a dialog are auto-default unless told otherwise; without this, Enter would
    // press Cancel whenever it had the focus.
    Cancel->setAutoDefault(false);
    SelectInfo = new QPushButton(QStringLiteral("Select"), this);
    SelectInfo->setObjectName(QStringLiteral("SelectInfo"));
    SelectInfo->setGeometry(230, 265, 88, 20);
    SelectInfo->setFont(buttonFont);
    SelectInfo->setDefault(true);
    connect(Cancel, &QPushButton::clicked, this, &InfoWindow::Cancel_Action);
    connect(SelectInfo, &QPushButton::clicked, this, &InfoWindow::SelectInfo_Action);

    // Resizing the dialog moves and grows no control.
    auto *anchoring = new Anchoring(this, QSize(382, 300));
    // Runs after the controls are created, since only existing children are found; direct children
    // only, so the inner parts of a control are left alone.
    for (QWidget *control : findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        anchoring->add(control, Anchoring::TopLeft());
    anchoring->fitTexts();

    // Tab starts at the address and template, then goes on from the top; each call builds on the
    // one before.
    setTabOrder(EditAddress, EditTemplate);
    setTabOrder(EditTemplate, EditName);
    setTabOrder(EditName, EditDB);
    setTabOrder(EditDB, EditSL);
    setTabOrder(EditSL, EditLang);
    EditAddress->setFocus();
}

void InfoWindow::SelectInfo_Action()
{
    cancelled = false;
    TextURL = EditAddress->text().trimmed();
    Template = EditTemplate->text().trimmed();
    SL = EditSL->text().trimmed();
    TextLang = EditLang->text().trimmed();
    DocumentTitle = EditName->text().trimmed();
    done(QDialog::Accepted);
}

void InfoWindow::Cancel_Action()
{
    cancelled = true;
    // Calls done() and not reject(), which is overridden to come back here and would recurse
    // without end.
    done(QDialog::Rejected);
}

void InfoWindow::AddMenuHandlers(QWidget *) { }

void InfoWindow::reject()
{
    Cancel_Action();
}

QLabel *InfoWindow::addLabel(const QString &name, const QString &caption, int top)
{
    auto *label = new QLabel(caption, this);
    label->setObjectName(name);
    label->setGeometry(LabelLeft, top, 80, 20);
    QFont labelFont = font();
    labelFont.setPointSize(9);
    label->setFont(labelFont);
    return label;
}

QLineEdit *InfoWindow::addField(const QString &name, int top)
{
    auto *field = new QLineEdit(this);
    field->setObjectName(name);
    field->setGeometry(FieldLeft, top, 260, 22);
    field->setFont(QFont(QStringLiteral("Geneva"), 9));
    return field;
}
