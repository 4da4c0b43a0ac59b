// The pictures of the user guide, taken from the program itself so that they stay true: the
// main window with a flow diagram drawn from the template and the library, the library dock,
// the style toolbar and the dialogs the guide explains, in German for the German pages and in
// English for the English ones. scripts/guide-pictures.sh writes them into the guide
// (VELIN_GUIDE_PICTURES names its "pages" folder); as a test they go into a temporary folder
// and must show something and stay small.
#include "CoolingCircuit.h"
#include "DialogMakers.h"
#include "WindowFixture.h"
#include "app/VeApplication.h"
#include "app/VeFolders.h"
#include "app/VeSettingsVariables.h"
#include "app/VeStartup.h"
#include "edit/VeLibrary.h"
#include "export/VeExportDialog.h"
#include "mainwindow/VeMainWindow.h"
#include "model/VeDocument.h"
#include "model/VePage.h"
#include "views/VeViewEdit.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QSet>
#include <QTemporaryDir>
#include <QToolBar>
#include <QTranslator>
#include <QtTest>

#include <memory>

namespace {

// A picture grows the guide by this much at most.
constexpr qint64 MOST_BYTES = 120 * 1024;

// The folder of the language's pictures below the guide's "pages" folder.
QString picturesFolder(const QString &pages, const QString &language)
{
    return pages + (language == QLatin1String("de") ? QString() : QStringLiteral("/en")) + QStringLiteral("/images");
}

// Colours in the picture, counted up to a few: a blank or single-coloured grab has one or two.
int colours(const QImage &image)
{
    QSet<QRgb> seen;
    for (int y = 0; y < image.height() && seen.size() < 64; y += 3) {
        for (int x = 0; x < image.width() && seen.size() < 64; x += 3)
            seen.insert(image.pixel(x, y));
    }
    return seen.size();
}

} // namespace

class TestGuidePictures : public QObject
{
    Q_OBJECT

    QTemporaryDir m_Dir;
    QString m_Pages;

    // Writes the widget's picture as name.png into the language's folder; empty when it went.
    QString save(QWidget *widget, const QString &language, const QString &name)
    {
        QCoreApplication::processEvents();
        const QImage image = widget->grab().toImage();
        if (image.isNull() || colours(image) < 8)
            return QStringLiteral("%1: shows nothing").arg(name);
        const QString folder = picturesFolder(m_Pages, language);
        QDir().mkpath(folder);
        const QString file = folder + QLatin1Char('/') + name + QStringLiteral(".png");
        QImageWriter writer(file, "png");
        // Lossless either way; the strongest compression keeps the guide small.
        writer.setQuality(0);
        if (!writer.write(image))
            return QStringLiteral("%1: %2").arg(file, writer.errorString());
        if (QFileInfo(file).size() > MOST_BYTES)
            return QStringLiteral("%1: %2 bytes").arg(file).arg(QFileInfo(file).size());
        qInfo("picture: %s", qPrintable(QFileInfo(file).absoluteFilePath()));
        return QString();
    }

    // The dialog shown and pictured; it goes afterwards.
    QString saveDialog(QDialog *dialog, const QString &language, const QString &name)
    {
        std::unique_ptr<QDialog> shown(dialog);
        shown->show();
        if (!QTest::qWaitForWindowExposed(shown.get()))
            return QStringLiteral("%1: not shown").arg(name);
        return save(shown.get(), language, name);
    }

private slots:
    void initTestCase()
    {
        WindowFixture::initWithStarterData();
        QVERIFY(m_Dir.isValid());
        m_Pages = qEnvironmentVariable("VELIN_GUIDE_PICTURES");
        if (m_Pages.isEmpty())
            m_Pages = m_Dir.path();
    }

    void pictures_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("German") << QStringLiteral("de");
        QTest::newRow("English") << QStringLiteral("en");
    }

    void pictures()
    {
        QFETCH(QString, language);
        const QString previous = Ve::language;
        Ve::language = language;
        QTranslator translator;
        QVERIFY2(Ve::loadTranslation(translator, Ve::translationsDir()) || language == QLatin1String("de"),
                 qPrintable(Ve::translationsDir()));
        QCoreApplication::installTranslator(&translator);
        const std::unique_ptr<VeMainWindow> window = WindowFixture::startShown(QSize(1000, 660));
        QVERIFY(window);
        auto *library = window->library();
        QVERIFY(library && !library->isEmpty());
        window->resizeDocks({library}, {300}, Qt::Horizontal);
        // The view takes its size from the dock's before it zooms.
        QCoreApplication::processEvents();

        VePage *page = window->document()->at(0);
        QVERIFY(CoolingCircuit::draw(library->document(), page, language != QLatin1String("de")));
        window->viewEdit()->zoomRect(CoolingCircuit::area().adjusted(-100, -60, 100, 60));

        QStringList failed;
        failed << save(window.get(), language, QStringLiteral("window"));
        failed << save(library, language, QStringLiteral("library"));
        auto *style = window->findChild<QToolBar *>(QStringLiteral("Style"));
        QVERIFY(style && style->isVisible());
        failed << save(style, language, QStringLiteral("styletoolbar"));
        // A drawing of a name in a folder every machine has, so that the picture does not show
        // the test's own folder.
        const QString drawing = language == QLatin1String("de") ? QStringLiteral("/tmp/Kühlkreislauf.vln")
                                                                : QStringLiteral("/tmp/Cooling circuit.vln");
        const QSize paper(qRound(page->m_Props.paperWidth), qRound(page->m_Props.paperHeight));
        failed << saveDialog(new VeExportDialog(window.get(), drawing, paper), language, QStringLiteral("export"));
        failed << saveDialog(DialogMakers::byName(QStringLiteral("page properties"))(window.get()), language,
                             QStringLiteral("pageproperties"));
        QCoreApplication::removeTranslator(&translator);
        Ve::language = previous;
        failed.removeAll(QString());
        QVERIFY2(failed.isEmpty(), qPrintable(failed.join(QStringLiteral("; "))));
    }
};

int main(int argc, char **argv)
{
    VeApplication app(argc, argv);
    TestGuidePictures test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_guidepictures.moc"
