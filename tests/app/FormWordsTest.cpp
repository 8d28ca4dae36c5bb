// The form's words in every shipped language, at the desktop's default font
// and at one and a half times its size: no control's text is cut, and English
// at the default font keeps the form as it was laid out.

#include "AboutDlg.h"
#include "ControlIds.h"
#include "DialogTemplate.h"
#include "HoroscopeApp.h"
#include "HoroscopeDlg.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTranslator>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The desktop's font at `scale` times its size while it lives.
class CDesktopFont
{
public:
    explicit CDesktopFont(double scale)
        : m_saved(QApplication::font())
    {
        QFont font = m_saved;
        font.setPointSizeF(m_saved.pointSizeF() * scale);
        QApplication::setFont(font);
    }
    ~CDesktopFont() { QApplication::setFont(m_saved); }

private:
    QFont m_saved;
};

const double kFontScales[] = {1.0, 1.5};

// The text as a person sees it: a single '&' marks the access key and is not
// drawn.
QString Shown(QString text)
{
    return text.replace(QStringLiteral("&&"), QStringLiteral("\x01"))
        .remove(QLatin1Char('&'))
        .replace(QLatin1Char('\x01'), QLatin1Char('&'));
}

// What each kind of control needs to show its words whole, measured here
// from the font, as a person would see the text cut.
int NeededWidth(const QWidget* control, int& height)
{
    height = control->fontMetrics().height();
    if (const auto* label = qobject_cast<const QLabel*>(control))
        return label->pixmap().isNull() && !label->text().isEmpty()
                   ? control->fontMetrics().horizontalAdvance(Shown(label->text())) + 2 * label->frameWidth()
                   : (height = 0);
    if (const auto* radio = qobject_cast<const QRadioButton*>(control)) {
        // The text starts after the round indicator and its gap.
        QStyleOptionButton option;
        option.initFrom(radio);
        const QRect text = radio->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, radio);
        return text.left() + control->fontMetrics().horizontalAdvance(Shown(radio->text()));
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(control))
        return control->fontMetrics().horizontalAdvance(Shown(button->text())) + 4;
    height = 0;
    if (const auto* group = qobject_cast<const QGroupBox*>(control))
        return control->fontMetrics().horizontalAdvance(group->title()) + 4;
    return 0;
}

void ExpectNoTextCut(const QWidget& form, int controls)
{
    int checked = 0;
    for (const QWidget* control : form.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!control->isVisible())
            continue;
        int height = 0;
        const int width = NeededWidth(control, height);
        if (width == 0)
            continue;
        ++checked;
        SCOPED_TRACE(control->metaObject()->className());
        EXPECT_LE(width, control->width()) << control->property("text").toString().toStdString()
                                           << control->property("title").toString().toStdString();
        EXPECT_LE(height, control->height()) << control->property("text").toString().toStdString();
    }
    EXPECT_GE(checked, controls);
}

class FormWords : public ::testing::TestWithParam<const char*>
{
protected:
    void SetUp() override
    {
        m_translator = std::make_unique<QTranslator>();
        ASSERT_TRUE(m_translator->load(QStringLiteral("orvessa_%1").arg(QLatin1String(GetParam())),
                                       QStringLiteral(ORVESSA_TRANSLATIONS_DIR)));
        QCoreApplication::installTranslator(m_translator.get());
        m_app.m_startDay = 15;
        m_app.m_startMonth = 6;
        m_app.m_startYear = 1980;
    }
    void TearDown() override { QCoreApplication::removeTranslator(m_translator.get()); }

    std::unique_ptr<QTranslator> m_translator;
    CHoroscopeApp m_app;
};

TEST_P(FormWords, NoControlTextIsCut)
{
    for (double scale : kFontScales) {
        SCOPED_TRACE(scale);
        const CDesktopFont font(scale);
        CHoroscopeDlg window(m_app, [] { return QDate(2003, 6, 15); });
        window.show();
        EXPECT_NE(window.GetDlgItem<QAbstractButton>(IDC_SUBMIT)->text(), QStringLiteral("Submit"));
        ExpectNoTextCut(window, 20);
        CAboutDlg about;
        about.show();
        ExpectNoTextCut(about, 2);
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, FormWords,
                         ::testing::Values("de", "fr", "es", "it", "pt_BR", "ru", "ja", "zh_CN", "ar"));

TEST(FormWordsEnglish, KeepsItsLayoutAndFits)
{
    for (double scale : kFontScales) {
        SCOPED_TRACE(scale);
        const CDesktopFont font(scale);
        CHoroscopeApp app;
        CHoroscopeDlg window(app, [] { return QDate(2003, 6, 15); });
        window.show();
        ExpectNoTextCut(window, 20);
        if (scale == 1.0) {
            EXPECT_EQ(window.TextScale(), QSizeF(1.0, 1.0));
            EXPECT_EQ(window.TemplateSize(), QSize(DialogUnitsToPixelsX(641), DialogUnitsToPixelsY(390)));
        } else {
            EXPECT_GT(window.TextScale().height(), 1.0); // the text is larger, the form grew
        }
    }
}

} // namespace
