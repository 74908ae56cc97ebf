#pragma once

#include <QString>

class KelvoSocket;

// Where the avatar player listens and how a text reaches it. The address is
// read from the first line of "KelvoIPAddress.txt" beside the program each
// time a document window opens; it is shared by every window.
namespace KelvoManagement {

// The player's TCP port.
inline constexpr quint16 DefaultAvatarPort = 8052;

// The current address: "" at start, then what the file or a send set.
QString KelvoIPAddress();
// Returns the address it replaces.
QString setKelvoIPAddress(QString address);

// Reads the address file: its first line, without its line end and without
// trimming, becomes the address. A file that cannot be read changes nothing.
void InitKelvoManagement();
// The address to send to, never empty: an empty address, or the Option key
// held, first puts "127.0.0.1" in its place, which stays until the file is
// read again.
QString GetKelvoIPAddress(bool optionKey);
// Always "127.0.0.1"; asks nothing.
QString AskUserForKelvoIPAddress(const QString &current);

// The port sends go to: 8052. Tests move it to a free port (0 restores
// 8052); returns the port it replaces.
quint16 AvatarPort();
quint16 setAvatarPort(quint16 port);

// One avatar send: a new connection to GetKelvoIPAddress(optionKey) on the
// avatar port that delivers text and closes. It returns at once; the
// connection lives until its text is out or it failed, whatever the caller
// does with the pointer (keep it in a QPointer).
KelvoSocket *Send(const QString &text, bool optionKey);

} // namespace KelvoManagement
