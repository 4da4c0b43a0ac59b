#include "app/VeSettingsFileCheck.h"

#include "app/VeSettings.h"
#include "core/VeRegularFile.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTextCodec>
#include <QtEndian>

#include <algorithm>
#include <cctype>
#include <map>
#include <memory>
#include <utility>

#include <unistd.h>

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
// than its bytes could hold (QSettingsPrivate::stringToVariant), and the value it reads is
// one it can write back.
bool variantFits(const QString &value)
{
    if (!value.endsWith(QLatin1Char(')')))
        return true;
    QDataStream::Version version;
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
    QByteArray data = value.mid(offset).toLatin1();
    if (!VariantWalk(data, version).variant(0))
        return false;
    QDataStream stream(&data, QIODevice::ReadOnly);
    stream.setVersion(version);
    QVariant read;
    stream >> read;
    return VeSettings::isDecoded(read);
}

// A key as the toolkit unescapes it (QSettingsPrivate::iniUnescapedKey): a backslash is a
// slash, %XX and %UXXXX are characters.
void appendUnescapedKey(const QByteArray &data, int i, int to, QString &key)
{
    while (i < to) {
        const char c = data.at(i);
        if (c == '\\') {
            key += QLatin1Char('/');
            ++i;
            continue;
        }
        if (c != '%' || i == to - 1) {
            key += QLatin1Char(c);
            ++i;
            continue;
        }
        int first = i + 1;
        int digits = 2;
        if (data.at(first) == 'U') {
            ++first;
            digits = 4;
        }
        bool ok = first + digits <= to;
        const uint code = ok ? data.mid(first, digits).toUInt(&ok, 16) : 0;
        if (!ok) {
            key += QLatin1Char('%');
            ++i;
            continue;
        }
        key += QChar(char16_t(code));
        i = first + digits;
    }
}

// The key prefix of a section line, as the toolkit reads it (readIniFile).
QString sectionPrefix(const QByteArray &data, int lineStart, int lineLen)
{
    const int close = data.indexOf(']', lineStart);
    QByteArray section = close == -1 || close >= lineStart + lineLen ? data.mid(lineStart + 1, lineLen - 1)
                                                                     : data.mid(lineStart + 1, close - lineStart - 1);
    section = section.trimmed();
    if (section.compare("general", Qt::CaseInsensitive) == 0)
        return QString();
    QString prefix;
    if (section.compare("%general", Qt::CaseInsensitive) == 0)
        prefix = QString::fromLatin1(section.mid(1));
    else
        appendUnescapedKey(section, 0, section.size(), prefix);
    return prefix + QLatin1Char('/');
}

// A key that no lookup finds as it was read ("a//b", "/a", "a/"): the store keeps its value
// for good and writes it back.
bool keyReadsBack(const QString &key)
{
    return !key.isEmpty() && !key.startsWith(QLatin1Char('/')) && !key.endsWith(QLatin1Char('/'))
        && !key.contains(QLatin1String("//"));
}

