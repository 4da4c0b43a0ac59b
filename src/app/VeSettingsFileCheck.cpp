#include "app/VeSettingsFileCheck.h"

#include <QDataStream>
#include <QDebug>
#include <QFile>
#include <QLockFile>
#include <QSaveFile>
#include <QTextCodec>
#include <QtEndian>

#include <algorithm>
#include <cctype>
#include <utility>

namespace {

// Lists in lists: no store goes this deep, and the toolkit's reader recurses once per level.
constexpr int maxDepth = 32;

// Walks a variant as QDataStream holds it and checks that every count and length fits in
// the bytes left. Only the kinds a store holds are known; any other counts as damaged.
class VariantWalk
{
public:
    VariantWalk(const QByteArray &data, int version)
        : m_Data(data)
        , m_Version(version)
    {
    }

    bool variant(int depth)
    {
        quint32 type;
        if (depth > maxDepth || !number(type))
            return false;
        // Streams before Qt 5 numbered some kinds differently (QVariant::load).
        if (m_Version < QDataStream::Qt_5_0) {
            if (type == 127)
                type = QMetaType::User;
            else if (type >= 128)
                type -= 97;
            else if (type == 75)
                type = QMetaType::QSizePolicy;
            else if (type > 75 && type <= 86)
                --type;
        }
        // The null flag.
        if (m_Version >= QDataStream::Qt_4_2 && !skip(1))
            return false;
        if (type == QMetaType::UnknownType)
            return m_Version >= QDataStream::Qt_5_0 || string();
        // A kind that the stream's version had no number for goes by its name; one of a
        // program's own is unknown here.
        if (type == QMetaType::User) {
            QByteArray name;
            if (!string(false, &name))
                return false;
            type = quint32(QMetaType::type(name.constData()));
            if (type == QMetaType::UnknownType || type >= QMetaType::User)
                return false;
        }
        return payload(int(type), depth);
    }

private:
    quint64 left() const { return quint64(m_Data.size() - m_Pos); }

    bool skip(quint64 size)
    {
        if (size > left())
            return false;
        m_Pos += int(size);
        return true;
    }

    bool number(quint32 &value)
    {
        if (left() < 4)
            return false;
        value = qFromBigEndian<quint32>(m_Data.constData() + m_Pos);
        m_Pos += 4;
        return true;
    }

    // A byte array, or a string with an even length; all ones is the null one.
    bool string(bool evenLength = true, QByteArray *bytes = nullptr)
    {
        quint32 length;
        if (!number(length))
            return false;
        if (length == 0xffffffff)
            return true;
        if (evenLength && length % 2)
            return false;
        if (bytes)
            *bytes = m_Data.mid(m_Pos, int(qMin<quint64>(length, left())));
        return skip(length);
    }

    // The count of a container whose every element takes at least the size given.
    bool count(quint32 &value, quint32 elementSize)
    {
        return number(value) && quint64(value) * elementSize <= left();
    }

    bool date() { return skip(m_Version < QDataStream::Qt_5_0 ? 4 : 8); }

    bool dateTime()
    {
        if (!date() || !skip(4) || left() < 1)
            return false;
        const qint8 timeKind = qint8(m_Data.at(m_Pos++));
        if (m_Version < QDataStream::Qt_5_2)
            return true;
        if (timeKind == Qt::OffsetFromUTC)
            return skip(4);
        if (timeKind != Qt::TimeZone)
            return true;
        QByteArray zone;
        if (!string(true, &zone))
            return false;
        static const QByteArray custom = [] {
            QByteArray utf16;
            for (const char c : QByteArrayLiteral("OffsetFromUtc")) {
                utf16 += '\0';
                utf16 += c;
            }
            return utf16;
        }();
        // A zone of its own: its name, offset, long and short name, country and comment.
        return zone != custom || (string() && skip(4) && string() && string() && skip(4) && string());
    }

