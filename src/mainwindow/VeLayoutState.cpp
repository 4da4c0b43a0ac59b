/*
 * Parses a saved window layout without applying it and refuses it at the first value out of place.
 * The public functions check the size and gather the window's names, then a LayoutReader walks the
 * stream once: marker and version, then a dock and a toolbar section in either order. Its methods
 * share one stream position, so each field must be consumed in its stored order, even where the
 * value is ignored; one read too many or too few shifts all that follows.
 */
#include "mainwindow/VeLayoutState.h"

#include <QDataStream>
#include <QDockWidget>
#include <QMainWindow>
#include <QToolBar>

namespace {

// The markers of the toolkit's layout state (QMainWindow, its dock and toolbar areas).
constexpr int VERSION_MARKER = 0xff;
constexpr quint8 DOCK_SECTION = 0xfd;
constexpr quint8 TOOLBAR_SECTION = 0xfe;
// Same value as SEQUENCE; the position tells them apart, since this one opens a section and the
// other occurs inside the dock section.
constexpr quint8 TOOLBAR_SECTION_EX = 0xfc;
constexpr quint8 SEQUENCE = 0xfc;
constexpr quint8 TABS = 0xfa;
constexpr quint8 WIDGET = 0xfb;
constexpr int AREAS = 4;

// Far above what a window of 13 toolbars and one dock writes (about 1 KiB).
constexpr int MAX_STATE_BYTES = 64 * 1024;
constexpr int MAX_ENTRIES = 64;
constexpr int MAX_NESTING = 8;

class LayoutReader
{
public:
    LayoutReader(const QByteArray &state, const QStringList &toolBars, const QStringList &docks)
        : m_Stream(state), m_ToolBars(toolBars), m_Docks(docks)
    {
    }

    // Either section may be absent: the eight header bytes alone pass if marker and version match.
    // A repeated section fails, as does an unknown byte where a section should begin.
    bool read(int version)
    {
        qint32 marker = 0;
        qint32 stored = 0;
        m_Stream >> marker >> stored;
        if (!ok() || marker != VERSION_MARKER || stored != version)
            return false;
        bool docks = false;
        bool toolBars = false;
        while (!m_Stream.atEnd()) {
            quint8 section = 0;
            m_Stream >> section;
            if (section == DOCK_SECTION && !docks) {
                docks = true;
                if (!readDocks())
                    return false;
            } else if ((section == TOOLBAR_SECTION || section == TOOLBAR_SECTION_EX) && !toolBars) {
                toolBars = true;
                if (!readToolBars(section == TOOLBAR_SECTION_EX))
                    return false;
            } else {
                return false;
            }
        }
        return ok();
    }

private:
    bool ok() const { return m_Stream.status() == QDataStream::Ok; }

    // Bounds the count before a caller loops on it, so a damaged value such as 2000000000 ends the
    // check at once.
    bool readCount(qint32 &count, int maximum)
    {
        m_Stream >> count;
        return ok() && count >= 0 && count <= maximum;
    }

    bool readArea()
    {
        qint32 area = -1;
        m_Stream >> area;
        return ok() && area >= 0 && area < AREAS;
    }

    // The window's name lists leave out unnamed objects, so an empty dock name passes only through
    // emptyAllowed.
    bool readName(const QStringList &known, bool emptyAllowed)
    {
        QString name;
        m_Stream >> name;
        return ok() && (known.contains(name) || (emptyAllowed && name.isEmpty()));
    }

    // Needs no check inside the loop: a stream keeps its first error, so one ok() afterwards
    // covers the whole run.
    void skipInts(int count)
    {
        qint32 value;
        for (int i = 0; i < count; ++i)
            m_Stream >> value;
    }

