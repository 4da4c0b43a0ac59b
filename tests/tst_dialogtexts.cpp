#include "ExportFixtures.h"
#include "WindowFixture.h"
#include "app/VeApplication.h"
#include "app/VeFolders.h"
#include "app/VeSettingsVariables.h"
#include "app/VeStartup.h"
#include "controls/VeComboBox.h"
#include "dialogs/PathInformationDialog.h"
#include "dialogs/VeBkImageDialog.h"
#include "dialogs/VeCharDialog.h"
#include "dialogs/VeDecryptDialog.h"
#include "dialogs/VeEncryptDialog.h"
#include "dialogs/VeGridDialog.h"
#include "dialogs/VeGuideLineDialog.h"
#include "dialogs/VeItemPropertiesDialog.h"
#include "dialogs/VeLayerMoveSelectionDialog.h"
#include "dialogs/VeLayerPropertiesDialog.h"
#include "dialogs/VeLayersOrderDialog.h"
#include "dialogs/VeOptionsDialog.h"
#include "dialogs/VePagePropertiesDialog.h"
#include "dialogs/VePagesOrderDialog.h"
#include "dialogs/VeSnapToDialog.h"
#include "docprops/DocumentProperties.h"
#include "docprops/DocumentPropertiesDialog.h"
#include "docprops/EditNamesDialog.h"
#include "export/VeExportDialog.h"
#include "items/VeItem.h"
#include "mainwindow/VeMainWindow.h"
#include "model/VeDocument.h"
#include "model/VeGraphicsScene.h"
#include "model/VePage.h"
#include "widgets/TaUpdateDialog.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTranslator>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

using DialogMaker = std::function<QDialog *(VeMainWindow *window)>;

VeItem *firstItem(VePage *page)
{
    for (QGraphicsItem *item : page->scene()->items()) {
        if (auto *veItem = dynamic_cast<VeItem *>(item))
            return veItem;
    }
    return nullptr;
}

const QVector<QPair<const char *, DialogMaker>> &dialogs()
{
    static const QVector<QPair<const char *, DialogMaker>> makers = {
        {"grid", [](VeMainWindow *w) { return new VeGridDialog(w, w->document()->at(0)); }},
        {"snapping", [](VeMainWindow *w) { return new VeSnapToDialog(w, w->document()->at(0)); }},
        {"item properties", [](VeMainWindow *w) { return new VeItemPropertiesDialog(w, firstItem(w->document()->at(0))); }},
        {"background image", [](VeMainWindow *w) { return new VeBkImageDialog(w); }},
        {"guide line", [](VeMainWindow *w) { return new VeGuideLineDialog(w); }},
        {"layer properties", [](VeMainWindow *w) { return new VeLayerPropertiesDialog(w); }},
        {"move to layer", [](VeMainWindow *w) { return new VeLayerMoveSelectionDialog(w); }},
        {"layer order", [](VeMainWindow *w) { return new VeLayersOrderDialog(w); }},
        {"page order", [](VeMainWindow *w) { return new VePagesOrderDialog(w); }},
        {"protection", [](VeMainWindow *w) { return new VeEncryptDialog(w); }},
        {"decryption", [](VeMainWindow *w) { return new VeDecryptDialog(w); }},
        {"options", [](VeMainWindow *w) { return new VeOptionsDialog(w); }},
        {"page properties", [](VeMainWindow *w) { return new VePagePropertiesDialog(w, w->document()->at(0), Ve::AreaPage); }},
        {"character map", [](VeMainWindow *w) { return new VeCharDialog(w); }},
        {"export", [](VeMainWindow *w) { return new VeExportDialog(w, QString(), QSize(1188, 840)); }},
        {"document properties", [](VeMainWindow *w) { return new DocumentPropertiesDialog(DocumentProperties(), w); }},
        {"property names", [](VeMainWindow *w) { return new EditNamesDialog({}, {}, w); }},
        {"update", [](VeMainWindow *w) { return new TaUpdateDialog(w); }},
        {"diagnostics", [](VeMainWindow *w) { return new PathInformationDialog(w); }},
    };
    return makers;
}

// Widgets whose text may run on out of sight: inside lists, tables and scrolled areas.
bool scrolled(const QWidget *widget, const QWidget *dialog)
{
    for (const QWidget *parent = widget->parentWidget(); parent && parent != dialog; parent = parent->parentWidget()) {
        if (qobject_cast<const QAbstractScrollArea *>(parent))
            return true;
    }
    return false;
}

// The width a closed combo box needs to show a row's text whole, measured as it paints it: the
// program's pickers by their own sizing, plain boxes by the style's box around the text and icon.
int comboWidthFor(const QComboBox *combo, int row)
{
    const QString text = combo->itemText(row);
    if (const auto *picker = qobject_cast<const VeComboBox *>(combo)) {
        int iconWidth = picker->iconSize().width();
        if (!picker->hasArrow())
            iconWidth += 5;
        return VeComboBox::sizeHint(picker, iconWidth, text, picker->hasArrow()).width();
    }
    // The closed box paints a tab as a space; only the open list aligns at it.
    const QFontMetrics metrics = combo->fontMetrics();
    QSize contents(metrics.horizontalAdvance(QString(text).replace(QLatin1Char('\t'), QLatin1Char(' '))),
                   metrics.height());
    if (!combo->itemIcon(row).isNull())
        contents.rwidth() += combo->iconSize().width() + 4;
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.frame = combo->hasFrame();
    option.iconSize = combo->iconSize();
    option.currentText = text;
    return combo->style()->sizeFromContents(QStyle::CT_ComboBox, &option, contents, combo).width();
}

