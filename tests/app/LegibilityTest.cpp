#include "MainWindowFixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>

namespace {

// The form under the palettes people choose to read better: every control's
// text stands out from what it is drawn on, and no text is cut.

// WCAG 2's relative luminance and contrast ratio; 4.5 is its least for text.
double Luminance(QColor colour)
{
    const auto linear = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

double Contrast(QColor a, QColor b)
{
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

constexpr double kLeastTextContrast = 4.5;

// The colour most of the control is drawn in, and the one that stands out
// from it most: its background and its text.
double DrawnContrast(QWidget& control)
{
    const QImage image = control.grab().toImage();
    std::map<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y)];
    }
    const QColor background =
        std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) { return a.second < b.second; })->first;
    double best = 1.0;
    for (const auto& [pixel, count] : counts)
        best = std::max(best, Contrast(background, QColor(pixel)));
    return best;
}

QPalette DarkPalette()
{
    QPalette p;
    p.setColor(QPalette::Window, QColor(0x20, 0x20, 0x20));
    p.setColor(QPalette::WindowText, QColor(0xe0, 0xe0, 0xe0));
    p.setColor(QPalette::Base, QColor(0x12, 0x12, 0x12));
    p.setColor(QPalette::AlternateBase, QColor(0x28, 0x28, 0x28));
    p.setColor(QPalette::Text, QColor(0xf0, 0xf0, 0xf0));
    p.setColor(QPalette::Button, QColor(0x30, 0x30, 0x30));
    p.setColor(QPalette::ButtonText, QColor(0xf0, 0xf0, 0xf0));
    p.setColor(QPalette::Highlight, QColor(0x3d, 0x7a, 0xd6));
    p.setColor(QPalette::HighlightedText, Qt::white);
    return p;
}

// White and yellow on black, as high-contrast desktop themes draw.
QPalette HighContrastPalette()
{
    QPalette p(Qt::white, Qt::black);
    p.setColor(QPalette::Text, Qt::white);
    p.setColor(QPalette::Base, Qt::black);
    p.setColor(QPalette::ButtonText, Qt::yellow);
    p.setColor(QPalette::Button, Qt::black);
    p.setColor(QPalette::Highlight, Qt::cyan);
    p.setColor(QPalette::HighlightedText, Qt::black);
    return p;
}

struct SPaletteCase
{
    const char* name;
    QPalette (*palette)();
};

class LegibilityTest : public CMainWindowFixture, public ::testing::WithParamInterface<SPaletteCase>
{
protected:
    void SetUp() override
    {
        CMainWindowFixture::SetUp();
        m_saved = QApplication::palette();
        QApplication::setPalette(GetParam().palette());
        Open(QDate(2003, 6, 15), 15, 6, 1980);
        FinishWalk();
        // The form as it reads at rest. The first field, which keeps the
        // keyboard from the start, opens with its text selected, drawn in the
        // desktop's own highlight colours (Qt's standard light palette gives
        // them 3.7:1), which are not the form's to choose.
        for (QLineEdit* edit : m_window->findChildren<QLineEdit*>())
            edit->deselect();
    }
    void TearDown() override
    {
        CMainWindowFixture::TearDown();
        QApplication::setPalette(m_saved);
    }

    // The form's controls that show words, each with the text it shows.
    std::vector<std::pair<QWidget*, QString>> TextControls() const
    {
        std::vector<std::pair<QWidget*, QString>> found;
        for (QWidget* w : m_window->findChildren<QWidget*>()) {
            if (!w->isVisible())
                continue;
            if (auto* label = qobject_cast<QLabel*>(w); label && !label->text().isEmpty())
                found.emplace_back(w, label->text());
            else if (auto* button = qobject_cast<QAbstractButton*>(w))
                found.emplace_back(w, button->text());
            else if (auto* edit = qobject_cast<QLineEdit*>(w))
                found.emplace_back(w, edit->text());
            else if (auto* combo = qobject_cast<QComboBox*>(w))
                found.emplace_back(w, combo->currentText());
        }
        return found;
    }

    QPalette m_saved;
};

// The width a control needs for its words: the text itself, and what its
// style draws beside it (a radio button's circle, a button's margins).
int NeededWidth(QWidget& control, const QString& text)
{
    const int words = control.fontMetrics().horizontalAdvance(QString(text).remove(QLatin1Char('&')));
    QStyle* style = control.style();
    if (qobject_cast<QLabel*>(&control))
        return control.sizeHint().width();
    if (qobject_cast<QRadioButton*>(&control))
        return style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, &control)
               + style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, &control) + words;
    if (qobject_cast<QPushButton*>(&control))
        return words + 2 * style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, &control);
    return 0; // a field or the sign list: its words scroll
}

TEST_P(LegibilityTest, TextStandsOutAndIsWhole)
{
    const auto controls = TextControls();
    ASSERT_GE(controls.size(), 20u);
    for (const auto& [control, text] : controls) {
        SCOPED_TRACE(text.toStdString());
        EXPECT_GE(DrawnContrast(*control), kLeastTextContrast);
        EXPECT_GE(control->width(), NeededWidth(*control, text));
        EXPECT_GE(control->height(), control->fontMetrics().height());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Palettes, LegibilityTest,
    ::testing::Values(SPaletteCase{"Light", [] { return QApplication::style()->standardPalette(); }},
                      SPaletteCase{"Dark", DarkPalette}, SPaletteCase{"HighContrast", HighContrastPalette}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