    bool payload(int type, int depth)
    {
        quint32 n;
        switch (type) {
        case QMetaType::Bool:
        case QMetaType::Char:
        case QMetaType::SChar:
        case QMetaType::UChar:
            return skip(1);
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::QChar:
            return skip(2);
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::QTime:
            return skip(4);
        case QMetaType::Float:
            // Written in double precision from Qt 4.6 on.
            return skip(m_Version >= QDataStream::Qt_4_6 ? 8 : 4);
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Long:
        case QMetaType::ULong:
        case QMetaType::Double:
        case QMetaType::QPoint:
        case QMetaType::QSize:
            return skip(8);
        case QMetaType::QColor:
            // Its kind, alpha, three components and padding.
            return skip(11);
        case QMetaType::QRect:
        case QMetaType::QLine:
        case QMetaType::QPointF:
        case QMetaType::QSizeF:
        case QMetaType::QUuid:
            return skip(16);
        case QMetaType::QRectF:
        case QMetaType::QLineF:
            return skip(32);
        case QMetaType::QDate:
            return date();
        case QMetaType::QDateTime:
            return dateTime();
        case QMetaType::QString:
            return string();
        case QMetaType::QByteArray:
        case QMetaType::QUrl:
            return string(false);
        case QMetaType::QStringList:
            if (!count(n, 4))
                return false;
            for (; n > 0; --n) {
                if (!string())
                    return false;
            }
            return true;
        case QMetaType::QVariantList:
            if (!count(n, 4))
                return false;
            for (; n > 0; --n) {
                if (!variant(depth + 1))
                    return false;
            }
            return true;
        case QMetaType::QVariantMap:
        case QMetaType::QVariantHash:
            if (!count(n, 8))
                return false;
            for (; n > 0; --n) {
                if (!string() || !variant(depth + 1))
                    return false;
            }
            return true;
        default:
            return false;
        }
    }

    const QByteArray &m_Data;
    const int m_Version;
    int m_Pos = 0;
};

// The next line of an INI file as the toolkit splits it (QConfFileSettingsPrivate::readIniLine):
// lines go on behind a backslash and within quotes, a semicolon starts a comment.
bool readLine(const QByteArray &data, int &pos, int &lineStart, int &lineLen, int &equalsPos)
{
    const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    const int size = data.size();
    bool inQuotes = false;
    equalsPos = -1;
    lineStart = pos;
    while (lineStart < size && isSpace(data.at(lineStart)))
        ++lineStart;
    int i = lineStart;
    while (i < size) {
        const char c = data.at(i++);
        if (c == '=') {
            if (!inQuotes && equalsPos == -1)
                equalsPos = i - 1;
        } else if (c == '\n' || c == '\r') {
            if (i == lineStart + 1) {
                ++lineStart;
            } else if (!inQuotes) {
                --i;
                break;
            }
        } else if (c == '\\') {
            if (i < size) {
                const char next = data.at(i++);
                if (i < size) {
                    const char after = data.at(i);
                    if ((next == '\n' && after == '\r') || (next == '\r' && after == '\n'))
                        ++i;
                }
            }
        } else if (c == '"') {
            inQuotes = !inQuotes;
        } else if (c == ';') {
            if (i == lineStart + 1) {
                while (i < size && data.at(i) != '\n' && data.at(i) != '\r')
                    ++i;
                while (i < size && isSpace(data.at(i)))
                    ++i;
                lineStart = i;
            } else if (!inQuotes) {
                --i;
                break;
            }
        }
    }
    pos = i;
    lineLen = i - lineStart;
    return lineLen > 0;
}

void chopTrailingSpaces(QString &text, int limit)
{
    while (text.size() > limit && (text.endsWith(QLatin1Char(' ')) || text.endsWith(QLatin1Char('\t'))))
        text.chop(1);
}

// A value as the toolkit unescapes it (QSettingsPrivate::iniUnescapedStringList): one
// string, or several where commas outside quotes split it. Bytes outside escapes are
// Latin-1, or the codec's in a file that starts with a byte order mark.
QStringList unescapedValue(const QByteArray &data, int i, int to, QTextCodec *codec)
{
    static const char escapes[][2] = {{'a', '\a'}, {'b', '\b'}, {'f', '\f'}, {'n', '\n'}, {'r', '\r'}, {'t', '\t'},
                                      {'v', '\v'}, {'"', '"'},  {'?', '?'},  {'\'', '\''}, {'\\', '\\'}};
    enum State { SkipSpaces, Normal, HexEscape, OctalEscape } state = SkipSpaces;
    QStringList list;
    QString text;
    bool inQuotes = false;
    bool quoted = false;
    char16_t escaped = 0;
    int chopLimit = 0;
    const auto finish = [&] {
        list << text;
        return list;
    };
    for (;;) {
        if (state == SkipSpaces) {
            while (i < to && (data.at(i) == ' ' || data.at(i) == '\t'))
                ++i;
            state = Normal;
            chopLimit = text.size();
        } else if (state == Normal) {
            if (i >= to) {
                if (!quoted)
                    chopTrailingSpaces(text, chopLimit);
                return finish();
            }
            const char c = data.at(i);
            if (c == '\\') {
                if (++i >= to)
                    return finish();
                const char code = data.at(i++);
                const auto known = std::find_if(std::begin(escapes), std::end(escapes),
                                                [code](const char(&e)[2]) { return e[0] == code; });
                if (known != std::end(escapes)) {
                    text += QLatin1Char((*known)[1]);
                } else if (code == 'x') {
                    escaped = 0;
                    if (i >= to)
                        return finish();
                    if (isxdigit(uchar(data.at(i))))
                        state = HexEscape;
                } else if (code >= '0' && code <= '7') {
                    escaped = char16_t(code - '0');
                    state = OctalEscape;
                } else if (code == '\n' || code == '\r') {
                    if (i < to && (data.at(i) == '\n' || data.at(i) == '\r') && data.at(i) != code)
                        ++i;
                }
                chopLimit = text.size();
            } else if (c == '"') {
                ++i;
                quoted = true;
                inQuotes = !inQuotes;
                if (!inQuotes)
                    state = SkipSpaces;
            } else if (c == ',' && !inQuotes) {
                if (!quoted)
                    chopTrailingSpaces(text, chopLimit);
                list << text;
                text.clear();
                quoted = false;
                ++i;
                state = SkipSpaces;
            } else {
                int j = i + 1;
                while (j < to && data.at(j) != '\\' && data.at(j) != '"' && data.at(j) != ',')
                    ++j;
                text += codec ? codec->toUnicode(data.constData() + i, j - i) : QString::fromLatin1(data.constData() + i, j - i);
                i = j;
            }
        } else {
            if (i >= to) {
                text += QChar(escaped);
                return finish();
            }
            const char c = data.at(i);
            const bool hex = state == HexEscape;
            if (hex ? isxdigit(uchar(c)) : (c >= '0' && c <= '7')) {
                const int digit = c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10;
                escaped = char16_t(escaped * (hex ? 16 : 8) + digit);
                ++i;
            } else {
                text += QChar(escaped);
                state = Normal;
                chopLimit = text.size();
            }
        }
    }
}

// Whether the toolkit would read a stored variant in the value without reserving more
// than its bytes could hold (QSettingsPrivate::stringToVariant).
bool variantFits(const QString &value)
{
    if (!value.endsWith(QLatin1Char(')')))
        return true;
    int version;
    int offset;
    if (value.startsWith(QLatin1String("@Variant("))) {
        version = QDataStream::Qt_4_0;
        offset = 9;
    } else if (value.startsWith(QLatin1String("@DateTime("))) {
        version = QDataStream::Qt_5_6;
        offset = 10;
    } else {
        return true;
    }
    // The toolkit reads the closing parenthesis with the data.
    const QByteArray data = value.mid(offset).toLatin1();
    return VariantWalk(data, version).variant(0);
}

// The lines of the file whose values hold a variant that does not fit, as start and length.
QVector<std::pair<int, int>> damagedLines(const QByteArray &data)
{
    QVector<std::pair<int, int>> lines;
    int pos = 0;
    QTextCodec *codec = nullptr;
    if (data.startsWith("\xef\xbb\xbf")) {
        codec = QTextCodec::codecForName("UTF-8");
        pos = 3;
    }
    int lineStart;
    int lineLen;
    int equalsPos;
    while (readLine(data, pos, lineStart, lineLen, equalsPos)) {
        if (data.at(lineStart) == '[' || equalsPos == -1)
            continue;
        const QStringList values = unescapedValue(data, equalsPos + 1, lineStart + lineLen, codec);
        if (std::all_of(values.begin(), values.end(), variantFits))
            continue;
        // With its line break, so that the file reads as if the line had never been there.
        int end = lineStart + lineLen;
        if (end < data.size() && data.at(end) == '\r')
            ++end;
        if (end < data.size() && data.at(end) == '\n')
            ++end;
        lines.append({lineStart, end - lineStart});
    }
    return lines;
}

}

