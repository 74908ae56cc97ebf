#pragma once

#include <QString>

#include <chrono>

class MyXMLElement;
class SiGMLProgress;

// SiGML text: the tiers of a document's signs, whole utterances and documents,
// a lexicon sign, SiGML+ documents and the gestural SiGML of the external
// converter. Text is built as lines ending in a carriage return and indented
// with tabs. Signs are counted from 1 among the utterance's child elements; a
// number outside the utterance gives the empty text. Nothing here changes the
// document tree.
namespace SiGML {

// --- One sign's tiers, as lines of three tabs, one element and CR.

// The mouth tier (trimmed): a "[" gives a mouth gesture of the next three
// characters, anything else a mouth picture without apostrophes; "" when empty.
QString ExtractSiGMLforMouth(const MyXMLElement &utterance, int index);
// The `body`, `head` and `shoulders` children of the limbs tier, in this order.
QString ExtractSiGMLforLimbs(const MyXMLElement &utterance, int index);
// Eye gaze, eyebrows, eyelids and nose: the blank-separated fields 1 to 4 of
// the facial-expression tier; an empty field keeps its place and gives no line.
QString ExtractSiGMLforFE(const MyXMLElement &utterance, int index);
// One empty element per token of the notation after the hand tier and then
// the location tier were put into it (each unless locked, empty or "--").
// Empty fields of the token string give no line.
QString ExtractSiGMLforHNS(const MyXMLElement &utterance, int index);

// --- Signs of an utterance as `hns_sign` elements, each followed by an empty line.

// Signs first to last, both included; "" when first is greater than last.
QString ExtractSiGMLfromUtterance(const MyXMLElement &utterance, int first, int last);
// Every sign of the utterance.
QString ExtractSiGMLfromUtterance(const MyXMLElement &utterance);
// "<sigml>", CR, signs, "</sigml>": no declaration, no line end after it.
QString WrapSiGML(const QString &signs);

// What the document window plays: the utterances first to first + count - 1
// of a `signedtext` root (child elements counted from 1), joined by one CR and
// wrapped. Utterances outside the document are left out.
QString UtterancesSiGML(const MyXMLElement &root, int first, int count);
// The SiGML export of a document: "<sigml>", CR, then CR and the signs of
// each utterance, then "</sigml>".
QString DocumentSiGML(const MyXMLElement &root);

// --- A lexicon sign, given by its row's values.

// The `hns_sign` text of a sign that is not part of a document: gloss, token
// string (tokens separated by ",") and mouth text as the lexicon holds them.
// Ends in a single CR. A gloss whose first ":"-field is "$NUM" is written as
// a number sign: its parts split at ",hamcomma,", the first unindented, each
// further part one line of its own.
QString ExtractSiGML(const QString &gloss, const QString &tokens, const QString &mouth);

// --- SiGML+ documents.

// The URL action line and then the slide action line of a sign, each ended by
// CR; "" when it has neither.
QString ExtractActions(const MyXMLElement &sign, int signNumber);
// The SiGML+ document of a `signedtext` root: one paragraph per utterance
// with its spoken text, its signs' actions and the converter's gestural
// SiGML. Runs the converter once per utterance in document order; "" as soon
// as one conversion gives "" (also one cancelled through progress, which
// may be null).
QString GetSIGMLplus(const MyXMLElement &root, SiGMLProgress *progress);
// The file name a SiGML+ export proposes: name, or for an empty name the
// root's `title` (raw) or "Untitled"; every ".xml" in it (letter case
// ignored) replaced by ".SIGMLplus" when it ends in ".xml", else ".SIGMLplus"
// appended.
QString SiGMLplusFileName(const MyXMLElement &root, const QString &name);

// --- The external converter.

// The gestural SiGML of a SiGML document: the glosses renumbered 1, 2, 3 ...,
// the text written to "HNSSiGML.txt" in a private temporary folder, the
// converter run on it, its output (ISO Latin-1) cleaned and cut to the first
// `sigml` element, and wrapped. "" when the file cannot be written, the
// converter fails, is cancelled through progress (which may be null), runs
// out of time, prints nothing, or prints no `sigml` start tag (each failure
// but an empty output shows its message). The folder goes in every case.
QString ConvertHNSSiGML2GesturalSiGML(const QString &sigml, SiGMLProgress *progress = nullptr);
// Runs "java -cp <program folder> SiGMLPlus.Convert <inputPath>" as an
// argument list and returns its standard output read as ISO Latin-1. The
// event loop runs meanwhile, so windows keep painting. When it cannot start
// (127) or ends with another exit code than 0, shows "Java execution error
// code: " + code + its output + "***" + the command line (and where the
// converter is expected, when it is missing) and returns "". A converter
// still running when progress asks to cancel or when ConverterTimeLimit has
// passed is killed; one message says which, and the result is "".
QString ExecuteJava(const QString &inputPath, SiGMLProgress *progress = nullptr);
// How long one converter run may take: 60 s. Tests shorten it; returns the
// limit it replaces.
std::chrono::milliseconds ConverterTimeLimit();
std::chrono::milliseconds setConverterTimeLimit(std::chrono::milliseconds limit);
// The converter's command line as a shell would take it, for messages only.
QString ConverterCommandLine(const QString &inputPath);
// Every ` gloss="..."` (letter case ignored) replaced by its ordinal number
// in text order, from 1.
QString RenumberGlosses(const QString &sigml);

} // namespace SiGML
