#include "exchange/dxf/VeDxfStreamReader.h"

#include "core/VeLoadObserver.h"
#include "core/VeMemoryBudget.h"
#include "exchange/dxf/VeDxfFilter.h"
#include "exchange/dxf/VeDxfPolylinePath.h"
#include "exchange/dxf/VeDxfWipeout.h"
#include "items/VeItemText.h"
#include "model/VeDocument.h"

#include <dxflib/dl_dxf.h>

#include <QCoreApplication>
#include <QFile>
#include <QtDebug>

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <exception>
#include <initializer_list>
#include <istream>
#include <streambuf>
#include <string>
#include <string_view>

namespace {

// Coordinates beyond this are damage, not drawings; they would only overflow later.
constexpr double REAL_MAX = VeDxfFilter::REAL_MAX;

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Values longer than this are cut, as the library's own reading would cut them (it reads one
// character less than its line limit, and leaves room for the line end).
constexpr std::size_t VALUE_MAX = DL_DXF_MAXLINE - 2;

// One group as the file has it: its value without the line end, and the group's own lines
// when the library may read them as they stand (both lines short and ended by a line feed).
struct Group {
    int code = 0;
    std::string_view value;
    std::string_view lines;
};

// The groups of a DXF file held in memory: pairs of a code line and a value line.
class GroupScanner
{
public:
    explicit GroupScanner(const QByteArray &data) : m_Data(data.constData()), m_Size(data.size()) {}

    // false at the end or at a code line that is no number; the position stays before it.
    bool next(Group &group)
    {
        int at = m_Pos;
        const char *codeBegin, *codeEnd;
        if (!line(at, codeBegin, codeEnd) || !parseCode(codeBegin, codeEnd, group.code))
            return false;
        const char *valueBegin, *valueEnd;
        if (!line(at, valueBegin, valueEnd))
            return false;
        // Names (entity, section and variable names) end at their last character: files
        // converted twice carry blanks there as well as line ends.
        const char *lineEnd = valueEnd;
        if (group.code == 0 || group.code == 2 || group.code == 9) {
            while (valueEnd > valueBegin && isSpace(valueEnd[-1]))
                --valueEnd;
        }
        const std::size_t length = std::size_t(valueEnd - valueBegin);
        group.value = std::string_view(valueBegin, std::min(length, VALUE_MAX));
        // The library strips one line end and the code's blanks itself; a line it would cut,
        // a name we trimmed or a last line without its line feed goes to it rebuilt.
        const char *linesEnd = m_Data + at;
        const bool asTheyStand = codeEnd - codeBegin < 64 && linesEnd[-1] == '\n' && lineEnd == valueEnd
                                 && linesEnd - 1 - lineEnd <= 1
                                 && std::size_t(linesEnd - 1 - valueBegin) <= VALUE_MAX;
        group.lines = asTheyStand ? std::string_view(m_Data + m_Pos, std::size_t(linesEnd - (m_Data + m_Pos)))
                                  : std::string_view();
        m_Pos = at;
        return true;
    }
    bool atEnd() const { return m_Pos >= m_Size; }

    // How many groups follow before the next entity (a 0 group) begins.
    int groupsToNextEntity() const
    {
        int at = m_Pos;
        int count = 0;
        const char *begin, *end;
        while (line(at, begin, end)) {
            int code = 0;
            if (!parseCode(begin, end, code) || code == 0 || !line(at, begin, end))
                break;
            ++count;
        }
        return count;
    }

    static bool parseCode(const char *begin, const char *end, int &code)
    {
        while (begin < end && isSpace(*begin))
            ++begin;
        while (end > begin && isSpace(end[-1]))
            --end;
        const auto result = std::from_chars(begin, end, code);
        return result.ec == std::errc() && result.ptr == end && begin < end;
    }

private:
    // The line at the position without its line end; moves the position past it.
    bool line(int &at, const char *&begin, const char *&end) const
    {
        if (at >= m_Size)
            return false;
        begin = m_Data + at;
        const void *newline = memchr(begin, '\n', size_t(m_Size - at));
        end = newline ? static_cast<const char *>(newline) : m_Data + m_Size;
        at = int(end - m_Data) + (newline ? 1 : 0);
        // Line ends converted more than once come as "\r\r\n": no value ends in a carriage return.
        while (end > begin && end[-1] == '\r')
            --end;
        return true;
    }