void VeSettingsFileCheck::checkStore(QSettings::Scope scope, const QString &organization, const QString &application)
{
    QStringList files = {QSettings(scope, organization, application).fileName(),
                         QSettings(scope, organization).fileName()};
    // A user store falls back on the system's files.
    if (scope == QSettings::UserScope) {
        files << QSettings(QSettings::SystemScope, organization, application).fileName()
              << QSettings(QSettings::SystemScope, organization).fileName();
    }
    files.removeDuplicates();
    for (const QString &file : qAsConst(files))
        dropDamagedLines(file);
}

bool VeSettingsFileCheck::dropDamagedLines(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly) || damagedLines(file.readAll()).isEmpty())
        return true;
    file.close();
    // The toolkit writes the store under this lock. Where it cannot be taken, the toolkit
    // cannot write the store either.
    QLockFile lock(fileName + QLatin1String(".lock"));
    lock.lock();
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QByteArray data = file.readAll();
    file.close();
    const QVector<std::pair<int, int>> lines = damagedLines(data);
    for (auto line = lines.crbegin(); line != lines.crend(); ++line)
        data.remove(line->first, line->second);
    QSaveFile save(fileName);
    save.setDirectWriteFallback(true);
    if (save.open(QIODevice::WriteOnly) && save.write(data) == data.size() && save.commit())
        return true;
    qWarning() << "settings store" << fileName << "holds damaged values and cannot be written";
    return false;
}