// The visible labels, buttons, tab bars and closed combo boxes whose text needs more room than
// they have. A combo box counts with every row: the user may pick any of them.
QStringList cutTexts(QDialog *dialog)
{
    QStringList cut;
    for (QWidget *widget : dialog->findChildren<QWidget *>()) {
        if (!widget->isVisible() || scrolled(widget, dialog))
            continue;
        QString text;
        if (auto *label = qobject_cast<QLabel *>(widget)) {
            if (label->wordWrap() || label->text().isEmpty())
                continue;
            text = label->text();
        } else if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
            if (button->text().isEmpty())
                continue;
            text = button->text();
            // A push button's hint has a least width of the style's; only its text counts.
            if (qobject_cast<QPushButton *>(button) || qobject_cast<QToolButton *>(button)) {
                const int needed = button->fontMetrics().size(Qt::TextShowMnemonic, text).width() + 4;
                if (needed > button->width())
                    cut << QStringLiteral("%1 \"%2\" %3 < %4")
                               .arg(QString::fromLatin1(widget->metaObject()->className()), text)
                               .arg(button->width())
                               .arg(needed);
                continue;
            }
        } else if (qobject_cast<QAbstractSpinBox *>(widget)
                   || (qobject_cast<QLineEdit *>(widget) && !qobject_cast<QAbstractSpinBox *>(widget->parentWidget())
                       && !qobject_cast<QComboBox *>(widget->parentWidget()))) {
            // A field lower than it needs cuts its text at the top and bottom.
            if (widget->height() < widget->minimumSizeHint().height())
                cut << QStringLiteral("%1 %2 %4 lower than %3")
                           .arg(QString::fromLatin1(widget->metaObject()->className()), widget->objectName())
                           .arg(widget->minimumSizeHint().height())
                           .arg(widget->height());
            continue;
        } else if (auto *combo = qobject_cast<QComboBox *>(widget)) {
            // An editable box scrolls its text in its field; a picker of pictures shows no text.
            const auto *picker = qobject_cast<VeComboBox *>(combo);
            if (combo->isEditable() || (picker && picker->iconOnly()))
                continue;
            for (int row = 0; row < combo->count(); ++row) {
                const int needed = comboWidthFor(combo, row);
                if (needed > combo->width()) {
                    cut << QStringLiteral("%1 %2 \"%3\" %4 < %5")
                               .arg(QString::fromLatin1(widget->metaObject()->className()), widget->objectName(),
                                    combo->itemText(row))
                               .arg(combo->width())
                               .arg(needed);
                }
            }
            continue;
        } else if (auto *tabs = qobject_cast<QTabBar *>(widget)) {
            QStringList titles;
            for (int i = 0; i < tabs->count(); ++i)
                titles << tabs->tabText(i);
            text = titles.join(QLatin1Char('|'));
        } else {
            continue;
        }
        const int needed = widget->sizeHint().width();
        if (needed > widget->width())
            cut << QStringLiteral("%1 \"%2\" %3 < %4")
                       .arg(QString::fromLatin1(widget->metaObject()->className()), text)
                       .arg(widget->width())
                       .arg(needed);
    }
    return cut;
}

// Shows every page of the dialog's tab widgets and stacks in turn.
QStringList cutTextsOnEveryPage(QDialog *dialog)
{
    QStringList cut = cutTexts(dialog);
    for (QStackedWidget *stack : dialog->findChildren<QStackedWidget *>()) {
        if (!stack->isVisible())
            continue;
        const int shown = stack->currentIndex();
        for (int i = 0; i < stack->count(); ++i) {
            if (auto *tabs = qobject_cast<QTabWidget *>(stack->parentWidget()))
                tabs->setCurrentIndex(i);
            else
                stack->setCurrentIndex(i);
            QCoreApplication::processEvents();
            for (const QString &entry : cutTexts(dialog)) {
                if (!cut.contains(entry))
                    cut << entry;
            }
        }
        stack->setCurrentIndex(shown);
    }
    return cut;
}

} // namespace

// Every dialog at the size it first opens with: no label, button, tab or combo box row shows its
// text cut, in German and in English.
class TestDialogTexts : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_Dir;
    std::unique_ptr<VeMainWindow> m_Window;

private slots:
    void initTestCase()
    {
        QVERIFY(m_Dir.isValid());
        WindowFixture::init(m_Dir);
        m_Window = WindowFixture::makeWindow();
        QVERIFY(veApp->isStarted());
        ExportFixtures::fillPage(m_Window->document()->at(0));
        QVERIFY(firstItem(m_Window->document()->at(0)));
    }

    void cleanupTestCase()
    {
        m_Window.reset();
    }

    void nothingCut_data()
    {
        QTest::addColumn<int>("dialog");
        QTest::addColumn<QString>("language");
        for (const QString &language : {QStringLiteral("de"), QStringLiteral("en")}) {
            for (int i = 0; i < dialogs().size(); ++i)
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(dialogs().at(i).first), language)))
                    << i << language;
        }
    }

    void nothingCut()
    {
        QFETCH(int, dialog);
        QFETCH(QString, language);
        QTranslator english;
        if (language == QLatin1String("en")) {
            QVERIFY2(english.load(QStringLiteral("ve-lin_en"), Ve::translationsDir()), qPrintable(Ve::translationsDir()));
            QCoreApplication::installTranslator(&english);
        }
        std::unique_ptr<QDialog> shown(dialogs().at(dialog).second(m_Window.get()));
        shown->show();
        QVERIFY(QTest::qWaitForWindowExposed(shown.get()));
        QCoreApplication::processEvents();
        const QStringList cut = cutTextsOnEveryPage(shown.get());
        shown.reset();
        QCoreApplication::removeTranslator(&english);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
    }
};

int main(int argc, char **argv)
{
    VeApplication app(argc, argv);
    TestDialogTexts test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_dialogtexts.moc"