    const char *m_Data;
    int m_Size;
    int m_Pos = 0;
};

// The entities of the file, counted without reading them: their 0 groups.
qint64 countEntities(const QByteArray &data)
{
    GroupScanner scanner(data);
    Group group;
    qint64 entities = 0;
    while (scanner.next(group)) {
        if (group.code == 0)
            ++entities;
    }
    return entities;
}

bool isRealCode(int code)
{
    return (code >= 10 && code <= 59) || (code >= 110 && code <= 149) || (code >= 210 && code <= 239)
           || (code >= 460 && code <= 469) || (code >= 1010 && code <= 1059);
}

// A plain decimal such as "-12.5" with at most twelve digits before the point: always finite
// and within the sane range, which is what nearly every number of a drawing looks like.
bool isPlainReal(std::string_view value)
{
    const char *c = value.data();
    const char *end = c + value.size();
    if (c < end && *c == '-')
        ++c;
    int digits = 0;
    while (c < end && *c >= '0' && *c <= '9') {
        ++c;
        ++digits;
    }
    if (digits == 0 || digits > 12)
        return false;
    if (c < end && *c == '.')
        ++c;
    while (c < end && *c >= '0' && *c <= '9')
        ++c;
    return c == end;
}

// Infinite, undefined and absurdly large numbers become the largest sane one, empty ones 0:
// true when the value had to change.
bool checkReal(std::string_view value, std::string &fixed)
{
    if (isPlainReal(value))
        return false;
    // A number with nothing in it the library reads as whatever its variable held before:
    // only blanks, or nothing before a zero byte, where its reading of the line ends.
    const std::string_view read = value.substr(0, value.find('\0'));
    if (std::all_of(read.begin(), read.end(), [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); })) {
        fixed = "0";
        return true;
    }
    const char *begin = value.data();
    const char *end = begin + value.size();
    while (begin < end && isSpace(*begin))
        ++begin;
    if (begin < end && *begin == '+')
        ++begin;
    double v = 0.0;
    const auto result = std::from_chars(begin, end, v);
    if (result.ec == std::errc::invalid_argument)
        return false;
    if (result.ec == std::errc() && std::isfinite(v) && std::abs(v) <= REAL_MAX)
        return false;
    if (std::isnan(v))
        v = 0.0;
    else
        v = (v < 0 || (result.ec != std::errc() && *begin == '-')) ? -REAL_MAX : REAL_MAX;
    fixed = std::to_string(v);
    return true;
}

long long toInteger(std::string_view value)
{
    const char *begin = value.data();
    const char *end = begin + value.size();
    while (begin < end && isSpace(*begin))
        ++begin;
    if (begin < end && *begin == '+')
        ++begin;
    long long v = 0;
    const auto result = std::from_chars(begin, end, v);
    if (result.ec == std::errc::result_out_of_range)
        return begin < end && *begin == '-' ? LLONG_MIN : LLONG_MAX;
    return v;
}

int toInt(std::string_view value)
{
    return int(std::max<long long>(INT_MIN, std::min<long long>(INT_MAX, toInteger(value))));
}

double toReal(std::string_view value)
{
    const char *begin = value.data();
    const char *end = begin + value.size();
    while (begin < end && isSpace(*begin))
        ++begin;
    double v = 0.0;
    std::from_chars(begin, end, v);
    return v;
}

// The entities whose groups get a look of their own; named once per entity, not per group.
enum class Entity { Other, Vertex, MText, LwPolyline, Spline, Leader, Hatch, LType, Wipeout };

Entity entityOf(std::string_view name)
{
    static const std::pair<const char *, Entity> names[] = {
        {"VERTEX", Entity::Vertex}, {"MTEXT", Entity::MText},   {"LWPOLYLINE", Entity::LwPolyline},
        {"SPLINE", Entity::Spline}, {"LEADER", Entity::Leader}, {"HATCH", Entity::Hatch},
        {"LTYPE", Entity::LType},   {"WIPEOUT", Entity::Wipeout}};
    for (const auto &n : names) {
        if (name == n.first)
            return n.second;
    }
    return Entity::Other;
}

