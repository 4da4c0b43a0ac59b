#ifndef VELIBRARYTEXTS_H
#define VELIBRARYTEXTS_H

#include <QHash>
#include <QString>

class DocumentProperties;
class VeDocument;

// A symbol library in more than one language. The library's own texts are German; their
// translations ride in its document properties as custom properties named by the language
// and the German text ("en:Kugelhahn" = "Ball valve"): its title, its page names, the lines
// of its captions and the names and descriptions of its symbols. A library without them, and
// every drawing, reads and saves as before.
class VeLibraryTexts
{
public:
    VeLibraryTexts() = delete;

    // Adds or replaces the translation of one German text.
    static void add(DocumentProperties &properties, const QString &language, const QString &german,
                    const QString &translated);
    // The key of a page's name where the same words stand elsewhere in the library for
    // something else (the page "Wärmeübertrager" beside a caption's line of that text).
    static QString pageKey(const QString &pageName);
    // The key of one line of a symbol's caption. The same German line can stand in two
    // captions that read differently in English ("geschlossen" of a closed valve and of a
    // normally closed one), so each line has a key of its own, kept in the caption's name.
    static QString captionKey(const QString &symbolName, int line);
    static bool isCaptionKey(const QString &key);
    // The translations into the language, by German text; none for German.
    static QHash<QString, QString> table(const DocumentProperties &properties, const QString &language);
    // Shows the loaded library in the language: the texts that have a translation are
    // replaced in memory, captions keep their centre. The library is never saved from here.
    static void apply(VeDocument *library, const QString &language);
};

#endif
