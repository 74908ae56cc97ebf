/*
 * Shows a modal dialog that asks for a store type and the details needed to reach the store, and
 * keeps the answers in members. Choosing a type runs dbtypemenu_Change(), which records it and
 * decides which fields can be edited. Connect_Action() copies the fields into the members and
 * accepts, while Cancel_Action() clears keeptrying and rejects. No connection is opened here.
 */
#include "lexicon/windows/DBConnect.h"

#include "lexicon/ConnectionSettings.h"
#include "lexicon/StoreType.h"
#include "platform/Guarded.h"
#include "platform/Prompter.h"
#include "platform/windows/Anchoring.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
// Shared by the popup and the text fields so that they line up. The labels run from 30 to 130,
// which leaves a gap of 20.
constexpr int kFieldLeft = 150;

QLabel *makeLabel(QWidget *parent, const char *name, const QString &text, int top)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(30, top, 100, 20);
    return label;
}

QLineEdit *makeField(QWidget *parent, const char *name, int top)
{
    auto *field = new QLineEdit(parent);
    field->setObjectName(QLatin1String(name));
    field->setGeometry(kFieldLeft, top, 150, 22);
    return field;
}
} // namespace

// The window flags are listed one by one and include no close button; together with the empty
// reject() this leaves Connect and Cancel as the ways out.
DBConnect::DBConnect(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint)
{
    setObjectName(QStringLiteral("DBConnect"));
    setWindowTitle(QStringLiteral("Connect to the Database"));
    setModal(true);
    setMinimumSize(64, 64);
    resize(340, 330);
    QFont systemFont = font();
    systemFont.setPointSize(12);
    setFont(systemFont);

    StaticTextType = makeLabel(this, "StaticTextType", QStringLiteral("Database Type:"), 30);
    dbtypemenu = new QComboBox(this);
    dbtypemenu->setObjectName(QStringLiteral("dbtypemenu"));
    dbtypemenu->setGeometry(kFieldLeft, 30, 150, 23);
    dbtypemenu->setFont(QFont(QStringLiteral("Geneva"), 12));
    // The entries come from the same table fromName() searches, so each text in the popup leads
    // back to its type.
    dbtypemenu->addItems(StoreTypes::names());
    dbtypemenu->setCurrentIndex(0);

    StaticTextDBName = makeLabel(this, "StaticTextDBName", QStringLiteral("Database Name:"), 70);
    EditFieldDBName = makeField(this, "EditFieldDBName", 70);
    StaticTextHost = makeLabel(this, "StaticTextHost", QStringLiteral("Database IP:"), 110);
    EditFieldHost = makeField(this, "EditFieldHost", 110);
    StaticTextPort = makeLabel(this, "StaticTextPort", QStringLiteral("Port:"), 150);
    EditFieldPort = makeField(this, "EditFieldPort", 150);
    StaticTextUser = makeLabel(this, "StaticTextUser", QStringLiteral("User Name:"), 190);
    EditFieldUser = makeField(this, "EditFieldUser", 190);
    StaticTextPassword = makeLabel(this, "StaticTextPassword", QStringLiteral("Password:"), 230);
    EditFieldPassword = makeField(this, "EditFieldPassword", 230);
    EditFieldPassword->setEchoMode(QLineEdit::Password);

    Cancel = new QPushButton(QStringLiteral("Cancel"), this);
    Cancel->setObjectName(QStringLiteral("Cancel"));
    Cancel->setGeometry(19, 280, 131, 20);
    // Otherwise Cancel would become the default button whenever it has the focus, and Enter would
    // press it instead of Connect.
    Cancel->setAutoDefault(false);
    Connect = new QPushButton(QStringLiteral("Connect"), this);
    Connect->setObjectName(QStringLiteral("Connect"));
    Connect->setGeometry(170, 280, 131, 20);
    Connect->setDefault(true);

    // The popup and the fields stretch with the window's width.
    auto *anchoring = new Anchoring(this, QSize(340, 330));
    // Direct children only: the inner widgets of the popup are placed by the popup itself. The
    // loop has to come after the last control is made, or that control would not be anchored.
    for (QWidget *control : findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        const bool field = control == dbtypemenu || qobject_cast<QLineEdit *>(control);
        anchoring->add(control, field ? Anchoring::TopLeft() | Anchoring::LockRight : Anchoring::TopLeft());
    }
    anchoring->fitTexts();
    // The popup shows its longest type whole: the window widens, and the
    // popup and the fields with it.
    const int popupGrowth = dbtypemenu->sizeHint().width() - dbtypemenu->width();
    if (popupGrowth > 0) {
        // A popup 150 wide that needs 180 makes the window 30 wider. Measured after fitTexts(), so
        // that any change it makes to the width is already counted.
        resize(width() + popupGrowth, height());
        anchoring->update();
    }

    // Each call puts its second widget right after its first, so the chain has to be built in this
    // order.
    setTabOrder(dbtypemenu, EditFieldDBName);
    setTabOrder(EditFieldDBName, EditFieldHost);
    setTabOrder(EditFieldHost, EditFieldPort);
    setTabOrder(EditFieldPort, EditFieldUser);
    setTabOrder(EditFieldUser, EditFieldPassword);
    setTabOrder(EditFieldPassword, Connect);
    setTabOrder(Connect, Cancel);

    // Only a choice by the user changes the type, not setting the index in code.
    connect(dbtypemenu, &QComboBox::activated, this, [this] { guarded([this] { dbtypemenu_Change(); }); });
    connect(Connect, &QPushButton::clicked, this, [this] { guarded([this] { Connect_Action(); }); });
    connect(Cancel, &QPushButton::clicked, this, [this] { guarded([this] { Cancel_Action(); }); });
}