    // Each line holds an area, a count and that many toolbars. The extended form stores one number
    // more per toolbar, so a wrong flag would misplace the next name.
    bool readToolBars(bool extended)
    {
        qint32 lines = 0;
        if (!readCount(lines, MAX_ENTRIES))
            return false;
        for (int line = 0; line < lines; ++line) {
            qint32 count = 0;
            if (!readArea() || !readCount(count, MAX_ENTRIES))
                return false;
            for (int i = 0; i < count; ++i) {
                if (!readName(m_ToolBars, false))
                    return false;
                quint8 shown;
                m_Stream >> shown;
                // position, preferred size, packed geometry
                skipInts(extended ? 4 : 3);
                if (!ok())
                    return false;
            }
        }
        return true;
    }

    bool readDocks()
    {
        qint32 areas = 0;
        if (!readCount(areas, AREAS))
            return false;
        for (int i = 0; i < areas; ++i) {
            if (!readArea())
                return false;
            skipInts(2); // size
            if (!readDockInfo(0))
                return false;
        }
        skipInts(2); // central size
        for (int corner = 0; corner < 4; ++corner) {
            // Zero is none of the four areas, so a stream that ends here fails the comparison as
            // well.
            qint32 area = 0;
            m_Stream >> area;
            if (area != Qt::LeftDockWidgetArea && area != Qt::RightDockWidgetArea && area != Qt::TopDockWidgetArea
                && area != Qt::BottomDockWidgetArea)
                return false;
        }
        return ok();
    }

    // Calls itself for docks split within docks: a SEQUENCE entry holds four numbers and then a
    // complete dock info. Nesting 0 to 8 is read and 9 is refused, which bounds the stack use
    // however the data is built.
    bool readDockInfo(int nesting)
    {
        if (nesting > MAX_NESTING)
            return false;
        quint8 marker = 0;
        m_Stream >> marker;
        if (marker == TABS)
            skipInts(1); // current tab
        else if (marker != SEQUENCE)
            return false;
        quint8 orientation = 0;
        m_Stream >> orientation;
        if (orientation != Qt::Horizontal && orientation != Qt::Vertical)
            return false;
        qint32 count = 0;
        if (!readCount(count, MAX_ENTRIES))
            return false;
        for (int i = 0; i < count; ++i) {
            quint8 entry = 0;
            m_Stream >> entry;
            if (entry == WIDGET) {
                if (!readName(m_Docks, true))
                    return false;
                quint8 flags;
                m_Stream >> flags;
                skipInts(4); // floating geometry, or position, size and two unused
            } else if (entry == SEQUENCE) {
                skipInts(4);
                if (!readDockInfo(nesting + 1))
                    return false;
            } else {
                return false;
            }
            // Catches a stream that ended within this entry before the next one is tried.
            if (!ok())
                return false;
        }
        return true;
    }

    QDataStream m_Stream;
    // References, not copies: both lists must outlive the reader, as they do for the temporary in
    // layoutStateFits().
    const QStringList &m_ToolBars;
    const QStringList &m_Docks;
};

} // namespace

namespace Ve {

bool layoutStateFits(const QByteArray &state, int version, const QStringList &toolBars, const QStringList &docks)
{
    if (state.isEmpty() || state.size() > MAX_STATE_BYTES)
        return false;
    return LayoutReader(state, toolBars, docks).read(version);
}

// The search goes through all levels of children, not just direct ones. Unnamed objects are left
// out, so that an empty toolbar name in the state matches nothing.
bool layoutStateFits(const QByteArray &state, int version, const QMainWindow &window)
{
    QStringList toolBars;
    for (const QToolBar *toolBar : window.findChildren<QToolBar *>()) {
        if (!toolBar->objectName().isEmpty())
            toolBars << toolBar->objectName();
    }
    QStringList docks;
    for (const QDockWidget *dock : window.findChildren<QDockWidget *>()) {
        if (!dock->objectName().isEmpty())
            docks << dock->objectName();
    }
    return layoutStateFits(state, version, toolBars, docks);
}

}