// Counts by which the library allocates its buffers before it has seen the data.
bool isCount(Entity entity, int code)
{
    switch (entity) {
    case Entity::LwPolyline:
        return code == 90;
    case Entity::Spline:
        return code == 72 || code == 73 || code == 74;
    case Entity::Leader:
        return code == 76;
    case Entity::Hatch:
        return code == 91 || code == 93 || code == 95 || code == 96 || code == 97;
    case Entity::LType:
        return code == 73;
    default:
        return false;
    }
}

// What the library drops of the entity being read, handed to the filter when it ends.
struct EntityExtras {
    int vertexFlags = 0;
    int face[4] = {};
    bool hasRotation = false;
    double rotation = 0.0;
    double directionX = 0.0;
    double directionY = 0.0;
    bool hasDirection = false;
    VeDxfWipeout wipeout;

    void take(Entity entity, int code, std::string_view value)
    {
        if (entity == Entity::Wipeout) {
            wipeout.take(code, toReal(value));
            return;
        }
        if (entity == Entity::Vertex) {
            if (code == 70)
                vertexFlags = toInt(value);
            else if (code >= 71 && code <= 74)
                face[code - 71] = toInt(value);
        } else if (entity == Entity::MText) {
            if (code == 50) {
                hasRotation = true;
                rotation = toReal(value);
            } else if (code == 11) {
                directionX = toReal(value);
                hasDirection = true;
            } else if (code == 21) {
                directionY = toReal(value);
                hasDirection = true;
            }
        }
    }

    void hand(Entity entity, VeDxfFilter *filter) const
    {
        if (entity == Entity::Wipeout) {
            const QPolygonF outline = wipeout.outline();
            if (!outline.isEmpty())
                filter->addWipeout(outline);
            return;
        }
        if (entity == Entity::Vertex) {
            // A face record: flag 128 without 64. The library reports no vertex for it.
            if ((vertexFlags & 128) && !(vertexFlags & 64))
                filter->addFace(vertexFlags, face);
            else
                filter->setVertexExtras(vertexFlags, face);
        } else if (entity == Entity::MText) {
            double degrees = 0.0;
            if (hasRotation)
                degrees = rotation;
            else if (hasDirection)
                degrees = std::atan2(directionY, directionX) * 180.0 / M_PI;
            filter->setMTextRotation(degrees);
        }
    }
};

// One group at a time for the library's reading function: its entity handlers read the
// group from its own members, which only that function sets.
class GroupFeeder : private std::streambuf
{
public:
    GroupFeeder() : m_Stream(this) {}

    // The group's lines as the file has them.
    void feed(DL_Dxf &dxf, DL_CreationInterface *filter, std::string_view lines)
    {
        char *begin = const_cast<char *>(lines.data()); // only read: the stream puts nothing back
        setg(begin, begin, begin + lines.size());
        m_Stream.clear();
        dxf.readDxfGroups(m_Stream, filter);
    }

    // The group written anew.
    void feed(DL_Dxf &dxf, DL_CreationInterface *filter, int code, std::string_view value)
    {
        char digits[16];
        m_Text.assign(digits, std::to_chars(digits, digits + sizeof(digits), code).ptr);
        m_Text += '\n';
        m_Text += value;
        m_Text += '\n';
        feed(dxf, filter, m_Text);
    }

private:
    std::string m_Text;
    std::istream m_Stream;
};

// A group of a HATCH that the library must not see as it stands: the polyline paths of its
// boundary go to it as edge paths, its seed points not at all. True when the group is taken.
bool takeHatchGroup(int code, std::string_view value, VeDxfPolylinePath &path, bool &seeds, GroupFeeder &feeder,
                    DL_Dxf &dxf, DL_CreationInterface *filter)
{
    if (path.isActive()) {
        if (code != 0 && path.take(code, value))
            return true;
        for (const auto &group : path.edgeGroups())
            feeder.feed(dxf, filter, group.first, group.second);
    }
    if (code == 0) {
        seeds = false;
        return false;
    }
    if (code == 92 && (toInt(value) & 2)) {
        path.begin(toInt(value));
        return true;
    }
    if (code == 98)
        seeds = true;
    return seeds && (code == 10 || code == 20 || code == 30);
}

} // namespace

