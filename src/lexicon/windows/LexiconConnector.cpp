/*
 * Brings up the start-up connection: the configuration gets one attempt, and unless that connects,
 * a modal dialog and the gateway take turns until one attempt succeeds or the user gives up. Each
 * round copies the dialog's public fields into fresh settings, so the dialog object carries the
 * state from one round to the next.
 */
#include "lexicon/windows/LexiconConnector.h"

#include "lexicon/LexiconGateway.h"
#include "lexicon/StoreType.h"
#include "lexicon/windows/DBConnect.h"
#include "platform/OutsideText.h"
#include "platform/Prompter.h"

#include <QLineEdit>

bool LexiconConnector::Connect2DB(LexiconGateway &gateway)
{
    switch (gateway.connectFromConfiguration()) {
    case LexiconGateway::StartupResult::Connected:
        return true;
    case LexiconGateway::StartupResult::Failed:
        Prompter::instance().beep();
        break;
    case LexiconGateway::StartupResult::NotTried:
        break;
    }

    DBConnect dialog;
    dialog.keeptrying = true;
    // The local type is preset, and the four server fields start disabled to match it.
    dialog.dbType = StoreTypes::name(StoreType::Local);
    dialog.EditFieldHost->setEnabled(false);
    dialog.EditFieldPort->setEnabled(false);
    dialog.EditFieldUser->setEnabled(false);
    dialog.EditFieldPassword->setEnabled(false);
    for (;;) {
        const int result = Prompter::instance().runModal(&dialog);
        // The dialog ends only through Connect or Cancel; should it come back
        // any other way, that counts as Cancel, never as an endless retry.
        if (result != QDialog::Accepted && dialog.keeptrying)
            dialog.Cancel_Action();
        // The flag decides, not the result code: an accepted dialog with keeptrying false also
        // ends here, before any attempt is made.
        if (!dialog.keeptrying)
            return false;
        ConnectionSettings settings;
        settings.type = dialog.dbType;
        settings.name = dialog.DBName;
        settings.host = dialog.Host;
        settings.port = dialog.Port;
        settings.user = dialog.User;
        settings.password = dialog.Password;
        if (gateway.attempt(settings))
            return true;
        Prompter::instance().message(QStringLiteral("Connection to \"") + OutsideText::bounded(dialog.DBName)
            + QStringLiteral("\" failed! ") + gateway.connectionErrorMessage() + QLatin1Char('\r')
            + (LexiconGateway::isLocalType(settings.type) ? QStringLiteral("Please enter the database name.")
                                                          : QStringLiteral("Try again.")));
    }
}
