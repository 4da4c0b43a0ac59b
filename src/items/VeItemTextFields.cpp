// Fields in texts: outside editing a text shows "{Titel}" as the drawing's title. The editor's
// document keeps the names, which are what is stored and edited; a copy of it with the values
// filled in is what the page, printing and every export draw.

#include "items/VeItemText.h"

#include "items/VeTextControl.h"
#include "items/VeTextDocument.h"
#include "model/VeTextFields.h"

#include <QAbstractTextDocumentLayout>
#include <QRegularExpressionMatchIterator>
#include <QTextCursor>

QTextDocument *VeItemText::shownDocument()
{
    QTextDocument *source = document();
    QTextDocument *fields = fieldDocument();
    return fields ? fields : source;
}

double VeItemText::shownYOffset()
{
    updateYOffset();
    const QTextDocument *fields = fieldDocument();
    if (!fields)
        return m_YOffset;
    // The frame was made for the names: the values keep the text's alignment in it.
    const double shift = layoutSize().height() - fields->documentLayout()->documentSize().height();
    if (m_Ctrl->textWidth() > 0 && m_VAlign == Qt::AlignTop)
        return m_YOffset;
    if (m_Ctrl->textWidth() > 0 && m_VAlign == Qt::AlignBottom)
        return m_YOffset + shift;
    return m_YOffset + shift / 2;
}

void VeItemText::forgetFields()
{
    m_FieldDoc.reset();
    m_FieldSource = nullptr;
    m_FieldRevision = -1;
    m_FieldNames.clear();
    m_FieldValues.clear();
}

QTextDocument *VeItemText::fieldDocument()
{
    if (!m_Ctrl)
        return nullptr;
    const QTextDocument *source = m_Ctrl->document();
    // The names are looked for once per change of the text, not once per paint.
    if (source != m_FieldSource || source->revision() != m_FieldRevision) {
        forgetFields();
        m_FieldSource = source;
        m_FieldRevision = source->revision();
        const QString plain = source->toPlainText();
        if (Ve::mayHoldFields(plain)) {
            QRegularExpressionMatchIterator it = Ve::fieldPattern().globalMatch(plain);
            while (it.hasNext()) {
                const QString name = it.next().captured(1);
                if (!m_FieldNames.contains(name))
                    m_FieldNames.append(name);
            }
        }
    }
    if (m_FieldNames.isEmpty())
        return nullptr;
    // A new width or default font lays the text out anew without a new revision.
    if (m_FieldDoc
        && (m_FieldDoc->pageSize() != source->pageSize() || m_FieldDoc->defaultFont() != source->defaultFont()))
        m_FieldDoc.reset();

    const VePage *shownOn = page();
    QStringList values;
    QList<bool> known;
    values.reserve(m_FieldNames.size());
    for (const QString &name : qAsConst(m_FieldNames)) {
        bool isKnown = false;
        const QString value = Ve::fieldValue(shownOn, name, &isKnown);
        // An unknown name stands as typed.
        values.append(isKnown ? value : QLatin1Char('{') + name + QLatin1Char('}'));
    }
    if (m_FieldDoc && values == m_FieldValues)
        return m_FieldDoc.get();

    m_FieldValues = values;
    m_FieldDoc = std::make_unique<VeTextDocument>();
    m_FieldDoc->copyFrom(*source);
    QTextCursor cursor(m_FieldDoc.get());
    while (true) {
        cursor = m_FieldDoc->find(Ve::fieldPattern(), cursor);
        if (cursor.isNull())
            break;
        const QString typed = cursor.selectedText();
        const int index = m_FieldNames.indexOf(typed.mid(1, typed.size() - 2));
        if (index < 0 || values.at(index) == typed)
            continue;
        // The value takes the look of the field's first letter.
        QTextCursor first(m_FieldDoc.get());
        first.setPosition(cursor.selectionStart() + 1);
        cursor.insertText(values.at(index), first.charFormat());
    }
    return m_FieldDoc.get();
}
