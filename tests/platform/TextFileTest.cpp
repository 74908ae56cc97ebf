// The shared writer: a write that comes back short is carried on from where
// it stopped, so the file holds the text once and whole.
#include "platform/TextFile.h"
#include "support/FileSizeLimit.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(TextFile, AShortWriteIsCarriedOnWhereItStopped)
{
    // Numbered lines, so that a piece written twice or left out shows.
    QString text;
    for (int line = 0; line < 800; ++line)
        text += QStringLiteral("line %1 · Grüße\r").arg(line);
    const QByteArray expected = text.toUtf8();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // The limit is reached at the first byte, early and late in the text;
    // the old file is longer than the new text, so nothing of it may remain.
    for (const rlim_t limit : { rlim_t(1), rlim_t(1001), rlim_t(expected.size() - 3) }) {
        const QString path = folder.filePath(QStringLiteral("written.txt"));
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write(QByteArray(expected.size() + 100, 'x'));
        old.close();
        QString reason;
        {
            FileSizeLimit limited(limit, FileSizeLimit::AtTheLimit::Lift);
            EXPECT_TRUE(TextFile::save(path, text, &reason)) << limit << ": " << reason.toStdString();
        }
        EXPECT_EQ(contents(path), expected) << limit;
    }
}

} // namespace
