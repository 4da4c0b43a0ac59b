// On a dark desktop the program stays legible: with a dark palette set as a desktop sets it,
// every text of the main window, its menus and every dialog stands out from its background by
// at least 4.5:1, and the page stays white paper. ctest runs it at 1x and 2x.
#include "DialogMakers.h"
#include "ExportFixtures.h"
#include "WindowFixture.h"

#include "app/VeApplication.h"
#include "app/VeIcons.h"
#include "mainwindow/VeMainWindow.h"
#include "core/VeUnits.h"
#include "items/VeItemText.h"
#include "model/VeDocument.h"
#include "model/VeGraphicsScene.h"
#include "model/VePage.h"
#include "views/VeViewEdit.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <cmath>
#include <memory>

namespace {

// A dark palette as desktops set it (the window colour of the common dark themes).
QPalette darkPalette()
{
    QPalette p;
    const QColor window(0x35, 0x35, 0x35);
    const QColor base(0x23, 0x23, 0x23);
    const QColor text(0xee, 0xee, 0xee);
    const QColor disabled(0x80, 0x80, 0x80);
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::AlternateBase, window);
    p.setColor(QPalette::ToolTipBase, base);
    p.setColor(QPalette::ToolTipText, text);
    p.setColor(QPalette::PlaceholderText, QColor(0xa0, 0xa0, 0xa0));
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Button, window);
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::BrightText, Qt::red);
    p.setColor(QPalette::Light, window.lighter(150));
    p.setColor(QPalette::Midlight, window.lighter(125));
    p.setColor(QPalette::Mid, window.darker(150));
    p.setColor(QPalette::Dark, window.darker(200));
    p.setColor(QPalette::Shadow, Qt::black);
    p.setColor(QPalette::Highlight, QColor(0x2a, 0x82, 0xda));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::Link, QColor(0x5a, 0xa9, 0xff));
    p.setColor(QPalette::LinkVisited, QColor(0xb0, 0x8c, 0xff));
    for (QPalette::ColorRole role : { QPalette::WindowText, QPalette::Text, QPalette::ButtonText })
        p.setColor(QPalette::Disabled, role, disabled);
    return p;
}

double luminance(QRgb c)
{
    const auto channel = [](int v) {
        const double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
}

double contrast(QRgb a, QRgb b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The contrast of a painted text: its background is the colour most of the picture has, its
// colour the one that stands out most from it (the cores of the letters reach the full colour).
double paintedContrast(const QImage &picture, QRgb *text, QRgb *ground)
{
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y)];
    *ground = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) {
            most = it.value();
            *ground = it.key();
        }
    double best = 1.0;
    *text = *ground;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        const double c = contrast(it.key(), *ground);
        if (c > best) {
            best = c;
            *text = it.key();
        }
    }
    return best;
}

// The text a widget shows, empty for one that shows none (or only a picture).
QString shownText(const QWidget *widget)
{
    if (const auto *label = qobject_cast<const QLabel *>(widget))
        return label->pixmap(Qt::ReturnByValue).isNull() ? label->text() : QString();
    if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
        return button->text();
    if (const auto *box = qobject_cast<const QComboBox *>(widget))
        return box->currentText();
    if (const auto *edit = qobject_cast<const QLineEdit *>(widget))
        return edit->text();
    if (const auto *tabs = qobject_cast<const QTabBar *>(widget))
        return tabs->count() > 0 ? tabs->tabText(tabs->currentIndex()) : QString();
    return QString();
}

// The visible, enabled widgets below root whose text is too faint, named with their contrast.
QStringList faintTexts(QWidget *root)
{
    QStringList faint;
    QList<QWidget *> widgets = root->findChildren<QWidget *>();
    widgets.prepend(root);
    for (QWidget *widget : widgets) {
        if (!widget->isVisible() || !widget->isEnabled() || widget->size().isEmpty())
            continue;
        // A field of a spin box or combo box is measured as its owner.
        if (qobject_cast<QLineEdit *>(widget)
            && (qobject_cast<QAbstractSpinBox *>(widget->parentWidget()) || qobject_cast<QComboBox *>(widget->parentWidget())))
            continue;
        // The style fills a default button from the desktop's highlight colour, a picture-only
        // tool button shows no text.
        if (const auto *push = qobject_cast<QPushButton *>(widget); push && push->isDefault())
            continue;
        if (const auto *tool = qobject_cast<QToolButton *>(widget); tool && tool->toolButtonStyle() == Qt::ToolButtonIconOnly)
            continue;
        QString text = shownText(widget);
        if (const auto *spin = qobject_cast<const QAbstractSpinBox *>(widget))
            text = spin->text();
        if (text.trimmed().isEmpty() || text.startsWith(QLatin1Char('<')))
            continue;
        QRgb ink = 0;
        QRgb ground = 0;
        const double c = paintedContrast(widget->grab().toImage(), &ink, &ground);
        if (c < 4.5)
            faint << QStringLiteral("%1 %2 \"%3\" %4:1 (#%5 on #%6)")
                         .arg(QString::fromLatin1(widget->metaObject()->className()), widget->objectName(), text)
                         .arg(c, 0, 'f', 1)
                         .arg(ink & 0xffffff, 6, 16, QLatin1Char('0'))
                         .arg(ground & 0xffffff, 6, 16, QLatin1Char('0'));
    }
    return faint;
}

} // namespace