VeDxfStreamReader::VeDxfStreamReader(QFile *file)
    : m_File(file)
    , m_Filter(new VeDxfFilter)
    , m_Dxf(new DL_Dxf)
{
}

VeDxfStreamReader::~VeDxfStreamReader() = default;

bool VeDxfStreamReader::read(const QByteArray &data)
{
    GroupScanner scanner(data);
    Group group;
    std::string changed; // a value that the checks replaced
    Entity entity = Entity::Other;
    EntityExtras extras;
    int remaining = -1; // groups left in the current entity, once a count asked for them
    long long groups = 0;
    bool ended = false;
    int boundaryFlags = 0; // of the hatch boundary being read
    bool embedded = false;  // within the "Embedded Object" part of an MTEXT
    VeDxfPolylinePath polylinePath;
    bool seeds = false; // past the hatch's group 98: its seed points, no boundary
    GroupFeeder feeder;
    try {
        while (scanner.next(group)) {
            ++groups;
            const int code = group.code;
            std::string_view value = group.value;
            bool rewritten = false;
            // Comments never reach the library: a "dxflib" comment changes how it reads angles.
            if (code == 999)
                continue;
            // An MTEXT's embedded object repeats its place, size and direction in groups of
            // other meanings (AutoCAD 2018, BricsCAD): the text ends where that part begins.
            if (code == 0)
                embedded = false;
            else if (entity == Entity::MText && code == 101)
                embedded = true;
            if (embedded)
                continue;
            if (entity == Entity::Hatch && takeHatchGroup(code, value, polylinePath, seeds, feeder, *m_Dxf, m_Filter.get()))
                continue;
            // The library starts a new entity or header variable at both.
            if (code == 0 || code == 9) {
                extras.hand(entity, m_Filter.get());
                extras = EntityExtras();
                entity = entityOf(value);
                remaining = -1;
                ended = code == 0 && value == "EOF";
            } else {
                if (remaining > 0)
                    --remaining;
                extras.take(entity, code, value);
                if (isRealCode(code)) {
                    rewritten = checkReal(value, changed);
                } else if (isCount(entity, code)) {
                    // Never more than the entity can hold: the count is checked against the groups.
                    if (remaining < 0)
                        remaining = scanner.groupsToNextEntity();
                    const long long count = toInteger(value);
                    if (count > remaining || count < INT_MIN) {
                        changed = std::to_string(count < 0 ? 0 : remaining);
                        rewritten = true;
                    }
                }
                if (rewritten)
                    value = changed;
            }
            if (rewritten || group.lines.empty())
                feeder.feed(*m_Dxf, m_Filter.get(), code, value);
            else
                feeder.feed(*m_Dxf, m_Filter.get(), group.lines);
            if (entity == Entity::Hatch && code == 92)
                boundaryFlags = toInt(value);
            // The library leaves unset what the file does not give of an arc or elliptic arc
            // edge, and takes the edge as complete with its direction: it starts from a centre,
            // axis, radius and angles of zero and runs counter-clockwise, as the file's own
            // groups that follow will say where they differ. The kind as the library reads it.
            if (entity == Entity::Hatch && code == 72 && !(boundaryFlags & 2)) {
                const int kind = int(std::strtol(std::string(value).c_str(), nullptr, 10));
                const std::initializer_list<int> arc = {10, 20, 40, 50, 51};
                const std::initializer_list<int> ellipse = {10, 20, 11, 21, 40, 50, 51};
                if (kind == 2 || kind == 3) {
                    for (const int unset : kind == 2 ? arc : ellipse)
                        feeder.feed(*m_Dxf, m_Filter.get(), unset, "0");
                    feeder.feed(*m_Dxf, m_Filter.get(), 73, "1");
                }
            }
            if (ended)
                break;
        }
    } catch (const std::exception &) {
        m_Damaged = true;
    }
    if (!ended)
        m_Damaged = true;
    return groups > 0;
}

