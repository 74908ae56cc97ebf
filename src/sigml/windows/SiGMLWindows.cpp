/*
 * Turns a selection of signs into wrapped SiGML and either previews it or sends it to the avatar,
 * depending on the Option key at the moment of sending.
 */
#include "sigml/windows/SiGMLWindows.h"

#include "platform/Prompter.h"
#include "platform/windows/Keys.h"
#include "sigml/KelvoManagement.h"
#include "sigml/SiGML.h"
#include "sigml/windows/sigmlWindow.h"
#include "xml/MyXMLElement.h"

#include <algorithm>

const QString &SiGMLWindows::NoSignSelectedMessage()
{
    static const QString message = QStringLiteral("No sign selected.");
    return message;
}

void SiGMLWindows::AvatarSend(const QString &text, QPointer<KelvoSocket> &mySocket)
{
    if (Keys::optionKey()) {
        sigmlWindow::open(text);
        return;
    }
    mySocket = KelvoManagement::Send(text, false);
}

void SiGMLWindows::PlaySigns(const MyXMLElement &utterance, int firstRow, int count, QPointer<KelvoSocket> &mySocket)
{
    if (count < 1) {
        Prompter::instance().message(NoSignSelectedMessage());
        return;
    }
    // The block from the first selected row, never past the last sign.
    const int last = int(std::min<qint64>(qint64(firstRow) + count, utterance.ElementCount()));
    // Rows count from 0 and signs from 1: firstRow 2 with count 3 plays signs 3 to 5. The 64-bit
    // sum above keeps a huge count from overflowing before it is limited.
    AvatarSend(SiGML::WrapSiGML(SiGML::ExtractSiGMLfromUtterance(utterance, firstRow + 1, last)), mySocket);
}