class TestContrast : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void mainWindow();
    void menus();
    void pageStaysWhite();
    void dialogs_data();
    void dialogs();

private:
    QTemporaryDir m_Dir;
    std::unique_ptr<VeMainWindow> m_Window;
};

void TestContrast::initTestCase()
{
    QVERIFY(m_Dir.isValid());
    QApplication::setPalette(darkPalette());
    QVERIFY(Ve::darkPalette());
    WindowFixture::init(m_Dir);
    m_Window = WindowFixture::makeWindow();
    ExportFixtures::fillPage(m_Window->document()->at(0));
    m_Window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_Window.get()));
}

void TestContrast::cleanupTestCase()
{
    m_Window.reset();
}

void TestContrast::mainWindow()
{
    const QStringList faint = faintTexts(m_Window.get());
    QVERIFY2(faint.isEmpty(), qPrintable(faint.join(QStringLiteral("; "))));
}

// Each menu of the menu bar, opened.
void TestContrast::menus()
{
    QStringList faint;
    for (QAction *action : m_Window->menuBar()->actions()) {
        QMenu *menu = action->menu();
        if (!menu || !action->isVisible())
            continue;
        menu->popup(QPoint(10, 10));
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        QRgb ink = 0;
        QRgb ground = 0;
        const double c = paintedContrast(menu->grab().toImage(), &ink, &ground);
        if (c < 4.5)
            faint << QStringLiteral("%1 %2:1").arg(action->text()).arg(c, 0, 'f', 1);
        menu->hide();
    }
    QVERIFY2(faint.isEmpty(), qPrintable(faint.join(QStringLiteral("; "))));
}

// The drawing is paper: white in the dark window as in a light one, its unstyled text black,
// on screen and printed.
void TestContrast::pageStaysWhite()
{
    VePage *page = m_Window->document()->at(0);
    VeItemText *text = nullptr;
    for (QGraphicsItem *item : page->scene()->items())
        if (auto *found = dynamic_cast<VeItemText *>(item))
            text = found;
    QVERIFY(text);
    const QRectF around = text->sceneBoundingRect();
    VeViewEdit *view = m_Window->viewEdit();
    view->zoomDpi(Ve::DPI_100);
    view->centerOn(around.center());
    QCoreApplication::processEvents();
    const QImage shown = view->viewport()->grab().toImage();
    const qreal ratio = shown.devicePixelRatio();
    const QRect logical = view->mapFromScene(around).boundingRect();
    const QRect onScreen = QRectF(QPointF(logical.topLeft()) * ratio, QSizeF(logical.size()) * ratio)
                               .toAlignedRect()
                               .intersected(shown.rect());
    QVERIFY(!onScreen.isEmpty());
    QRgb ink = 0;
    QRgb ground = 0;
    const double onScreenContrast = paintedContrast(shown.copy(onScreen), &ink, &ground);
    QCOMPARE(QColor(ground), QColor(Qt::white));
    QVERIFY2(onScreenContrast >= 4.5 && qGray(ink) < 128, qPrintable(QColor(ink).name()));

    const QImage printed = ExportFixtures::render(page, QSize(1680, 1188));
    const QRect onPaper = QRectF(around.x() * 1680 / page->m_Props.paperWidth, around.y() * 1188 / page->m_Props.paperHeight,
                                 around.width() * 1680 / page->m_Props.paperWidth,
                                 around.height() * 1188 / page->m_Props.paperHeight)
                              .toAlignedRect()
                              .intersected(printed.rect());
    const double printedContrast = paintedContrast(printed.copy(onPaper), &ink, &ground);
    QCOMPARE(QColor(ground), QColor(Qt::white));
    QVERIFY2(printedContrast >= 4.5 && qGray(ink) < 128, qPrintable(QColor(ink).name()));
}

void TestContrast::dialogs_data()
{
    QTest::addColumn<int>("dialog");
    for (int i = 0; i < DialogMakers::dialogs().size(); ++i)
        QTest::newRow(DialogMakers::dialogs().at(i).first) << i;
}

void TestContrast::dialogs()
{
    QFETCH(int, dialog);
    std::unique_ptr<QDialog> shown(DialogMakers::dialogs().at(dialog).second(m_Window.get()));
    shown->show();
    QVERIFY(QTest::qWaitForWindowExposed(shown.get()));
    QCoreApplication::processEvents();
    const QStringList faint = DialogMakers::onEveryPage(shown.get(), faintTexts);
    shown.reset();
    QVERIFY2(faint.isEmpty(), qPrintable(faint.join(QStringLiteral("; "))));
}

int main(int argc, char **argv)
{
    // As the program starts; the scale is QT_SCALE_FACTOR's alone (the offscreen screen's own
    // 100 dpi would add a factor of 1.04).
    VeApplication::enableHighDensityScaling();
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling, false);
    VeApplication app(argc, argv);
    TestContrast test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_contrast.moc"
