#include "HoroscopeApp.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <gtest/gtest.h>

namespace {

// Each test starts without a settings file.
class SettingsTest : public ::testing::Test
{
protected:
    void SetUp() override { Remove(); }
    void TearDown() override { Remove(); }

    static QString FileName()
    {
        return QSettings(QStringLiteral("Morvath"), QCoreApplication::applicationName()).fileName();
    }

    static void Remove()
    {
        const QFileInfo info(FileName());
        if (info.isDir())
            QDir(info.filePath()).removeRecursively();
        else
            QFile::remove(info.filePath());
    }

    static void Write(const QByteArray& contents)
    {
        QDir().mkpath(QFileInfo(FileName()).path());
        QFile file(FileName());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(contents);
    }

    static void ExpectLoaded(const QByteArray& contents, int day, int month, int year)
    {
        Write(contents);
        CHoroscopeApp app;
        app.m_startDay = app.m_startMonth = app.m_startYear = -7;
        app.LoadSettings();
        EXPECT_EQ(app.m_startDay, day) << contents.constData();
        EXPECT_EQ(app.m_startMonth, month) << contents.constData();
        EXPECT_EQ(app.m_startYear, year) << contents.constData();
    }
};

TEST_F(SettingsTest, FirstRunGivesTheDefaultsAndExitCreatesTheValues)
{
    CHoroscopeApp app;
    app.LoadSettings();
    EXPECT_EQ(app.m_startDay, 1);
    EXPECT_EQ(app.m_startMonth, 1);
    EXPECT_EQ(app.m_startYear, 2000);
    EXPECT_TRUE(app.SaveSettings());
    QSettings stored(QStringLiteral("Morvath"), QCoreApplication::applicationName());
    stored.beginGroup(QStringLiteral("user"));
    EXPECT_EQ(stored.childKeys().size(), 3);
    EXPECT_EQ(stored.value(QStringLiteral("start year")).toInt(), 2000);
}

TEST_F(SettingsTest, RoundTripKeepsWhatTheWindowHeld)
{
    CHoroscopeApp app;
    app.m_startDay = 0; // out of range values are kept as they are
    app.m_startMonth = 6;
    app.m_startYear = 1980;
    ASSERT_TRUE(app.SaveSettings());
    CHoroscopeApp next;
    next.LoadSettings();
    EXPECT_EQ(next.m_startDay, 0);
    EXPECT_EQ(next.m_startMonth, 6);
    EXPECT_EQ(next.m_startYear, 1980);
}

TEST_F(SettingsTest, DamagedFilesGiveDefaultsWhereNeeded)
{
    ExpectLoaded("\x00\xff\xfe garbage [[[ \n\x01", 1, 1, 2000);
    ExpectLoaded("", 1, 1, 2000);
    ExpectLoaded("[user]\nstart%20day=\nstart%20month=twelve\nstart%20year=1999\n", 1, 1, 1999);
    ExpectLoaded("[user]\nstart%20day=99999999999999999999\nstart%20month=3\n", 1, 3, 2000);
    ExpectLoaded("[user]\nstart%20day=-4\nstart%20month=45\nstart%20year=5\n", -4, 45, 5);
}

TEST_F(SettingsTest, AFolderInThePlaceOfTheFileLosesNothingElse)
{
    QDir().mkpath(FileName());
    CHoroscopeApp app;
    app.LoadSettings();
    EXPECT_EQ(app.m_startYear, 2000);
    app.m_startYear = 1970;
    EXPECT_FALSE(app.SaveSettings());
    EXPECT_EQ(app.m_startYear, 1970);
    EXPECT_TRUE(QFileInfo(FileName()).isDir());
}

} // namespace