namespace {

bool readDxf(QIODevice *device, VeDocument *document, QString &error)
{
    VeDxfStreamReader reader(qobject_cast<QFile *>(device));
    if (reader.load(document, nullptr)) {
        document->m_WarningText = reader.warningString();
        return true;
    }
    error = reader.errorString();
    return false;
}

} // namespace

void VeDxfStreamReader::registerReader()
{
    VeDocument::registerReader(QStringLiteral("dxf"), QByteArray(), readDxf);
}

bool VeDxfStreamReader::load(VeDocument *document, VeView *view)
{
    if (!m_File) {
        m_Error = ReadError;
        return false;
    }
    const QByteArray data = m_File->readAll();
    // The binary form has groups of another shape: it would read as nothing, not as damage.
    if (data.startsWith("AutoCAD Binary DXF")) {
        m_Error = BinaryError;
        return false;
    }
    // Every entity may become an item: the records of a file beyond the budget would not fit.
    m_Refusal = VeMemoryBudget::refusal(countEntities(data), data.size());
    if (!m_Refusal.isEmpty()) {
        m_Error = MemoryError;
        document->m_LoadStop = VeDocument::StoppedForMemory;
        return false;
    }
    if (m_File->error() != QFileDevice::NoError || !read(data)) {
        m_Error = ReadError;
        return false;
    }
    if (!mayDraw(data, document))
        return false;
    m_Error = m_Filter->draw(document, view, m_Dxf->getVersion());
    if (m_Filter->isCancelled()) {
        m_Error = DeclinedError;
        document->m_LoadStop = VeDocument::StoppedByUser;
        return false;
    }
    const QString warning = warningString();
    if (!warning.isEmpty())
        qWarning().noquote() << warning;
    return m_Error == NoError;
}

bool VeDxfStreamReader::mayDraw(const QByteArray &data, VeDocument *document)
{
    const qint64 items = m_Filter->itemsToDraw();
    m_Refusal = VeMemoryBudget::refusal(items, data.size());
    if (!m_Refusal.isEmpty()) {
        m_Error = MemoryError;
        document->m_LoadStop = VeDocument::StoppedForMemory;
        return false;
    }
    if (data.size() >= SMALL_FILE || items <= MANY_ITEMS || !document->m_Observer
        || document->m_Observer->confirmItems(fileName(), items)) {
        m_Filter->setObserver(document->m_Observer, items);
        return true;
    }
    m_Error = DeclinedError;
    document->m_LoadStop = VeDocument::StoppedByUser;
    return false;
}

QString VeDxfStreamReader::fileName() const
{
    return m_File ? m_File->fileName() : QString();
}

QString VeDxfStreamReader::errorString() const
{
    switch (m_Error) {
    case BuildError:
        return QCoreApplication::translate("QObject", "Fehler beim Lesen der Datei %1!").arg(fileName());
    case ReadError:
        return QCoreApplication::translate("QObject", "Datei %1 konnte nicht geöffnet werden!").arg(fileName());
    case BinaryError:
        return QCoreApplication::translate("QObject",
                                           "Die Datei %1 ist eine binäre DXF-Datei; gelesen werden nur DXF-Dateien "
                                           "im Textformat.")
            .arg(fileName());
    case MemoryError:
        return m_Refusal;
    case DeclinedError:
        return QCoreApplication::translate("QObject", "Das Öffnen wurde abgebrochen.");
    default:
        return QString();
    }
}

QString VeDxfStreamReader::warningString() const
{
    if (m_Error != NoError)
        return QString();
    if (m_Damaged)
        return QCoreApplication::translate("QObject",
                                           "Die Datei %1 ist beschädigt oder unvollständig; eingelesen wurde, "
                                           "was lesbar war.")
            .arg(fileName());
    if (m_Filter->isIncomplete())
        return QCoreApplication::translate("QObject",
                                           "Die Datei %1 fügt zu viele Blöcke ineinander ein; nicht alle "
                                           "Blockeinfügungen wurden gezeichnet.")
            .arg(fileName());
    if (m_Filter->hasCutTexts())
        return QCoreApplication::translate("QObject",
                                           "Texte der Datei %1, die länger als %2 Zeichen waren, wurden dort "
                                           "abgeschnitten.")
            .arg(fileName())
            .arg(VeItemText::TEXT_LENGTH_MAX);
    return QString();
}
