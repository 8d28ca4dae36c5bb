// The main window in a language written from right to left: the form reads
// from the right edge, the view stands left of it, Tab runs leftwards, and
// values inside a sentence keep their own order.

#include "ControlIds.h"
#include "GlView.h"
#include "MainWindowFixture.h"
#include "ReadingDlg.h"
#include "SkyScene.h"

#include <QApplication>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextLayout>
#include <QTextDocument>
#include <QTranslator>

namespace {

// One Arabic sentence, as the Arabic catalogue gives it; everything else
// stays English, as Latin names and dates inside Arabic text are.
class CArabicSkySentence : public QTranslator
{
public:
    QString translate(const char* context, const char* source, const char* = nullptr, int = -1) const override
    {
        if (qstrcmp(context, "CGlView") == 0 && qstrcmp(source, "The sky of %1, facing %2.") == 0)
            return QStringLiteral(u"سماء %1، باتجاه %2.");
        return {};
    }
    bool isEmpty() const override { return false; }
};

class MirroredWindow : public CMainWindowFixture
{
protected:
    void SetUp() override
    {
        CMainWindowFixture::SetUp();
        QCoreApplication::installTranslator(&m_arabic);
        QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    }
    void TearDown() override
    {
        CMainWindowFixture::TearDown();
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
        QCoreApplication::removeTranslator(&m_arabic);
    }

    QRect Place(int id) const { return Item<QWidget>(id)->geometry(); }

    CArabicSkySentence m_arabic;
};

const QDate kToday(2026, 12, 17);

TEST_F(MirroredWindow, FormStandsRightOfTheView)
{
    // Where the fields stand from the left edge in English is where they
    // stand from the right edge here.
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    Open(kToday);
    const int monthFromLeft = Place(IDC_BIRTH_MONTH).left();
    const int signFromLeft = Place(IDC_SIGN).left();
    m_window.reset();
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);

    const CHoroscopeDlg& window = Open(kToday);
    ASSERT_EQ(window.layoutDirection(), Qt::RightToLeft);
    const int width = window.width();
    EXPECT_EQ(width - 1 - Place(IDC_BIRTH_MONTH).right(), monthFromLeft);
    EXPECT_EQ(width - 1 - Place(IDC_SIGN).right(), signFromLeft);
    // The view, with its sliders, left of every control of the form.
    const QRect view = window.View()->geometry();
    for (int id : {IDC_BIRTH_MONTH, IDC_SIGN, IDC_SUBMIT, IDC_DATE_PANEL, IDC_LUCK_BAR})
        EXPECT_LT(view.right(), Place(id).left()) << id;
    EXPECT_LT(Place(IDC_TILT_SLIDER).right(), view.left());
    EXPECT_EQ(Place(IDC_TURN_SLIDER).left(), view.left());
    // A wider window keeps the form at its right edge.
    m_window->resize(width + 200, window.height());
    EXPECT_EQ(m_window->width() - 1 - Place(IDC_BIRTH_MONTH).right(), monthFromLeft);
    EXPECT_LT(m_window->View()->geometry().right(), Place(IDC_BIRTH_MONTH).left());
}

TEST_F(MirroredWindow, TabRunsLeftwardsAlongTheBirthDateRow)
{
    Open(kToday);
    Activate();
    QWidget* focused = QApplication::focusWidget();
    ASSERT_EQ(focused, Item<QWidget>(IDC_BIRTH_MONTH));
    // Month, day, year, then Submit: each right of the next.
    for (int id : {IDC_BIRTH_DAY, IDC_BIRTH_YEAR, IDC_SUBMIT}) {
        QTest::keyClick(focused, Qt::Key_Tab);
        QWidget* next = QApplication::focusWidget();
        ASSERT_EQ(next, Item<QWidget>(id));
        EXPECT_LT(next->geometry().right(), focused->geometry().left()) << id;
        focused = next;
    }
}

TEST_F(MirroredWindow, LatinNameAndDateKeepTheirPlaceInTheSentence)
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    Open(kToday);
    FinishTurn();
    const QString description = m_window->View()->Description();
    QLocale::setDefault(QLocale::c());
    // The values in first-strong isolates, in the sentence's logical order
    // (after the no-GL message, when the view has none).
    static const QRegularExpression sentence(QStringLiteral(u"سماء \u2068([^\u2068\u2069]+)\u2069، باتجاه "
                                                            u"\u2068([^\u2068\u2069]+)\u2069\\."));
    const QRegularExpressionMatch parts = sentence.match(description);
    ASSERT_TRUE(parts.hasMatch()) << description.toStdString();
    EXPECT_EQ(parts.captured(1), QStringLiteral("Thursday, 17 December 2026"));
    EXPECT_EQ(parts.captured(2), QStringLiteral("Capricorn")); // born 1 January 2000
}

} // namespace

namespace {

// The Reading's text runs from the right edge, every paragraph of it, even
// one whose first letters are Latin: each line ends at the right margin, as
// the window reads, not flush left and ragged.
TEST_F(MirroredWindow, ReadingTextStandsAgainstTheRightEdge)
{
    CSkyScene sky;
    sky.Populate();
    CReadingDlg reading(nullptr);
    reading.SetReading(ReadBirthDate(sky, CCalendarDate(15, 6, 1980), {CCalendarDate(14, 12, 2002), 1}));
    reading.show();
    QCoreApplication::processEvents();
    const auto* text = reading.findChild<QPlainTextEdit*>();
    ASSERT_NE(text, nullptr);
    int lines = 0;
    for (QTextBlock block = text->document()->firstBlock(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        if (block.text().isEmpty() || !layout || layout->lineCount() == 0)
            continue;
        const QTextLine first = layout->lineAt(0);
        EXPECT_NEAR(first.naturalTextRect().right(), first.x() + first.width(), 2) << block.text().toStdString();
        ++lines;
    }
    EXPECT_GT(lines, 5);
}

} // namespace
