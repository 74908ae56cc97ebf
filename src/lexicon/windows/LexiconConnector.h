#pragma once

class LexiconGateway;

// The start-up connection of the application: the configuration beside the
// program is tried once without asking (a beep when it fails); then the
// connection dialog is shown until an attempt succeeds or the user cancels.
namespace LexiconConnector {

// True when a connection stands, false when the user cancelled.
bool Connect2DB(LexiconGateway &gateway);

} // namespace LexiconConnector
