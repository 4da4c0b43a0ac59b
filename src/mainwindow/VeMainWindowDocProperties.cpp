/*
 * Shows the drawing's properties in a dialog and turns an accepted change into an undo step. The
 * dialog works on a copy of the document's properties, to which facts about the file on disk and
 * an HTML table of page and item totals are added first. After acceptance the document takes the
 * edited values, and a command made just before decides whether there is a step to record.
 */
#include "mainwindow/VeMainWindow.h"

#include "app/VeFolders.h"
#include "docprops/DocumentPropertiesDialog.h"
#include "items/VeItem.h"
#include "model/VeDocument.h"
#include "model/VeLayers.h"
#include "model/commands/VeDocumentPropertiesCommand.h"
#include "views/VeViewEdit.h"

#include <QDir>
#include <QFileInfo>

#include <limits>

void VeMainWindow::fileProperties()
{
    // A copy: the file facts filled in below and a cancelled dialog do not touch the document.
    DocumentProperties properties = m_Document->m_Properties;
    fillFileProperties(properties);
    properties.statistics = documentStatistics();

    DocumentPropertiesDialog dialog(properties, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // An undo step when something changed: the fields of texts and title blocks show the
    // properties, so taking a change back must bring their old values back too.
    VeDocumentPropertiesCommand *command = m_Document->documentPropertiesCommand();
    // Must come after the command is made, which needs the old values to tell whether anything
    // changed.
    m_Document->setDocumentProperties(VeDocumentProperties(dialog.properties()));
    if (command->changed()) {
        m_Document->pushCommand(command, false);
        m_ViewEdit->invalidate();
    } else {
        // An unchanged command goes on no stack, so it has to be disposed of here.
        dropCommand(command);
    }
    m_ViewEdit->setModified();
    updateUi();
}

// An unsaved drawing gets just the icon. For a file with a suffix not handled below, version,
// template, type and creator stay as the caller passed them.
void VeMainWindow::fillFileProperties(DocumentProperties &properties) const
{
    properties.iconFile = Ve::iconDir() + QStringLiteral("/VE-LIN32.png");
    if (m_Document->m_FileName.isEmpty())
        return;

    const QFileInfo info(m_Document->m_FileName);
    properties.fileName = info.fileName();
    properties.filePath = QDir::toNativeSeparators(info.absolutePath());
    // Not every file system keeps a birth time; the status change time is the nearest.
    properties.created = info.birthTime().isValid() ? info.birthTime() : info.metadataChangeTime();
    properties.lastModified = info.lastModified();
    // The field is an int: 3221225472 bytes would turn into a negative number, so larger files
    // show 2147483647.
    properties.fileSize = int(qMin<qint64>(info.size(), std::numeric_limits<int>::max()));

    // Lower case, so that PLAN.VLN is recognised too.
    const QString suffix = info.suffix().toLower();
    if (suffix == QLatin1String("vln")) {
        properties.docVersion = m_Document->m_Version;
        properties.templateName = m_Document->m_Template;
        properties.fileType = QStringLiteral("VE-LIN 2");
        properties.creatorVersion = m_Document->m_CreatorVersion;
    } else if (suffix == QLatin1String("kds") || suffix == QLatin1String("dxf")) {
        // These formats get -1 and empty texts in place of the document's version, template and
        // creator.
        properties.docVersion = -1;
        properties.templateName.clear();
        properties.fileType = suffix == QLatin1String("kds") ? QStringLiteral("VE-LIN 1") : QStringLiteral("AutoCAD");
        properties.creatorVersion.clear();
    }
}

// A single page returns its own statistic, as document totals would repeat the same numbers.
// Otherwise there is one block for each page and a table of sums at the end.
QString VeMainWindow::documentStatistics() const
{
    const int count = m_Document->count();
    if (count == 1)
        return m_Document->at(0)->statistic();

    // Layers first, then the item kinds in the order of their type ids.
    const char *const labels[] = {
        QT_TR_NOOP("Gesamtanzahl Ebenen"),   QT_TR_NOOP("Gesamtanzahl Gruppen"), QT_TR_NOOP("Gesamtanzahl Polylinien"),
        QT_TR_NOOP("Gesamtanzahl Rechtecke"), QT_TR_NOOP("Gesamtanzahl Ellipsen"), QT_TR_NOOP("Gesamtanzahl Texte"),
        QT_TR_NOOP("Gesamtanzahl Bilder"),
    };
    // Slot 0 counts layers and kind k goes to slot k + 1, so groups, kind 0, land in slot 1. The
    // labels above must have the same order and KIND_COUNT + 1 entries, or the row loop reads past
    // their end.
    int totals[VePage::KIND_COUNT + 1] = {};
    QString html = tr("Anzahl Seiten: %1<br/><br/>").arg(count);
    for (int i = 0; i < count; ++i) {
        VePage *page = m_Document->at(i);
        // The name is typed text inside HTML: unescaped, a "<" in it could swallow what follows.
        html += QStringLiteral("<b><i>") + tr("Seite %1: ").arg(i + 1) + page->name().toHtmlEscaped()
                + QStringLiteral("</b></i>") + page->statistic() + QStringLiteral("<br/><br/>");
        totals[0] += page->layers()->count();
        for (int kind = 0; kind < VePage::KIND_COUNT; ++kind)
            totals[kind + 1] += page->itemTypeCount(VeItem::TypeGroup + kind);
    }

    QList<QPair<QString, int>> rows;
    int items = 0;
    for (int row = 0; row <= VePage::KIND_COUNT; ++row) {
        rows.append({tr(labels[row]), totals[row]});
        // Layers are listed but are not items: 3 layers, 2 groups and 5 polylines give a total of
        // 7.
        if (row > 0)
            items += totals[row];
    }
    return html + QStringLiteral("<b><i>") + tr("Dokument") + QStringLiteral("</b></i>")
           + VePage::statisticTable(rows, tr("Gesamtanzahl Elemente"), items);
}
