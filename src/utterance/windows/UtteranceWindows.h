#pragma once

class TextWindow;

// How the document windows get utterance windows: the registration with
// the shell and the opening of a row's window.
namespace UtteranceWindows {
// Registers the utterance window's class (WindowGlobals::CastToUtteranceWindow)
// and the document window's opener of utterance windows.
void registerWithShell();

// The double-click on a row's glosses: the row's open window comes to the
// front; otherwise a new window opens on the row's utterance, titled with
// the document's title, "Sentence" and the row counted from 1, and offers
// the phrase proposals for a sentence without signs.
void Open(TextWindow &father, int row);
} // namespace UtteranceWindows
