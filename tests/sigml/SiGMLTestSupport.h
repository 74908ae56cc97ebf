#pragma once

#include "support/TestServers.h"
#include "xml/MyXMLElement.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <initializer_list>
#include <ostream>

// Readable QString values in test failures, line ends and tabs shown.
void PrintTo(const QString &text, std::ostream *out);

namespace SiGMLTestSupport {

// The first element of a parsed XML text.
MyXMLElementRef parsedElement(const QString &text);
// Each line followed by a carriage return, as SiGML is written.
QString crLines(std::initializer_list<const char *> lines);
// Runs the event loop until done() holds or the time is up; returns done().
bool waitFor(const std::function<bool()> &done, int milliseconds = 10000);

// The converter stand-in placed where the program looks for it: a program
// folder with blanks and a quote in its path holding the compiled class,
// a private temporary folder, and a log folder the stand-in records each
// run in. The behaviour is chosen with setMode. Undone when it goes.
class ConverterFixture
{
public:
    ConverterFixture();
    ~ConverterFixture();

    // False when no JDK was found at build time.
    bool available() const { return m_available; }
    // "echo", "file:PATH", "fail:CODE", "failon:TEXT", "empty".
    void setMode(const QString &mode);
    // Output the stand-in prints, given as bytes.
    void setOutput(const QByteArray &bytes);

    QString programFolder() const;
    QString temporaryFolder() const;
    // The runs the stand-in recorded: their arguments and the input file's bytes.
    int runs() const;
    QStringList arguments(int run) const;
    QByteArray input(int run) const;
    // Every file left below the temporary folder.
    QStringList leftovers() const;

private:
    QTemporaryDir m_root;
    bool m_available = false;
    QByteArray m_oldMode;
    QByteArray m_oldLog;
};

} // namespace SiGMLTestSupport

// Skips a converter test without a JDK, or fails it where CI requires everything.
#define ORVIK_REQUIRE_CONVERTER(fixture)                                                                               \
    do {                                                                                                               \
        if (!(fixture).available()) {                                                                                  \
            if (TestServers::serversRequired())                                                                        \
                FAIL() << "no JDK was found at build time, but CI requires the converter tests";                       \
            GTEST_SKIP() << "no JDK was found at build time (install openjdk-17-jdk-headless)";                        \
        }                                                                                                              \
    } while (false)
