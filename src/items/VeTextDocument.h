#ifndef VETEXTDOCUMENT_H
#define VETEXTDOCUMENT_H

#include <QTextDocument>

// The document of a text item. Text comes from files and the clipboard, so the resources
// it names (pictures, style sheets) are never fetched from disk or the network: only data
// embedded in the text itself ("data:" URLs) is loaded, pictures of it only in the formats and
// sizes that drawings hold, and its pictures are drawn from these resources alone.
class VeTextDocument : public QTextDocument
{
    Q_OBJECT

public:
    explicit VeTextDocument(QObject *parent = nullptr);

    // What QTextDocument::clone copies, into a document of ours, which fetches no resources
    // from outside the text.
    void copyFrom(const QTextDocument &source);

protected:
    QVariant loadResource(int type, const QUrl &name) override;
};

#endif