// The database name is left out because it does not follow the others: a local store needs it, and
// for Quenda it is locked while these fields are open.
void DBConnect::enableServerFields(bool enabled)
{
    EditFieldHost->setEnabled(enabled);
    EditFieldPort->setEnabled(enabled);
    EditFieldUser->setEnabled(enabled);
    EditFieldPassword->setEnabled(enabled);
}

void DBConnect::dbtypemenu_Change()
{
    // The index is -1 when nothing is chosen; the type recorded before then stays.
    if (dbtypemenu->currentIndex() < 0)
        return;
    dbType = dbtypemenu->currentText();
    const StoreType type = StoreTypes::fromName(dbType);
    if (type == StoreType::Local) {
        EditFieldDBName->setEnabled(true);
        // The server fields are only disabled: their texts stay and are there again when a server
        // type is chosen next.
        enableServerFields(false);
        return;
    }
    enableServerFields(true);
    const bool quenda = type == StoreType::Quenda;
    EditFieldDBName->setEnabled(!quenda);
    // Choosing any server type puts this name in, replacing what was typed. For Quenda the field
    // is locked as well, so the name stays; for the others it can be edited.
    EditFieldDBName->setText(StoreTypes::name(StoreType::Quenda));
    // Only an empty port is filled, 3306 for MySQL and 5432 for the two others, so a port the user
    // typed is kept.
    if (EditFieldPort->text().isEmpty()) {
        const bool postgres = quenda || type == StoreType::PostgreSQL;
        EditFieldPort->setText(postgres ? QStringLiteral("5432") : QStringLiteral("3306"));
    }
}

void DBConnect::Connect_Action()
{
    // The members are filled before accept(), which ends the dialog. The store type is not read
    // here; dbtypemenu_Change() recorded it.
    Host = EditFieldHost->text();
    Port = ConnectionSettings::portFromText(EditFieldPort->text());
    DBName = EditFieldDBName->text();
    User = EditFieldUser->text();
    Password = EditFieldPassword->text();
    accept();
}

void DBConnect::Cancel_Action()
{
    Prompter::instance().message(QStringLiteral("Not connected to the Database"));
    // Tells a cancelled dialog from one that should be tried again; set before the dialog ends.
    keeptrying = false;
    // The base class is named on purpose: this class's own reject() does nothing, and the dialog
    // would stay open.
    QDialog::reject();
}

// QDialog calls this for Escape and for a request to close the window; left empty, neither ends
// the dialog.
void DBConnect::reject() { }