// The lines of the file whose keys or values the toolkit would not read back as written,
// as start and length.
QVector<std::pair<int, int>> damagedLines(const QByteArray &data)
{
    QVector<std::pair<int, int>> lines;
    int pos = 0;
    QTextCodec *codec = nullptr;
    if (data.startsWith("\xef\xbb\xbf")) {
        codec = QTextCodec::codecForName("UTF-8");
        pos = 3;
    }
    QString section;
    int lineStart;
    int lineLen;
    int equalsPos;
    while (readLine(data, pos, lineStart, lineLen, equalsPos)) {
        if (data.at(lineStart) == '[') {
            section = sectionPrefix(data, lineStart, lineLen);
            continue;
        }
        if (equalsPos == -1)
            continue;
        int keyEnd = equalsPos;
        while (keyEnd > lineStart && (data.at(keyEnd - 1) == ' ' || data.at(keyEnd - 1) == '\t'))
            --keyEnd;
        QString key = section;
        appendUnescapedKey(data, lineStart, keyEnd, key);
        const QStringList values = unescapedValue(data, equalsPos + 1, lineStart + lineLen, codec);
        if (keyReadsBack(key) && std::all_of(values.begin(), values.end(), variantFits))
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

QByteArray withoutLines(QByteArray data, const QVector<std::pair<int, int>> &lines)
{
    for (auto line = lines.crbegin(); line != lines.crend(); ++line)
        data.remove(line->first, line->second);
    return data;
}

}

// ---- the store's files as they are on the disk ----

namespace {

QString shownName(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// What the toolkit would find at a file of the store and whether it may write there.
struct StoreFile
{
    QString path;
    QByteArray text;        // cleaned
    bool exists = false;
    bool readSafely = true; // the toolkit may read the file itself
    bool writable = true;   // and, for the file the store writes, write it
    QString problem;        // why it may not, in German
};

// The nearest folder on the way to the path that exists, and whether files can be made there.
bool folderWritable(const QString &path)
{
    QFileInfo folder(QFileInfo(path).absolutePath());
    while (!folder.exists() && !folder.isRoot())
        folder.setFile(folder.absolutePath());
    return folder.isDir() && ::access(QFile::encodeName(folder.absoluteFilePath()).constData(), W_OK) == 0;
}

bool rewrite(const QString &fileName, const QByteArray &text)
{
    QSaveFile save(fileName);
    save.setDirectWriteFallback(true);
    return save.open(QIODevice::WriteOnly) && save.write(text) == text.size() && save.commit();
}

StoreFile inspect(const QString &path, bool written)
{
    StoreFile file;
    file.path = path;
    const QFileInfo info(path);
    file.exists = info.exists() || info.isSymLink();
    if (!file.exists) {
        file.writable = !written || folderWritable(path);
        if (!file.writable)
            file.problem = QCoreApplication::translate("VeSettings", "Das Verzeichnis „%1“ kann nicht angelegt oder "
                                                                     "beschrieben werden.")
                               .arg(shownName(info.absolutePath()));
        return file;
    }
    QByteArray raw;
    QString readError;
    if (!VeRegularFile::read(path, VeRegularFile::settingsBound, raw, &readError)) {
        file.readSafely = false;
        file.problem = QCoreApplication::translate("VeSettings", "„%1“: %2").arg(shownName(path), readError);
        return file;
    }
    const QVector<std::pair<int, int>> lines = damagedLines(raw);
    file.text = withoutLines(raw, lines);
    // The toolkit's safe save would replace the link's target (a device, for the superuser)
    // with a file of its own.
    if (info.isSymLink()) {
        file.readSafely = lines.isEmpty();
        file.writable = !written;
        file.problem = QCoreApplication::translate("VeSettings", "„%1“ ist eine Verknüpfung; die Einstellungen werden "
                                                                 "nur in eine gewöhnliche Datei geschrieben.")
                           .arg(shownName(path));
        return file;
    }
    if (!lines.isEmpty()) {
        // The toolkit writes the store under this lock. Where it cannot be taken, the
        // toolkit cannot write the store either.
        QLockFile lock(path + QLatin1String(".lock"));
        lock.lock();
        file.readSafely = rewrite(path, file.text);
        if (!file.readSafely) {
            qWarning() << "settings store" << path << "holds damaged values and cannot be written";
            file.problem = QCoreApplication::translate("VeSettings", "„%1“ enthält beschädigte Einträge und kann "
                                                                     "nicht geschrieben werden.")
                               .arg(shownName(path));
        }
    }
    if (written && ::access(QFile::encodeName(path).constData(), W_OK) != 0) {
        file.writable = false;
        file.problem = QCoreApplication::translate("VeSettings", "„%1“ ist schreibgeschützt.").arg(shownName(path));
    }
    return file;
}

struct Redirection
{
    QString original;
    std::unique_ptr<QTemporaryDir> folder;
};

std::map<int, Redirection> &redirections()
{
    static std::map<int, Redirection> shared;
    return shared;
}

QString &problem()
{
    static QString text;
    return text;
}

// The folder the toolkit looks for a scope's files in. Asked under a name no file has: the
// toolkit reads a store's files as soon as an object of it is made, before any check.
QString storeFolder(QSettings::Scope scope)
{
    static const QString probe = QStringLiteral("velin-probe-%1-%2")
                                     .arg(QCoreApplication::applicationPid())
                                     .arg(QRandomGenerator::global()->generate());
    // "<folder>/<probe>.conf"
    const QString file = QSettings(scope, probe).fileName();
    return file.left(file.size() - probe.size() - 6);
}

QString ownFile(const QString &folder, const QString &organization, const QString &application)
{
    return folder + QLatin1Char('/') + organization + QLatin1Char('/') + application + QLatin1String(".conf");
}

QString sharedFile(const QString &folder, const QString &organization)
{
    return folder + QLatin1Char('/') + organization + QLatin1String(".conf");
}

void setStoreFolder(QSettings::Scope scope, const QString &folder)
{
    QSettings::setPath(QSettings::NativeFormat, scope, folder);
    QSettings::setPath(QSettings::IniFormat, scope, folder);
}

// From here on the toolkit reads the scope's files from copies of their cleaned text in a
// folder of this process, and what it writes there is gone with the process.
void redirect(QSettings::Scope scope, const QString &organization, const QString &application,
              const StoreFile &own, const StoreFile &shared)
{
    Redirection redirection;
    redirection.original = storeFolder(scope);
    redirection.folder = std::make_unique<QTemporaryDir>();
    const QString folder = redirection.folder->path();
    QDir().mkpath(folder + QLatin1Char('/') + organization);
    if (own.exists)
        rewrite(ownFile(folder, organization, application), own.text);
    if (shared.exists)
        rewrite(sharedFile(folder, organization), shared.text);
    setStoreFolder(scope, folder);
    redirections()[int(scope)] = std::move(redirection);
}

// Checks one scope's two files; returns why the store cannot be saved when the scope is
// the one written.
void checkScope(QSettings::Scope scope, const QString &organization, const QString &application, bool written)
{
    if (redirections().count(int(scope)))
        return;
    const QString folder = storeFolder(scope);
    const StoreFile own = inspect(ownFile(folder, organization, application), written);
    const StoreFile shared = inspect(sharedFile(folder, organization), false);
    if (own.readSafely && shared.readSafely && own.writable)
        return;
    redirect(scope, organization, application, own, shared);
    if (written && problem().isEmpty())
        problem() = own.problem.isEmpty() ? shared.problem : own.problem;
}

}

void VeSettingsFileCheck::checkStore(QSettings::Scope scope, const QString &organization, const QString &application)
{
    checkScope(scope, organization, application, true);
    // A user store falls back on the system's files, which only the system's own can write.
    if (scope == QSettings::UserScope)
        checkScope(QSettings::SystemScope, organization, application, false);
}

bool VeSettingsFileCheck::dropDamagedLines(const QString &fileName)
{
    return inspect(fileName, false).readSafely;
}

QString VeSettingsFileCheck::storeProblem()
{
    return problem();
}

void VeSettingsFileCheck::reset()
{
    for (const auto &redirection : redirections())
        setStoreFolder(QSettings::Scope(redirection.first), redirection.second.original);
    redirections().clear();
    problem().clear();
}
