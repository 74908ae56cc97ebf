#pragma once

#include "support/Seams.h"
#include "support/TestServers.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// Our own SiGMLPlus.Convert (tests/sigml/java) placed where the program looks
// for the converter: a program folder with blanks and a quote in its path
// holding the compiled class, a private temporary folder, and a log folder in
// which the stand-in records each run. The behaviour is chosen with setMode;
// everything is undone when it goes.
class ConverterStandIn
{
public:
    ConverterStandIn();
    ~ConverterStandIn();
    ConverterStandIn(const ConverterStandIn &) = delete;
    ConverterStandIn &operator=(const ConverterStandIn &) = delete;

    // False when no JDK was found at build time.
    bool available() const { return m_available; }
    // "echo" (the default), "file:PATH", "fail:CODE", "failon:TEXT", "signal:NAME", "empty",
    // "hang:SECONDS", "flood:BYTES:CODE" (see tests/sigml/java).
    void setMode(const QString &mode);
    // Prints these bytes on every run.
    void setOutput(const QByteArray &bytes);

    QString programFolder() const;
    QString temporaryFolder() const;
    // The runs the stand-in recorded: their arguments and the input file's bytes.
    int runs() const;
    QStringList arguments(int run) const;
    QByteArray input(int run) const;
    // The process id of a run, 0 before it has recorded it.
    qint64 processId(int run) const;
    // Whether a process of that id is still there.
    static bool processExists(qint64 id);
    // Every file and folder left below the temporary folder.
    QStringList leftovers() const;

private:
    QString logFile(const QString &pattern, int run) const;

    QTemporaryDir m_root;
    bool m_available = false;
    ProgramFolderScope m_programFolder;
    TemporaryFolderScope m_temporaryFolder;
    QByteArray m_oldMode;
    QByteArray m_oldLog;
};

// Skips a converter test without a JDK, or fails it where CI requires everything.
#define ORVIK_REQUIRE_CONVERTER(standIn)                                                                               \
    do {                                                                                                               \
        if (!(standIn).available()) {                                                                                  \
            if (TestServers::serversRequired())                                                                        \
                FAIL() << "no JDK was found at build time, but CI requires the converter tests";                       \
            GTEST_SKIP() << "no JDK was found at build time (install openjdk-17-jdk-headless)";                        \
        }                                                                                                              \
    } while (false)
