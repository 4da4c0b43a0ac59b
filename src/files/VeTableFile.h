#ifndef VETABLEFILE_H
#define VETABLEFILE_H

#include <QString>
#include <QStringList>
#include <QVector>

// A table written for other programs: CSV that German spreadsheet programs open as it is
// (UTF-8 with byte order mark, ";" between fields) and an HTML page for printing. Written
// through a save file: a failed write leaves any older file whole.
class VeTableFile
{
public:
    QString title;
    QStringList headers;
    QVector<QStringList> rows;
    QVector<bool> marked;  // rows drawn out in the HTML page
    QString markText;      // what the mark means

    bool writeCsv(const QString &fileName);
    bool writeHtml(const QString &fileName);
    // The German message of the last failed write, naming the file.
    QString errorString() const { return m_Error; }

    // One field as spreadsheets expect it: quoted where it holds a separator, a quote, a line
    // break or edge spaces. A field that a spreadsheet would take for a formula is kept as
    // text by a leading apostrophe.
    static QString csvField(const QString &text);
    QByteArray csv() const;
    QByteArray html() const;

private:
    bool write(const QString &fileName, const QByteArray &data);

    QString m_Error;
};

#endif
