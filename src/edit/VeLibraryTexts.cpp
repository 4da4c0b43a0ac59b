/*
 * Keeps translations of a library's texts in the document's custom properties and puts them in
 * place of the German ones after loading. A property is named by language and key, such as
 * "en:page:Pumpen"; the key is a plain German text, a page name or a numbered caption line.
 * table() strips the language and yields the keys with their translations, and apply() looks up
 * the title, pages, symbols and captions there. A text without a translation keeps its German
 * wording.
 */
#include "edit/VeLibraryTexts.h"

#include "items/VeItemGroup.h"
#include "items/VeItemText.h"
#include "model/VeDocument.h"
#include "model/VeGraphicsScene.h"
#include "model/VePage.h"

#include <QTextDocument>

namespace {

QString prefix(const QString &language)
{
    return language + QLatin1Char(':');
}

// A caption line in the translation, centred where the German one was, on its layer.
void replaceCaption(VePage *page, VeItemText *caption, const QString &translated)
{
    QSizeF size;
    VeItemText *replacement = VeItemText::fromPlainText(translated, caption->font(), nullptr, &size);
    replacement->replaceStyle(nullptr, nullptr);
    // A caption 40 wide at x 10 replaced by one 60 wide moves to x 0, so both have their middle at
    // 30.
    const QPointF at(caption->pos().x() + (caption->boundingRect().width() - size.width()) / 2, caption->pos().y());
    page->insertItem(replacement, nullptr, caption->layerIndex(), caption->zValue(), at, true, false);
    // Last, since the new caption takes font, place and layer from the old one. The caller's
    // pointer is invalid from here on.
    delete caption;
}

} // namespace

// An existing entry is overwritten, so adding the same text twice does not leave two properties.
void VeLibraryTexts::add(DocumentProperties &properties, const QString &language, const QString &german,
                         const QString &translated)
{
    const QString name = prefix(language) + german;
    for (CustomProperty &property : properties.customProperties) {
        if (property.name == name) {
            property.value = translated;
            return;
        }
    }
    properties.customProperties.append(CustomProperty(name, CustomProperty::Text, translated));
}

QString VeLibraryTexts::pageKey(const QString &pageName)
{
    return QStringLiteral("page:") + pageName;
}

QString VeLibraryTexts::captionKey(const QString &symbolName, int line)
{
    return QStringLiteral("caption:%1#%2").arg(symbolName).arg(line + 1);
}

bool VeLibraryTexts::isCaptionKey(const QString &key)
{
    return key.startsWith(QLatin1String("caption:"));
}

QHash<QString, QString> VeLibraryTexts::table(const DocumentProperties &properties, const QString &language)
{
    QHash<QString, QString> translations;
    // German is the language of the keys themselves, so it needs no table, and apply() then
    // changes nothing.
    if (language.isEmpty() || language == QLatin1String("de"))
        return translations;
    const QString start = prefix(language);
    for (const CustomProperty &property : properties.customProperties) {
        if (property.name.startsWith(start) && !property.value.isEmpty())
            translations.insert(property.name.mid(start.size()), property.value);
    }
    return translations;
}

void VeLibraryTexts::apply(VeDocument *library, const QString &language)
{
    const QHash<QString, QString> translations = table(library->m_Properties, language);
    if (translations.isEmpty())
        return;
    library->m_Properties.title = translations.value(library->m_Properties.title, library->m_Properties.title);
    for (int i = 0; i < library->count(); ++i) {
        VePage *page = library->at(i);
        // The page key goes first, so a page can be translated differently from a symbol of the
        // same name.
        page->setName(translations.value(pageKey(page->name()), translations.value(page->name(), page->name())));
        // Captions are gathered here and replaced after the walk, because a replacement adds to
        // the scene and deletes from it.
        QList<VeItemText *> captions;
        for (QGraphicsItem *graphics : page->scene()->items()) {
            auto *item = dynamic_cast<VeItem *>(graphics);
            if (!item)
                continue;
            auto *text = dynamic_cast<VeItemText *>(item);
            if (text && !text->parentItem()) {
                captions << text;
                continue;
            }
            item->m_Props.name = translations.value(item->m_Props.name, item->m_Props.name);
            item->m_Props.info = translations.value(item->m_Props.info, item->m_Props.info);
        }
        for (VeItemText *caption : captions) {
            // Libraries made before the lines had keys go by the German line itself.
            const QString key = isCaptionKey(caption->m_Props.name) ? caption->m_Props.name
                                                                    : caption->document()->toPlainText();
            caption->releaseDocument();
            const auto translated = translations.constFind(key);
            if (translated != translations.constEnd())
                replaceCaption(page, caption, translated.value());
        }
        // Translated captions may be wider or narrower than the German ones.
        page->updateItemsRect();
    }
}
