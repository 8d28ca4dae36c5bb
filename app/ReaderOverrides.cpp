/*
 * Changes what a screen reader is told of chosen widgets and which accessibility events reach it.
 * The setup functions pair a role with a name source, and COverriddenAccessible answers from that
 * pair, calling the source at each question. Separately, CQuietReaderNews objects share one list
 * of filters, which SendUnlessDropped runs over each event before passing it on.
 */
#include "ReaderOverrides.h"

#include "ReaderFactory.h"

#include <QAccessibleWidget>
#include <QLabel>

#include <vector>

namespace {

struct SOverride
{
    QAccessible::Role role;
    std::function<QString()> name; // empty: hidden
};

class COverriddenAccessible : public QAccessibleWidget
{
public:
    COverriddenAccessible(QWidget* widget, const SOverride& override)
        : QAccessibleWidget(widget, override.role)
        , m_name(override.name)
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        // Without a name source every kind of text is empty, descriptions included, not just the
        // name.
        if (!m_name)
            return {};
        if (kind == QAccessible::Name)
            return m_name();
        return QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        if (!m_name) {
            state.invisible = true;
            state.offscreen = true;
        }
        return state;
    }

private:
    std::function<QString()> m_name;
};

void Override(QWidget* widget, SOverride override)
{
    CReaderFactory<COverriddenAccessible, QWidget, SOverride>::Add(widget, std::move(override));
}

} // namespace

void SetLiveReaderName(QWidget* widget, std::function<QString()> source)
{
    Override(widget, {QAccessible::StaticText, std::move(source)});
}

void HideFromReaders(QWidget* widget)
{
    const auto* label = qobject_cast<QLabel*>(widget);
    // A label without a pixmap, or a widget that is no label, takes the text role; the empty name
    // source is what hides either.
    const bool picture = label && !label->pixmap().isNull();
    Override(widget, {picture ? QAccessible::Graphic : QAccessible::StaticText, {}});
}

void ReadAsMainWindow(QWidget* window)
{
    Override(window, {QAccessible::Window, [window] { return window->windowTitle(); }});
}

// The marks that keep a value in its place on the screen are invisible
// there, but a braille display shows each as a cell: a notice is only heard
// and felt, so it goes without them.
void MakeReaderNotice(QWidget* widget, std::function<QString()> source)
{
    widget->setFixedSize(0, 0); // seen by readers only
    widget->hide();
    Override(widget, {QAccessible::Notification, [source = std::move(source)] {
                          QString text = source();
                          // Direction marks, embeddings and isolates go: U+2066, 12, U+2069 comes
                          // out as 12, while a joiner such as U+200D stays.
                          text.removeIf([](QChar c) {
                              const char16_t u = c.unicode();
                              return u == 0x200E || u == 0x200F || (u >= 0x202A && u <= 0x202E)
                                     || (u >= 0x2066 && u <= 0x2069);
                          });
                          return text;
                      }});
}

// A reader hears a notification when it starts showing.
void Announce(QWidget* notice)
{
    // show() does nothing on a widget already showing, so without hiding it first a second notice
    // would go unheard.
    notice->hide();
    notice->show();
}

namespace {

struct SQuiet
{
    std::vector<std::function<bool(const QAccessibleEvent&)>> drops;
    QAccessible::UpdateHandler passOn = nullptr;
};

SQuiet& Quiet()
{
    static SQuiet quiet;
    return quiet;
}

void SendUnlessDropped(QAccessibleEvent* event)
{
    for (const auto& drop : Quiet().drops) {
        if (drop(*event))
            return;
    }
    if (Quiet().passOn) {
        Quiet().passOn(event);
        return;
    }
    // Without a handler of its own, Qt hands the news to the platform.
    QAccessible::installUpdateHandler(nullptr);
    // With this handler still installed, the call would come straight back here without end; hence
    // it is out for this one call.
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(&SendUnlessDropped);
}

} // namespace

CQuietReaderNews::CQuietReaderNews(std::function<bool(const QAccessibleEvent&)> drop)
{
    // The first object alone swaps the handler in: a second swap would store SendUnlessDropped as
    // its own passOn, and it would call itself forever.
    if (Quiet().drops.empty())
        Quiet().passOn = QAccessible::installUpdateHandler(&SendUnlessDropped);
    Quiet().drops.push_back(std::move(drop));
}

CQuietReaderNews::~CQuietReaderNews()
{
    // The newest filter goes, whichever object is ending, so these objects must end in reverse
    // order of their making, as nested scopes do.
    Quiet().drops.pop_back();
    if (Quiet().drops.empty())
        QAccessible::installUpdateHandler(Quiet().passOn);
}
